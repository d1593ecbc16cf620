// Opening a saved data table in the evaluation window: the file is read and checked
// whole before anything is replaced, so a bad file never costs the measurement shown.
#include <QAction>

#include "core/tableformat.h"
#include "evaluation/unit8.h"
#include "platform/messages.h"
#include "platform/safefile.h"
#include "platform/stringgrid.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"

void TForm8::ConnectImport() {
    connect(Datentabelleoeffnen1, &QAction::triggered, this, [this] { DatentabelleoeffnenClick(); });
}

void TForm8::DatentabelleoeffnenClick() {
    QWidget* owner = Form1 ? static_cast<QWidget*>(Form1) : this;
    const QString name = motra::ChooseOpenFile(owner, QStringLiteral("Textdateien (*.txt);;Alle Dateien (*.*)"));
    if (name.isEmpty()) return;
    if (!motra::core::HasDataTableEnding(name.toStdString())) {
        motra::ShowMessage(this, QStringLiteral("Dies ist keine .txt - Datei."), motra::MessageKind::Information);
        return;
    }
    const auto head = motra::ReadFileHead(name, static_cast<qint64>(motra::core::kMaxDataTableBytes));
    const motra::core::DataTable table =
        head ? motra::core::ParseDataTable(
                   std::string_view(head->bytes.constData(), static_cast<std::size_t>(head->bytes.size())),
                   head->truncated)
             : motra::core::DataTable{motra::core::DataTableStatus::TooLarge, {}};
    if (!head || table.status == motra::core::DataTableStatus::TooLarge) {
        motra::ShowMessage(this, QStringLiteral("Fehler beim Laden der Datei"), motra::MessageKind::Information);
        return;
    }
    if (table.status == motra::core::DataTableStatus::TooFewLines) {
        // Refused before anything is replaced: the table on screen stays.
        motra::ShowMessage(this, QStringLiteral("Es sind noch nicht genug Messwerte erfasst worden."),
                           motra::MessageKind::Information);
        return;
    }
    if (!Form1) return;

    motra::TStringGrid* t = Form1->tabelle1;
    t->ClearCells();
    for (motra::TStringGrid* g : {Tabelle1, tabelle1v, tabelle1a}) g->ClearCells();
    t->SetRowCount(static_cast<int>(table.lines.size()));
    for (std::size_t r = 0; r < table.lines.size(); ++r)
        for (int c = 0; c < 3; ++c)
            t->SetCell(c, static_cast<int>(r), QString::fromStdString(table.lines[r][static_cast<std::size_t>(c)]));
    Form1->DiagrammBtnClick(this);
}
