#pragma once
// A workbook for the desktop's spreadsheet program. Each workbook is collected
// cell by cell and written, when shown, to a new file of its own in a folder the
// user can find again (never over an earlier workbook), then handed to the desktop
// to open. Cells whose whole text is a number are stored as numbers, so the sheet
// can calculate with them; every other text stays text.
#include <QString>
#include <map>
#include <utility>

namespace motra {

class Spreadsheet {
public:
    // "Motra" in the user's documents folder (~/Dokumente/Motra on a German desktop,
    // wherever XDG_DOCUMENTS_DIR points).
    static QString DefaultFolder();

    explicit Spreadsheet(QString folder = DefaultFolder());

    // Starts a new, empty workbook. False when the folder cannot be made or is not
    // writable: no spreadsheet can then be started.
    [[nodiscard]] bool NewWorkbook();

    // Row and column counted from 1. An empty text clears the cell.
    void SetCell(int row, int col, const QString& text);

    enum class Shown {
        Opened,      // written, and a program opened it
        NotWritten,  // the file could not be written (a full disk): nothing is left of it
        NotOpened,   // written (FileName() names it), but no program opened it
    };

    // Writes the workbook to a new file and asks the desktop to open it.
    [[nodiscard]] Shown Show();

    // The file the last Show() wrote, or "" before that.
    QString FileName() const { return fileName_; }

    // The name the next workbook would get (for tests): "Auswertung-<date>-<time>.xlsx",
    // with "-2", "-3" ... when that name is taken.
    QString NextFileName() const;

private:
    [[nodiscard]] bool Write(const QString& path) const;

    QString folder_;
    std::map<std::pair<int, int>, QString> cells_;
    QString fileName_;
};

}  // namespace motra
