#include "findnamed.h"

#include <QList>
#include <QMenu>
#include <QWidget>

namespace motra::guitest {

QObject* FindNamed(const QWidget* window, const QString& name, const QMetaObject& type) {
    if (!window) qFatal("no window to look for \"%s\" in", qPrintable(name));
    // A window's menus are windows of their own; any other window on the way up
    // (the windows the main window owns) is another window's.
    auto ofThisWindow = [window](const QObject* o) {
        for (const QObject* p = o->parent(); p && p != window; p = p->parent()) {
            const auto* w = qobject_cast<const QWidget*>(p);
            if (w && w->isWindow() && !qobject_cast<const QMenu*>(w)) return false;
        }
        return true;
    };
    QList<QObject*> found;
    for (QObject* o : window->findChildren<QObject*>(name))
        if (ofThisWindow(o)) found << o;
    const QString where = window->objectName();
    if (found.isEmpty()) qFatal("%s has nothing named \"%s\"", qPrintable(where), qPrintable(name));
    if (found.size() > 1)
        qFatal("%s has %d objects named \"%s\"", qPrintable(where), int(found.size()), qPrintable(name));
    if (!found.first()->metaObject()->inherits(&type))
        qFatal("%s's \"%s\" is a %s, not a %s", qPrintable(where), qPrintable(name),
               found.first()->metaObject()->className(), type.className());
    return found.first();
}

}  // namespace motra::guitest
