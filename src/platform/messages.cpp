#include "platform/messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <utility>

#include "core/programinfo.h"

namespace motra {
namespace {
DialogSink* gSink = nullptr;
}

DialogSink* SetDialogSink(DialogSink* sink) { return std::exchange(gSink, sink); }

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Confirmation: return QMessageBox::Question;
        case MessageKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

// Shows the box (over its parent) and gives the button pressed. To the desktop
// the box belongs to all of the program's windows rather than to its parent
// alone, and it stays on top as the video and result windows do: a desktop keeps
// such a box in front of every window of the program, where a box of the main
// window alone would open behind the video window during the calibration.
QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, MessageKind kind,
                                QMessageBox::StandardButtons buttons) {
    // No parent widget: a box that is a child of a window with native children
    // (the manual overlay) turns its picture into a native window of its own,
    // which then takes every pointer move from the overlay for good.
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromUtf8(core::kAnwendungsname));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setText(text);
    box.setIcon(IconOf(kind));
    box.setStandardButtons(buttons);
    if (parent) {
        box.adjustSize();
        const QRect over = parent->window()->frameGeometry();
        box.move(over.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text, MessageKind kind) {
    if (gSink) {
        if (gSink->message) gSink->message(text);
        return;
    }
    Ask(parent, text, kind, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text, MessageKind kind) {
    if (gSink) return gSink->question ? gSink->question(text) : false;
    return Ask(parent, text, kind, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool AskYesAbort(QWidget* parent, const QString& text) {
    if (gSink) return gSink->question ? gSink->question(text) : false;
    return Ask(parent, text, MessageKind::Information, QMessageBox::Yes | QMessageBox::Abort) == QMessageBox::Yes;
}

QString ChooseOpenFile(QWidget* parent, const QString& filter) {
    if (gSink) return gSink->openFile ? gSink->openFile(filter) : QString();
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QString ChooseSaveFile(QWidget* parent, const QString& filter) {
    if (gSink) return gSink->saveFile ? gSink->saveFile(filter) : QString();
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

QString ChooseSaveFileAs(QWidget* parent, const QString& filters, int filterIndex, const QString& defaultSuffix) {
    QString name;
    if (gSink) {
        if (gSink->saveFileAs)
            name = gSink->saveFileAs(filters, filterIndex, defaultSuffix);
        else if (gSink->saveFile)
            name = gSink->saveFile(filters);
    } else {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QStringList list = filters.split(QStringLiteral(";;"));
        dialog.setNameFilters(list);
        if (filterIndex >= 1 && filterIndex <= list.size()) dialog.selectNameFilter(list[filterIndex - 1]);
        dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            name = dialog.selectedFiles().constFirst();
    }
    // The desktop's own dialog may leave the suffix off; the format needs it.
    if (!name.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + defaultSuffix;
    return name;
}

}  // namespace motra
