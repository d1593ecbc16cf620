#pragma once
// Whole-file reads and writes for the program's own files. A save writes a
// temporary file beside the target and renames it over the target only once every
// byte is on disk, so a failed save leaves an earlier file whole. A read takes at
// most a given number of bytes, so a huge file cannot exhaust memory.
#include <QByteArray>
#include <QString>
#include <optional>

namespace motra {

// Replaces (or creates) `path` with exactly `bytes`. False when anything failed;
// the old file, if any, is then unchanged and no temporary file remains.
bool SaveFileSafely(const QString& path, const QByteArray& bytes);

struct FileHead {
    QByteArray bytes;        // the first bytes of the file, at most maxBytes
    bool truncated = false;  // the file holds more than that
};

// The beginning of a regular file; nothing when it cannot be opened or read
// (missing, a folder, no permission, vanished since it was chosen).
std::optional<FileHead> ReadFileHead(const QString& path, qint64 maxBytes);

}  // namespace motra
