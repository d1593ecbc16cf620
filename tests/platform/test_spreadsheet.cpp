/*
 * Drives Spreadsheet through whole exports in a temporary folder and checks what ends up on disk.
 * A test starts a workbook with NewWorkbook, fills cells by row and column counted from 1, and
 * calls Show, whose result tells whether the file was written and opened. An observer stands in
 * for the desktop's opener, so no program starts and the requested paths can be compared. The
 * written file is then unzipped and its XML searched with regular expressions, or converted by
 * LibreOffice. The failure tests compare folder listings from before and after Show.
 */
#include "platform/spreadsheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <regex>
#include <string>

#include "core/tableformat.h"
#include "platform/safefile.h"
#include "platform/shellopen.h"
#include "tinyfs.h"
#include "zipentry.h"

using motra::Spreadsheet;

namespace {

// One cell as stored: text is true for a shared string and false for a number, while value keeps
// the characters as written. The defaulted comparison lets whole maps be compared, so "12" stored
// as text differs from 12 stored as a number.
struct SheetValue {
    bool text = false;
    std::string value;
    bool operator==(const SheetValue&) const = default;
};

// The cells of the first sheet by reference ("B2"), shared strings resolved.
std::map<std::string, SheetValue> ReadSheet(const QString& path) {
    const std::string file = path.toStdString();
    std::vector<std::string> shared;
    const std::string strings = ReadZipEntry(file, "xl/sharedStrings.xml");
    // The order of matches is the index that cells refer to. Only plain entries with a single t
    // element match; one of another shape would be passed over and shift the indices after it.
    const std::regex si("<si><t(?: [^>]*)?>([^<]*)</t></si>");
    for (auto it = std::sregex_iterator(strings.begin(), strings.end(), si); it != std::sregex_iterator(); ++it)
        shared.push_back((*it)[1]);
    std::map<std::string, SheetValue> cells;
    const std::string sheet = ReadZipEntry(file, "xl/worksheets/sheet1.xml");
    // Group 1 is the reference, group 2 the remaining attributes, group 3 the value. A cell
    // without a v element does not match, so an empty cell is absent from the map rather than
    // present with an empty value.
    const std::regex c("<c r=\"([A-Z]+[0-9]+)\"((?: [a-z]+=\"[^\"]*\")*)><v>([^<]*)</v></c>");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), c); it != std::sregex_iterator(); ++it) {
        const bool isText = (*it)[2].str().find("t=\"s\"") != std::string::npos;
        std::string v = (*it)[3];
        // For a shared string v holds an index: <v>1</v> with t="s" means the second entry of
        // shared. An index past the end makes at() throw, which fails the test instead of yielding
        // a wrong text.
        if (isText) v = shared.at(static_cast<std::size_t>(std::stoul(v)));
        cells[(*it)[1]] = {isText, v};
    }
    return cells;
}

// Gives each test its own temporary folder and records what would have been opened.
class SpreadsheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The lambda holds this, so TearDown has to remove it before the fixture is destroyed. It
        // reads openAnswer_ when called, so a test can change the answer any time before Show.
        motra::SetShellOpenObserver([this](const QString& target) {
            opened_.push_back(target);
            return openAnswer_;
        });
    }
    void TearDown() override { motra::SetShellOpenObserver(nullptr); }
    // A subfolder that SetUp does not create, so the tests also cover a first export into a folder
    // that is not there yet.
    QString Folder() const { return dir_.filePath(QStringLiteral("Motra")); }

    QTemporaryDir dir_;
    std::vector<QString> opened_;
    bool openAnswer_ = true;
};

TEST_F(SpreadsheetTest, NumbersAsNumbersTextsAsTextsAndTheFileIsOpened) {
    Spreadsheet sheet(Folder());
    ASSERT_TRUE(sheet.NewWorkbook());
    sheet.SetCell(1, 1, QStringLiteral("t /s"));
    sheet.SetCell(1, 2, QStringLiteral("x /m"));
    sheet.SetCell(2, 1, QStringLiteral("0.04"));
    sheet.SetCell(2, 2, QStringLiteral("-3.25"));
    // Starts like a number but is not one, so it must arrive as text. Column 4 is D, and C2 stays
    // unset.
    sheet.SetCell(2, 4, QStringLiteral("1.2.3"));
    // Column 16 is the letter P, giving P3. It is set before column 1 of the same row, so cells
    // need not come in order.
    sheet.SetCell(3, 16, QStringLiteral("12"));
    sheet.SetCell(3, 1, QStringLiteral("gone"));
    sheet.SetCell(3, 1, QString());  // an empty text clears the cell
    ASSERT_EQ(sheet.Show(), Spreadsheet::Shown::Opened);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], sheet.FileName());
    EXPECT_TRUE(sheet.FileName().startsWith(Folder() + QStringLiteral("/Auswertung-")));
    EXPECT_TRUE(sheet.FileName().endsWith(QStringLiteral(".xlsx")));

    // Map equality also proves absence: a leftover A3 from the cleared cell, or an empty C2, would
    // make the comparison fail.
    const std::map<std::string, SheetValue> want = {
        {"A1", {true, "t /s"}},   {"B1", {true, "x /m"}},  {"A2", {false, "0.04"}},
        {"B2", {false, "-3.25"}}, {"D2", {true, "1.2.3"}}, {"P3", {false, "12"}},
    };
    EXPECT_EQ(ReadSheet(sheet.FileName()), want);
    // Nothing but the workbook is left in the folder.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(SpreadsheetTest, EveryExportIsANewFileAndNoneIsReplaced) {
    Spreadsheet sheet(Folder());
    ASSERT_TRUE(sheet.NewWorkbook());
    // Someone's file already has the name the next workbook would take.
    const QString taken = sheet.NextFileName();
    {
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(sheet.NewWorkbook());
        sheet.SetCell(1, 1, QString::number(i));
        ASSERT_EQ(sheet.Show(), Spreadsheet::Shown::Opened);
        names << sheet.FileName();
    }
    // Three names remain only if no two rounds produced the same one.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 3);
    EXPECT_FALSE(names.contains(taken));
    QFile f(taken);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));
    // Each file must still hold its own round's number, which shows that a later export did not
    // write over an earlier one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadSheet(names[i]).at("A1"), (SheetValue{false, std::to_string(i)}));
}

TEST_F(SpreadsheetTest, NoFolderMeansNoWorkbook) {
    // A file stands where the folder should be.
    QFile blocker(Folder());
    // Opening for writing creates the file, and a folder of the same name can then not be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Spreadsheet sheet(Folder());
    EXPECT_FALSE(sheet.NewWorkbook());
}

TEST_F(SpreadsheetTest, NoProgramToOpenItIsReported) {
    openAnswer_ = false;
    Spreadsheet sheet(Folder());
    ASSERT_TRUE(sheet.NewWorkbook());
    sheet.SetCell(1, 1, QStringLiteral("1"));
    EXPECT_EQ(sheet.Show(), Spreadsheet::Shown::NotOpened);
    EXPECT_TRUE(QFile::exists(sheet.FileName()));  // the workbook itself is kept
}

// The names in a folder, hidden ones included, as one text.
std::string Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ').toStdString();
}

// A workbook that cannot be written (a full disk, or a step failing as on one)
// leaves nothing behind, not even its hidden temporary file, and nothing is opened.
TEST_F(SpreadsheetTest, AWorkbookNotWrittenLeavesNothing) {
    Spreadsheet sheet(Folder());
    ASSERT_TRUE(sheet.NewWorkbook());
    // Taken after NewWorkbook, so whatever that call leaves in the folder belongs to the baseline.
    const std::string before = Entries(Folder());
    for (const motra::SaveStep step :
         {motra::SaveStep::Open, motra::SaveStep::Write, motra::SaveStep::Sync, motra::SaveStep::Commit}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Just the one chosen step fails in each round; the others run normally, so cleanup is
        // tried from four different points.
        motra::SetSaveFault([step](motra::SaveStep s) { return s == step; });
        sheet.SetCell(1, 1, QStringLiteral("t /s"));
        EXPECT_EQ(sheet.Show(), Spreadsheet::Shown::NotWritten);
        // Lifted before the remaining checks. The check above is an EXPECT, which does not leave
        // the function, so this line is reached even when it fails and the fault cannot leak into
        // later tests.
        motra::SetSaveFault(nullptr);
        EXPECT_TRUE(sheet.FileName().isEmpty());
        EXPECT_EQ(Entries(Folder()), before);
    }
    EXPECT_TRUE(opened_.empty());
}

TEST_F(SpreadsheetTest, AFullDiskLeavesNothing) {
    // The mount needs an existing folder. The disk object is destroyed before the fixture, so the
    // file system is detached before the temporary folder is removed.
    ASSERT_TRUE(QDir().mkpath(Folder()));
    motra::testing::TinyFileSystem disk(Folder(), 64);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason().toStdString();
    ASSERT_TRUE(disk.Fill());
    // The listing includes the file that Fill made, so that one does not count as a leftover.
    const std::string before = Entries(Folder());
    Spreadsheet sheet(Folder());
    // Succeeds although the disk is full; the failure is expected only from Show.
    ASSERT_TRUE(sheet.NewWorkbook());
    for (int r = 1; r <= 2000; ++r) sheet.SetCell(r, 1, QString::number(r * 0.04));
    EXPECT_EQ(sheet.Show(), Spreadsheet::Shown::NotWritten);
    EXPECT_EQ(Entries(Folder()), before);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(SpreadsheetTest, DefaultFolderIsInTheDocumentsFolder) {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents location the home folder takes its place.
    EXPECT_EQ(Spreadsheet::DefaultFolder(),
              QDir(docs.isEmpty() ? QDir::homePath() : docs).filePath(QStringLiteral("Motra")));
}

// The workbook of an export, as LibreOffice reads it. Skipped without LibreOffice.
TEST_F(SpreadsheetTest, LibreOfficeReadsTheExportsNumbers) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    // Neither the Bildnr. column nor picture 3, which has no values, appears in the expected CSV.
    // The positions fill columns A to D, E stays empty as a gap, and the intervals fill F to J,
    // hence the ten fields per line.
    const motra::core::TextGrid pos = {{"Bildnr.", "t /s", "x /m", "y /m", "s /m"},
                                       {"1", "0", "0.1", "0.2", "0"},
                                       {"2", "0.04", "0.2", "0.3", "0.14142"},
                                       {"3", "", "", "", ""}};
    const motra::core::TextGrid vel = {{"Intervall", "v /(m/s)", "vx", "vy", "t /s"},
                                       {"1-2", "3.53553", "2.5", "2.5", "0.02"}};
    Spreadsheet sheet(Folder());
    ASSERT_TRUE(sheet.NewWorkbook());
    for (const auto& c : motra::core::WorkbookCells(pos, vel, {}, motra::core::Tabellenstufe::Geschwindigkeiten))
        sheet.SetCell(c.row, c.col, QString::fromStdString(c.text));
    ASSERT_EQ(sheet.Show(), Spreadsheet::Shown::Opened);
    QProcess p;
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                      QStringLiteral("--outdir"), dir_.path(), sheet.FileName()});
    // Up to two minutes, as a first start of LibreOffice can be slow. The result is also false
    // when the process could not be started.
    ASSERT_TRUE(p.waitForFinished(120000));
    // The converter keeps the workbook's base name and changes only the extension, so the result's
    // path follows from FileName.
    const QString csv = dir_.filePath(QFileInfo(sheet.FileName()).completeBaseName() + QStringLiteral(".csv"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << csv.toStdString();
    // Quoting of text cells is LibreOffice's choice, not ours.
    EXPECT_EQ(f.readAll().replace("\r\n", "\n").replace("\"", ""),
              QByteArray("t /s,x /m,y /m,s /m,,Intervall,v /(m/s),vx,vy,t /s\n"
                         "0,0.1,0.2,0,,1-2,3.53553,2.5,2.5,0.02\n"
                         "0.04,0.2,0.3,0.14142,,,,,,\n"));
}

}  // namespace
