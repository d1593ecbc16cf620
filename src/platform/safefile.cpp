#include "platform/safefile.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace motra {

namespace {
std::function<bool(SaveStep)>& Fault() {
    static std::function<bool(SaveStep)> fault;
    return fault;
}
}  // namespace

void SetSaveFault(std::function<bool(SaveStep)> fails) { Fault() = std::move(fails); }

bool SaveStepFails(SaveStep step) { return Fault() && Fault()(step); }

bool SyncToDisk(int fileDescriptor) { return fileDescriptor >= 0 && ::fsync(fileDescriptor) == 0; }

bool SaveFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Never fall back to writing into the target directly: that is what would
    // leave a half-written file behind.
    file.setDirectWriteFallback(false);
    if (SaveStepFails(SaveStep::Open) || !file.open(QIODevice::WriteOnly)) return false;
    // Every step is checked by itself: a write that only filled the buffer can still
    // fail when the buffer goes to the disk, and commit() does not always notice that
    // (it would then rename an empty file over the old one).
    const bool written = !SaveStepFails(SaveStep::Write) && file.write(bytes) == bytes.size() &&
                         !SaveStepFails(SaveStep::Flush) && file.flush() && file.error() == QFileDevice::NoError &&
                         !SaveStepFails(SaveStep::Sync) && SyncToDisk(file.handle());
    if (!written) {
        file.cancelWriting();  // the destructor then removes the temporary file
        return false;
    }
    return !SaveStepFails(SaveStep::Commit) && file.commit();
}

std::optional<FileHead> ReadFileHead(const QString& path, qint64 maxBytes) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    FileHead head;
    head.bytes = file.read(maxBytes + 1);
    if (head.bytes.isEmpty() && file.error() != QFileDevice::NoError) return std::nullopt;
    if (head.bytes.size() > maxBytes) {
        head.bytes.truncate(static_cast<qsizetype>(maxBytes));
        head.truncated = true;
    }
    return head;
}

}  // namespace motra
