#pragma once
// A tiny file system for a test that needs a full disk: a tmpfs of a few pages,
// mounted in a mount namespace of the calling thread's own, so nothing outside the
// test ever sees it and it goes with the process. Mounting needs the right to mount
// (root, as the tests run in CI); where that is missing, Mounted() is false and the
// test skips.
#include <QString>

namespace motra::testing {

class TinyFileSystem {
public:
    // Mounts `kilobytes` of tmpfs on the existing folder `where`.
    TinyFileSystem(const QString& where, int kilobytes);
    ~TinyFileSystem();
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    // Why it could not be mounted (for the skip message).
    QString Reason() const { return reason_; }

    // Takes every free page with the file `name`, so the next byte of any new file
    // finds the disk full. False when the disk never filled.
    bool Fill(const QString& name = QStringLiteral("platzhalter"));

private:
    QString where_;
    bool mounted_ = false;
    QString reason_;
};

}  // namespace motra::testing
