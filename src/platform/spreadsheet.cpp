/*
 * Collects cell texts in a map and turns them into an .xlsx file in one go when Show() runs.
 * NewWorkbook() empties the map and checks the folder, SetCell() fills it, and Show() has Write()
 * build the file under a temporary name, renames it to a free dated name and passes that to
 * ShellOpen(). The cells stay after Show(), so a second call writes them again to another file.
 * SaveStepFails() is asked at four points, and a true answer takes the same path as a real
 * failure.
 */
#include "platform/spreadsheet.h"

#include <xlsxwriter.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <charconv>
#include <string>

#include "core/tableformat.h"
#include "platform/safefile.h"
#include "platform/shellopen.h"

namespace motra {

namespace {

// libxlsxwriter counts rows and columns from 0; ours come from 1 as the sheet shows them.
constexpr int kMaxRows = 1048576;
// SetCell() drops what lies beyond these limits, so the indexes Write() passes on stay within the
// sheet: at most 1048575 and 16383.
constexpr int kMaxCols = 16384;

// from_chars() takes no leading '+', so "+3.5" is read from the '3' on. It ignores the locale: the
// decimal sign is '.' on a German desktop too. Text it cannot convert leaves 0.0.
double NumberOf(const std::string& text) {
    std::string_view body = text;
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    double value = 0.0;
    std::from_chars(body.data(), body.data() + body.size(), value);
    return value;
}

}  // namespace

QString Spreadsheet::DefaultFolder() {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return QDir(docs).filePath(QStringLiteral("Motra"));
}

Spreadsheet::Spreadsheet(QString folder) : folder_(std::move(folder)) {}

// The old cells are gone even when the folder fails. An existing folder satisfies mkpath(), so the
// write permission is checked separately.
bool Spreadsheet::NewWorkbook() {
    cells_.clear();
    if (!QDir().mkpath(folder_)) return false;
    const QFileInfo info(folder_);
    return info.isDir() && info.isWritable();
}

void Spreadsheet::SetCell(int row, int col, const QString& text) {
    if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols) return;
    if (text.isEmpty())
        cells_.erase({row, col});
    else
        cells_[{row, col}] = text;
}

// Only looks, reserves nothing: another program may take the name before it is used, so Show()
// asks again for each attempt.
QString Spreadsheet::NextFileName() const {
    const QString stem =
        QStringLiteral("Auswertung-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QDir dir(folder_);
    QString name = dir.filePath(stem + QStringLiteral(".xlsx"));
    for (int n = 2; QFileInfo::exists(name); ++n) name = dir.filePath(stem + QStringLiteral("-%1.xlsx").arg(n));
    return name;
}

bool Spreadsheet::Write(const QString& path) const {
    if (SaveStepFails(SaveStep::Open)) return false;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Tabelle1");
    bool ok = sheet != nullptr;
    // A failed cell ends the loop but not the method: workbook_close() must still run to free the
    // workbook.
    for (const auto& [at, text] : cells_) {
        if (!ok) break;
        const auto row = static_cast<lxw_row_t>(at.first - 1);
        const auto col = static_cast<lxw_col_t>(at.second - 1);
        const std::string utf8 = text.toStdString();
        const lxw_error e = core::IsNumberCell(utf8) ? worksheet_write_number(sheet, row, col, NumberOf(utf8), nullptr)
                                                     : worksheet_write_string(sheet, row, col, utf8.c_str(), nullptr);
        ok = e == LXW_NO_ERROR;
    }
    // The file itself is written only here.
    const lxw_error closed = workbook_close(workbook);  // also frees it
    if (!ok || closed != LXW_NO_ERROR || SaveStepFails(SaveStep::Write)) return false;
    // The library has closed its own handle by now; the file is opened again to have one for
    // SyncToDisk().
    QFile written(path);
    return !SaveStepFails(SaveStep::Sync) && written.open(QIODevice::ReadOnly) && SyncToDisk(written.handle());
}

Spreadsheet::Shown Spreadsheet::Show() {
    fileName_.clear();
    // Written under a hidden name first and then renamed to a name nobody has
    // taken: a half-written workbook is never seen, an earlier one never replaced.
    const QString temp =
        QDir(folder_).filePath(QStringLiteral(".Auswertung-%1.xlsx.part").arg(QDateTime::currentMSecsSinceEpoch()));
    if (!Write(temp)) {
        QFile::remove(temp);
        return Shown::NotWritten;
    }
    if (!SaveStepFails(SaveStep::Commit)) {
        // A rename fails when the name was taken meanwhile, and the next round gets a new one. The
        // limit ends the loop when renaming fails for another reason.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = NextFileName();
            if (QFile::rename(temp, name)) {  // refuses to replace an existing file
                fileName_ = name;
                return ShellOpen(name) ? Shown::Opened : Shown::NotOpened;
            }
        }
    }
    QFile::remove(temp);
    return Shown::NotWritten;
}

}  // namespace motra
