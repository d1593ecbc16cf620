#pragma once
// What the evaluation window asks of the windows it evaluates for: the main window,
// whose dialogs and frame rate it uses, whose diagram choice it keeps in step with
// its own, and the windows of the mode the user was working in, which make room for
// it and come back when it closes. The main window is the host; the program hands it
// to the evaluation window at start. The evaluation reads everything else from the
// shared measurement (measurement/messung.h).
//
// The other way round, the workbench asks the evaluation window to open by signals
// that the program connects at start, so neither knows the other's window.
class QWidget;

namespace motra::core {
enum class DiagramLevel;
}

namespace motra {

class EvaluationHost {
public:
    // The window the evaluation's file dialogs and its refusal to open belong to.
    virtual QWidget* Hauptfenster() = 0;
    // The frame rate as every reader takes it (1 ... 999).
    virtual int Bildrate() const = 0;
    // The main window's diagram choice, and a choice made in the evaluation window,
    // passed on so that both menus show the same.
    virtual core::DiagramLevel Diagrammwahl() const = 0;
    virtual void Diagrammwaehlen(core::DiagramLevel level) = 0;
    // The evaluation window comes up from the main window: the video and the result
    // window go.
    virtual void Fensterabgeben() = 0;
    // The evaluation window has closed: the windows of the mode the user was working
    // in come back (nothing before any film was loaded).
    virtual void Fensterzurueckgeben() = 0;
    // "Motra &Hilfe" and "&Info" of the evaluation's menu do what the main window's do.
    virtual void HilfeDatei1Click() = 0;
    virtual void Informationen1Click() = 0;

protected:
    ~EvaluationHost() = default;
};

}  // namespace motra
