#pragma once
// How the window tests and the benchmarks reach a window's controls: by the
// object name each window gives them, its layout name (Form1's "SpeedButton5").
#include <QMetaObject>
#include <QString>

class QObject;
class QWidget;

namespace motra::guitest {

// The control, menu or menu item of `window` whose object name is `name` (the
// windows give each its layout name), as the type T: looked for among the
// window's own children, not those of the windows that belong to it. A name that
// is missing, taken twice or of another type ends the test program with a message
// that names it.
QObject* FindNamed(const QWidget* window, const QString& name, const QMetaObject& type);
template <class T>
T* Find(const QWidget* window, const QString& name) {
    return static_cast<T*>(FindNamed(window, name, T::staticMetaObject));
}
template <class T>
T* Find(const QWidget* window, const char* name) {
    return Find<T>(window, QString::fromLatin1(name));
}

}  // namespace motra::guitest
