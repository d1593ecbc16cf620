#include "platform/messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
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

bool AskYesAbort(QWidget* parent, const QString& text) {
    if (gSink) return gSink->question ? gSink->question(text) : false;
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Devir3"));
    box.setText(text);
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Abort);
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

QString ChooseSaveFileAs(QWidget* parent, const QString& filters, int filterIndex,
                         const QString& defaultSuffix) {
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
