/*
 * Builds a small tmpfs over a folder and fills it until writes fail for lack of space. The
 * constructor first detaches the calling thread's mounts from the rest of the system and only then
 * mounts; the first step that fails leaves its reason and mounted_ false, which Fill and the
 * destructor check.
 */
#include "tinyfs.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

namespace motra::testing {

TinyFileSystem::TinyFileSystem(const QString& where, int kilobytes) : where_(where) {
    // Applies to the calling thread only and is not undone by the destructor, so code using the
    // disk has to run on this thread.
    if (::unshare(CLONE_NEWNS) != 0) {
        reason_ = QStringLiteral("no mount namespace of its own: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Nothing mounted here may reach the namespace the test came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        reason_ = QStringLiteral("mounts cannot be made private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    const QByteArray path = QFile::encodeName(where_);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("motra-test", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        reason_ = QStringLiteral("tmpfs cannot be mounted: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

TinyFileSystem::~TinyFileSystem() {
    // A lazy detach succeeds even while a file in it is still open.
    if (mounted_) ::umount2(QFile::encodeName(where_).constData(), MNT_DETACH);
}

bool TinyFileSystem::Fill(const QString& name) {
    if (!mounted_) return false;
    const QByteArray path = QFile::encodeName(QDir(where_).filePath(name));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    const std::vector<char> page(4096, 'x');
    bool full = false;
    // Pages first, then single bytes into what the last page leaves.
    for (const std::size_t step : {page.size(), std::size_t{1}}) {
        for (;;) {
            const ssize_t n = ::write(fd, page.data(), step);
            if (n < 0 && errno == ENOSPC) {
                full = true;
                break;
            }
            // Another error, or nothing written, also ends the round, so the loop cannot spin
            // forever.
            if (n <= 0) break;
        }
    }
    ::close(fd);
    return full;
}

}  // namespace motra::testing
