#pragma once
// A window that should take the keyboard only when the user clicks it. A window
// manager hands the focus to the topmost window when the active one goes away
// (a dialog closes, the evaluation window is left), and an always-on-top window of
// ours is then the one it picks: the user's keys (Alt+F4, Ctrl+L, F1) would go to
// it instead of the main window. An activation that no mouse press on the window
// came with is handed on to the window `fallback` names, when it is shown.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace motra {

void ActivateOnlyByClick(QWidget* window, std::function<QWidget*()> fallback);

}  // namespace motra
