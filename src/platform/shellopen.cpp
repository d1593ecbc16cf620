#include "platform/shellopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace motra {
namespace {
std::function<bool(const QString&)>& Observer() {
    static std::function<bool(const QString&)> observer;
    return observer;
}

QUrl UrlFor(const QString& target) {
    // A target with a scheme is taken as it is; anything else is a file. Never
    // let a path be read as a URL, so a name holding ':' stays a file.
    const QUrl asUrl(target, QUrl::StrictMode);
    if (asUrl.isValid() && asUrl.scheme().size() > 1 &&
        (asUrl.scheme() == QLatin1String("http") || asUrl.scheme() == QLatin1String("https") ||
         asUrl.scheme() == QLatin1String("mailto")))
        return asUrl;
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}
}  // namespace

void SetShellOpenObserver(std::function<bool(const QString&)> observer) { Observer() = std::move(observer); }

bool ShellOpen(const QString& target) {
    if (Observer()) return Observer()(target);
    return QDesktopServices::openUrl(UrlFor(target));
}

}  // namespace motra
