// The about box.
#include "workbench/unit9.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "core/programinfo.h"
#include "platform/shellopen.h"

namespace {

constexpr int kBreite = 382;
constexpr int kHoehe = 356;

// Lines run 8 pixels in from either side, 382 - 16 = 366 wide. Wrapping lets a long text break
// within `height`, which does not grow with it. The parent owns the label and deletes it.
QLabel* MakeLine(QWidget* parent, const QString& text, int top, int height) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(8, top, kBreite - 16, height);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setWordWrap(true);
    return l;
}

// Gives only the look of a link, by changing copies of the font and palette and setting them back.
// Label4 gets it as a plain QLabel, so a click there opens nothing.
void Underlined(QLabel* l) {
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
}

}  // namespace

// Qt keeps sending the mouse to the widget it was pressed on, so a release can arrive from
// outside; the rect check lets the user drag off a link to cancel. On a link 20 pixels high, a
// release at y = 25 emits nothing.
void TLinkLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
    QLabel::mouseReleaseEvent(e);
}

TForm9::TForm9(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Information"));
    setModal(false);
    setFixedSize(kBreite, kHoehe);
    const motra::core::Programminfo& info = motra::core::Info();
    auto u8 = [](const char* s) { return QString::fromUtf8(s); };

    Label1 = MakeLine(this, u8(info.name) + QLatin1Char(' ') + u8(info.version) + QStringLiteral(" ohneLog"), 16, 32);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titel(QStringLiteral("Arial"));
    titel.setPixelSize(19);
    titel.setBold(true);
    Label1->setFont(titel);
    QPalette navy = Label1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(navy);

    Label2 = MakeLine(this, u8(info.datum), 52, 20);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);

    Label3 = MakeLine(this, QStringLiteral("Neueste Versionen und weitere Infos unter:"), 90, 20);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = MakeLine(this, u8(info.downloadSeite), 110, 20);
    Label4->setObjectName(QStringLiteral("Label4"));
    Underlined(Label4);

    Label5 = MakeLine(this, u8(info.autoren), 148, 36);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label7 = MakeLine(this, u8(info.arbeitsorte), 186, 36);
    Label7->setObjectName(QStringLiteral("Label7"));

    // The address is both the text shown and, read back through text() by the click slots, what
    // gets opened: changing the label's text changes its target.
    auto makeLink = [this](const QString& address, int top) {
        auto* l = new TLinkLabel(address, this);
        l->setGeometry(8, top, kBreite - 16, 20);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setCursor(Qt::PointingHandCursor);
        Underlined(l);
        return l;
    };
    Label6 = makeLink(u8(info.link1), 232);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label9 = makeLink(u8(info.link2), 256);
    Label9->setObjectName(QStringLiteral("Label9"));
    connect(Label6, &TLinkLabel::Click, this, &TForm9::Label6Click);
    connect(Label9, &TLinkLabel::Click, this, &TForm9::Label9Click);

    BitBtn1 = new QPushButton(QIcon(QStringLiteral(":/pictures/ok.png")), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // (382 - 89) / 2 = 146 in whole pixels centres the button; its top at 356 - 33 - 14 = 309
    // leaves 14 pixels below it.
    BitBtn1->setGeometry((kBreite - 89) / 2, kHoehe - 33 - 14, 89, 33);
    BitBtn1->setFont(bold);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter presses a focused
    // one. Without that, Enter goes on to the box's keyPressEvent, which swallows it.
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
}

// On a box already visible show() sends no show event, so the box stays where the user moved it
// and only comes to the front.
void TForm9::Zeigen() {
    show();
    raise();
    activateWindow();
}

void TForm9::showEvent(QShowEvent* e) {
    // Centred on the desktop each time it is shown.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect desk = s->availableGeometry();
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(e);
}

void TForm9::keyPressEvent(QKeyEvent* e) {
    // Keys have no effect of the box's own: Escape and Enter do not close it
    // (a focused OK button still takes Space, as any button does).
    e->accept();
}

// Hidden, not destroyed: the next Zeigen() shows the same object, centred again by showEvent.
void TForm9::BitBtn1Click() { hide(); }

// A link the desktop cannot open does nothing more, with no message of the
// program's own (the box stays open either way).
void TForm9::Label6Click() { (void)motra::ShellOpen(Label6->text()); }

void TForm9::Label9Click() { (void)motra::ShellOpen(Label9->text()); }
