// Opening a saved data table in the evaluation window: the file is read and checked
// whole before anything is replaced, so a bad file never costs the measurement shown.
#include <QAction>

#include "core/tableformat.h"
#include "evaluation/unit8.h"
#include "measurement/evaluationhost.h"
#include "measurement/messung.h"
#include "platform/messages.h"
#include "platform/safefile.h"
#include "platform/stringgrid.h"

namespace core = motra::core;

void TForm8::ConnectImport() {
    connect(Datentabelleoeffnen1, &QAction::triggered, this, [this] { DatentabelleoeffnenClick(); });
}

void TForm8::DatentabelleoeffnenClick(QWidget* Sender) {
    QWidget* owner = host_.Hauptfenster();
    const QString name = motra::ChooseOpenFile(owner, QStringLiteral("Textdateien (*.txt);;Alle Dateien (*.*)"));
    // The dialog belongs to the main window, which its closing brings to the front;
    // the window it was opened from comes back (without a film, nothing else would
    // lead back to the evaluation).
    if (QWidget* from = Sender ? Sender : this; from->isVisible()) {
        from->raise();
        from->activateWindow();
    }
    if (name.isEmpty()) return;
    if (!core::HasDataTableEnding(name.toStdString())) {
        motra::ShowMessage(this, QStringLiteral("Dies ist keine .txt - Datei."), motra::MessageKind::Information);
        return;
    }
    const auto head = motra::ReadFileHead(name, static_cast<qint64>(core::kMaxDataTableBytes));
    if (!head) {
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgLadefehler), motra::MessageKind::Information);
        return;
    }
    const core::DataTable table = core::ParseDataTable(
        std::string_view(head->bytes.constData(), static_cast<std::size_t>(head->bytes.size())), head->truncated);
    if (table.status == core::DataTableStatus::TooLarge) {
        motra::ShowMessage(this, QString::fromStdString(core::DataTableTooLargeMessage()),
                           motra::MessageKind::Information);
        return;
    }
    if (table.status == core::DataTableStatus::TooFewLines) {
        // Refused before anything is replaced: the table on screen stays.
        motra::ShowMessage(this, QString::fromUtf8(core::kMsgZuWenigMesswerte), motra::MessageKind::Information);
        return;
    }

    motra::GridCells* t = &messung_.tabelle1;
    for (motra::TStringGrid* g : {Tabelle1, tabelle1v, tabelle1a}) g->ClearCells();
    t->ClearCells();
    t->SetRowCount(static_cast<int>(table.lines.size()));
    t->WriteCells([t, &table] {
        for (std::size_t r = 0; r < table.lines.size(); ++r)
            for (int c = 0; c < 3; ++c) {
                // The cells are empty already: an empty field needs no cell of its own.
                const std::string& field = table.lines[r][static_cast<std::size_t>(c)];
                if (!field.empty()) t->SetCell(c, static_cast<int>(r), QString::fromStdString(field));
            }
    });
    Oeffnen(motra::Auswertungsquelle::Datentabelle);
}
