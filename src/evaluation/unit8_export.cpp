// The evaluation window's export: the position table as a data table ("Text-Format")
// or as CSV, on the clipboard and on request in a file, or all tables the table level
// allows into a new workbook for the spreadsheet program. The formats are core's.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "core/tableformat.h"
#include "evaluation/unit8.h"
#include "measurement/evaluationhost.h"
#include "measurement/messung.h"
#include "platform/messages.h"
#include "platform/safefile.h"
#include "platform/spreadsheet.h"
#include "platform/stringgrid.h"

namespace {

// Copies the grid row by row, so the result is indexed [row][column], the reverse of Cell's
// (column, row).
motra::core::TextGrid GridTexts(const motra::TStringGrid* grid) {
    motra::core::TextGrid texts(static_cast<std::size_t>(grid->RowCount()));
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            texts[static_cast<std::size_t>(r)].push_back(grid->Cell(c, r).toStdString());
    return texts;
}

}  // namespace

// The tool button and the menu item share one handler. The workbook folder is set here too, so
// this has to run before ExcelSpeichern uses it.
void TForm8::ConnectExport() {
    Arbeitsmappenordner = motra::Spreadsheet::DefaultFolder();
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm8::SpeedButton1Click);
    connect(Speichern1, &QAction::triggered, this, &TForm8::SpeedButton1Click);
}

// Builds the export from columns 1 to 3, starting at row 1: the header row only supplies the unit,
// and column 0 is left out. A grid with nothing but its header gives an empty row list.
QByteArray TForm8::Exporttext(bool csv) const {
    std::vector<motra::core::RowTexts> rows;
    for (int r = 1; r < Tabelle1->RowCount(); ++r)
        rows.push_back({Tabelle1->Cell(1, r).toStdString(), Tabelle1->Cell(2, r).toStdString(),
                        Tabelle1->Cell(3, r).toStdString()});
    // The unit word comes from the table's own y header, so a table opened in metres
    // is never exported as pixels.
    const std::string unit = motra::core::ExportUnitWord(Tabelle1->Cell(3, 0).toStdString());
    const std::string text = csv ? motra::core::CsvTableText(unit, rows) : motra::core::TabTableText(unit, rows);
    return QByteArray::fromStdString(text);
}

// The three radio buttons choose the format: 3 is the workbook, which takes its own path, 2 is CSV
// and 1 is tabbed text. With none checked it returns before the clipboard is touched.
void TForm8::SpeedButton1Click() {
    if (RadioButton3->isChecked()) {
        ExcelSpeichern();
        return;
    }
    const bool csv = RadioButton2->isChecked();
    if (!csv && !RadioButton1->isChecked()) return;
    const QByteArray text = Exporttext(csv);
    // The clipboard holds exactly the bytes a file would.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    // Answering no skips only the file; the table is already on the clipboard.
    if (!motra::AskYesNo(this,
                         QStringLiteral("Soll die Tabelle außer in der Zwischenablage noch in einer "
                                        "Datei gespeichert werden?"),
                         motra::MessageKind::Confirmation))
        return;
    // The 2 or 1 has to match the order of the filter list, where *.txt comes first and *.csv
    // second.
    const QString name = motra::ChooseSaveFileAs(host_.Hauptfenster(), QStringLiteral("Excel(*.txt);;Daten(*.csv)"),
                                                 csv ? 2 : 1, csv ? QStringLiteral("csv") : QStringLiteral("txt"));
    // Comes before the test for an empty name, so the evaluation window returns to the front after
    // a cancelled dialog as well.
    SaveDialog1Close();
    if (name.isEmpty()) return;
    if (!motra::SaveFileSafely(name, text))
        motra::ShowMessage(this, QString::fromUtf8(motra::core::kMsgDateispeichern), motra::MessageKind::Plain);
}

void TForm8::SaveDialog1Close() {
    // The dialog belongs to the main window; the evaluation comes back to the front.
    show();
    // raise only changes the stacking order; activateWindow is what asks for the keyboard focus.
    raise();
    activateWindow();
}

// Writes the tables into a new workbook and shows it, with Label3 as a large notice while the
// cells are filled. Each failure ends in a message that names the folder.
void TForm8::ExcelSpeichern() {
    motra::Spreadsheet sheet(Arbeitsmappenordner);
    // Native separators are for the messages only; the spreadsheet gets the folder as stored.
    const std::string folder = QDir::toNativeSeparators(Arbeitsmappenordner).toStdString();
    // Checked before the notice appears, so this early return has no label to hide.
    if (!sheet.NewWorkbook()) {
        motra::ShowMessage(this, QString::fromStdString(motra::core::WorkbookFolderMessage(folder)),
                           motra::MessageKind::Plain);
        return;
    }
    QFont font = Label3->font();
    font.setPointSize(60);
    Label3->setFont(font);
    QPalette pal = Label3->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Active, QPalette::HighlightedText));
    Label3->setPalette(pal);
    // The label would otherwise keep the size laid out for its earlier font and cut off the 60
    // point text.
    Label3->adjustSize();
    Label3->show();
    Label3->raise();
    // The loop below does not return to the event loop, so the notice has to be painted now or it
    // would not appear before the work is over.
    QApplication::processEvents();

    // Tabellenstufe decides which of the three tables contribute cells; all three are passed
    // regardless.
    for (const auto& c : motra::core::WorkbookCells(GridTexts(Tabelle1), GridTexts(tabelle1v), GridTexts(tabelle1a),
                                                    messung_.Tabellenstufe))
        sheet.SetCell(c.row, c.col, QString::fromStdString(c.text));
    // Hidden before Show, so the notice does not stay up behind a failure message.
    Label3->hide();
    switch (sheet.Show()) {
        case motra::Spreadsheet::Shown::Opened: break;
        case motra::Spreadsheet::Shown::NotWritten:
            motra::ShowMessage(this, QString::fromStdString(motra::core::WorkbookNotWrittenMessage(folder)),
                               motra::MessageKind::Plain);
            break;
        // This message also names the file, so the user can look for it in the folder.
        case motra::Spreadsheet::Shown::NotOpened:
            motra::ShowMessage(this,
                               QString::fromStdString(motra::core::WorkbookNotOpenedMessage(
                                   folder, QFileInfo(sheet.FileName()).fileName().toStdString())),
                               motra::MessageKind::Plain);
            break;
    }
}
