#pragma once
// Whole-file reads and writes for the program's own files. A save writes a
// temporary file beside the target and renames it over the target only once every
// byte is on disk, so a failed save leaves an earlier file whole. A read takes at
// most a given number of bytes, so a huge file cannot exhaust memory.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace motra {

// Replaces (or creates) `path` with exactly `bytes`. False when any step failed (a
// full disk, a missing folder, no permission): the old file, if any, then keeps every
// byte, and nothing new is left beside it (no temporary file, no empty file).
[[nodiscard]] bool SaveFileSafely(const QString& path, const QByteArray& bytes);

// The steps of a save, in order: the temporary file is created, written, flushed
// from the buffer, synced to the disk, and committed (renamed over the target).
enum class SaveStep { Open, Write, Flush, Sync, Commit };

// Test seam: while set, every save (these files and the workbooks) asks it before
// each step; false makes that step fail as a full disk would.
void SetSaveFault(std::function<bool(SaveStep)> fails);
// True when the seam makes `step` fail (for the savers of this layer).
[[nodiscard]] bool SaveStepFails(SaveStep step);

// Flushes and syncs an open file to the disk; false when either fails.
[[nodiscard]] bool SyncToDisk(int fileDescriptor);

struct FileHead {
    QByteArray bytes;        // the first bytes of the file, at most maxBytes
    bool truncated = false;  // the file holds more than that
};

// The beginning of a regular file; nothing when it cannot be opened or read
// (missing, a folder, no permission, vanished since it was chosen).
[[nodiscard]] std::optional<FileHead> ReadFileHead(const QString& path, qint64 maxBytes);

}  // namespace motra
