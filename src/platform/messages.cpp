#include "platform/messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace motra {
namespace {
DialogSink* gSink = nullptr;
}

void SetDialogSink(DialogSink* sink) { gSink = sink; }

void ShowMessage(QWidget* parent, const QString& text, MessageKind kind) {
    if (gSink) {
        if (gSink->message) gSink->message(text);
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Devir3"));
    box.setText(text);
    box.setIcon(kind == MessageKind::Information ? QMessageBox::Information
                : kind == MessageKind::Warning   ? QMessageBox::Warning
                                                 : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, MessageKind kind) {
    if (gSink) return gSink->question ? gSink->question(text) : false;
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Devir3"));
    box.setText(text);
    box.setIcon(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString ChooseOpenFile(QWidget* parent, const QString& filter) {
    if (gSink) return gSink->openFile ? gSink->openFile(filter) : QString();
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QString ChooseSaveFile(QWidget* parent, const QString& filter) {
    if (gSink) return gSink->saveFile ? gSink->saveFile(filter) : QString();
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

}  // namespace motra
