#include "platform/safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace motra {

bool SaveFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Never fall back to writing into the target directly: that is what would
    // leave a half-written file behind.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return false;
    }
    return file.commit();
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
