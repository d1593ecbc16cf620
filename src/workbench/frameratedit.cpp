#include "workbench/frameratedit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/rangebar.h"
#include "platform/sound.h"

namespace core = motra::core;

TFrameRateEdit::TFrameRateEdit(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    edit_ = new QLineEdit(this);
    edit_->setFrame(true);
    row->addWidget(edit_, 1);
    auto* arrows = new QVBoxLayout();
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setFixedSize(13, 13);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setFixedSize(13, 13);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    row->addLayout(arrows);
    up_->setFocusPolicy(Qt::NoFocus);
    down_->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
    connect(edit_, &QLineEdit::textChanged, this, [this] { emit Changed(); });
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
}

QString TFrameRateEdit::Text() const { return edit_->text(); }

void TFrameRateEdit::SetText(const QString& text) {
    if (edit_->text() != text) edit_->setText(text);
}

int TFrameRateEdit::Value() const { return core::FrameRateFromText(edit_->text().toStdString()); }

void TFrameRateEdit::StepBy(int delta) { SetValue(core::SteppedFrameRate(Value(), delta)); }

bool TFrameRateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Leaving the field brings its text to the value the readers took from it.
        const int v = Value();
        if (QString::number(v) != edit_->text()) SetValue(v);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    // Keys are told apart by their code, not by the text they carry: on X11 the
    // Delete key carries the text "\x7f" and Tab carries "\t".
    switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: StepBy(k->key() == Qt::Key_Up ? 1 : -1); return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return false;  // the focus moves on; leaving the field clamps it
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End: return false;  // editing keys type no character
        default: break;
    }
    const QString text = k->text();
    if (text.isEmpty()) return false;  // keys that type nothing (Shift, F1, ...)
    const QChar c = text.at(0);
    emit KeyPressed(c);
    const bool editing = k->key() == Qt::Key_Backspace || (k->modifiers() & Qt::ControlModifier);
    const bool allowed = c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
                         c == QLatin1Char('.') || c == QLatin1Char(',');
    if (editing || allowed) return false;
    motra::Beep();
    return true;
}
