// Motra: measures the motion of one object filmed on video.
#include <QApplication>

#include "app/windows.h"
#include "core/programinfo.h"
#include "motraresources.h"
#include "platform/qttexts.h"
#include "platform/sound.h"
#include "workbench/unit1.h"

int main(int argc, char** argv) {
    // The windows are placed by screen position, which only X11 honours; where a
    // Wayland session also offers X11 and nobody asked for a platform, take X11.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // One window pixel is one picture pixel, whatever the desktop's scaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(motra::core::kAnwendungsname));
    // Without the translation Qt's own buttons and dialogs keep their English words:
    // the program still works, and the log says why.
    if (!motra::LoadGermanQtTexts(&app)) qWarning("Qt's German translation is not installed");
    motra::InitResources();
    motra::InitSounds();
    motra::CreateForms();
    // Closing the main window ends the program (motra::EndProgram); the other
    // windows belong to it and never keep the program running on their own.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1->showMaximized();
    const int rc = app.exec();
    motra::DestroyForms();
    return rc;
}
