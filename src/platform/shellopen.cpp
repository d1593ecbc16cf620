#include "platform/shellopen.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace motra {
namespace {
std::function<bool(const QString&)>& Observer() {
    static std::function<bool(const QString&)> observer;
    return observer;
}

// What the opener gets as its argument: a web address as it is, anything else as
// an absolute path, so a name holding ':' stays a file and no name can be taken for
// an option of the opener (an absolute path starts with '/').
QString Argument(const QString& target) {
    const QUrl asUrl(target, QUrl::StrictMode);
    if (asUrl.isValid() && (asUrl.scheme() == QLatin1String("http") || asUrl.scheme() == QLatin1String("https") ||
                            asUrl.scheme() == QLatin1String("mailto")))
        return target;
    return QFileInfo(target).absoluteFilePath();
}
}  // namespace

void SetShellOpenObserver(std::function<bool(const QString&)> observer) { Observer() = std::move(observer); }

bool ShellOpen(const QString& target) {
    if (Observer()) return Observer()(target);
    // Not owned by anything: an opener that outlives the wait (it waits for the
    // program it started) must not be ended with this program; it goes away by itself
    // once it has finished.
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);  // its texts go to the log
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({Argument(target)});

    QEventLoop wait;
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeout, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(opener, &QProcess::finished, &wait, &QEventLoop::quit);
    QObject::connect(opener, &QProcess::errorOccurred, &wait, [&wait](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) wait.quit();
    });
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    opener->start();
    if (opener->state() == QProcess::NotRunning && opener->error() == QProcess::FailedToStart) {
        opener->deleteLater();
        return false;
    }
    timeout.start(kShellOpenWaitMs);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (opener->state() != QProcess::NotRunning) return true;  // still showing the target
    const bool opened = opener->error() != QProcess::FailedToStart && opener->exitStatus() == QProcess::NormalExit &&
                        opener->exitCode() == 0;
    opener->deleteLater();
    return opened;
}

}  // namespace motra
