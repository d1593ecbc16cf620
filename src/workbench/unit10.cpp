// The help window: its controls, the choice of the text and its two buttons.
#include "workbench/unit10.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "platform/helppage.h"
#include "platform/jpeg.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"

namespace core = motra::core;

// Keeps one read-only text box per help text alive for the whole life of the window and shows at
// most one of them. The constructor fills the boxes and creates the buttons, then FormCreate
// places each box and SchriftEinpassen fits its font to the room above the button row. Choosing a
// text later therefore only hides, shows and moves widgets. Every choice ends in the Memosanaus
// overload that takes a Hilfetext, which records it in angezeigt_.
TForm10::TForm10(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setFixedSize(core::kHilfeClientBreite, core::kHilfeClientHoehe);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(core::kBeispielLinks, core::kBeispielOben, core::kBeispielRahmenBreite,
                        core::kBeispielRahmenHoehe);
    // The picture sits in the frame's top left corner, unscaled.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage beispiel = motra::LoadJpegFile(QStringLiteral(":/pictures/filmsteuerung.jpg"));
    if (!beispiel.isNull()) Image1->setPixmap(QPixmap::fromImage(beispiel));

    const QPalette tip = QApplication::palette();
    for (int n = 1; n <= core::kHilfetexte; ++n) {
        // The loop number doubles as the enum value, so the enum must count from 1 in the order of
        // motra::Hilfetext(n) and agree with core::Nummer, by which Memosanaus picks the box.
        const auto text = static_cast<core::Hilfetext>(n);
        auto* m = new QTextEdit(this);
        m->setObjectName(QStringLiteral("Memo%1").arg(n));
        m->setReadOnly(true);
        m->setAcceptRichText(false);
        m->setPlainText(motra::Hilfetext(n));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(core::HilfetextSchrift(text));
        m->setFont(f);
        QPalette p = m->palette();
        p.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, tip.color(QPalette::ToolTipText));
        m->setPalette(p);
        m->hide();
        memos_[static_cast<size_t>(n - 1)] = m;
    }
    Memo1 = memos_[0];
    Memo2 = memos_[1];
    Memo3 = memos_[2];
    Memo4 = memos_[3];
    Memo5 = memos_[4];
    Memo6 = memos_[5];

    // The buttons lie over the text boxes.
    BitBtn1 = new QPushButton(QIcon(QStringLiteral(":/pictures/ok.png")), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(core::kHilfeOkLinks, core::HilfeKnopfzeile(core::Hilfetext::Analyseart),
                         core::kHilfeKnopfBreite, core::kHilfeKnopfHoehe);
    BitBtn2 = new QPushButton(QStringLiteral("Motra - Hilfe"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // At its standard width the caption would touch the button's right edge.
    BitBtn2->setGeometry(
        core::kHilfeSeitenKnopfLinks, core::HilfeKnopfzeile(core::Hilfetext::Analyseart),
        core::HilfeKnopfBreite(core::kHilfeSeitenKnopfLinks, BitBtn2->fontMetrics().horizontalAdvance(BitBtn2->text())),
        core::kHilfeKnopfHoehe);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm10::BitBtn2Click);

    FormCreate();
}

void TForm10::FormCreate() {
    // Every text but the film control panel's covers the example picture; that
    // one starts just below it. Each is nearly as high as the window.
    for (int n = 1; n <= core::kHilfetexte; ++n) {
        const auto text = static_cast<core::Hilfetext>(n);
        const int top = core::HilfetextOben(text);
        Memo(n)->setGeometry(0, top, core::kHilfetextBreite, core::kHilfeClientHoehe - top - 2);
        // Both values count from the window's top edge, so their difference is the height free for
        // text: a row at 400 and a top of 150 would leave 250 pixels.
        SchriftEinpassen(Memo(n), core::HilfeKnopfzeile(text) - top);
    }
    BitBtn1->raise();
    BitBtn2->raise();
}

// The text ends above the button row, at a smaller size where it must.
void TForm10::SchriftEinpassen(QTextEdit* m, int raum) {
    QTextDocument* doc = m->document();
    // The height of wrapped text depends on this width, so the box must have its geometry before
    // this method is called.
    doc->setTextWidth(m->width() - 2 * m->frameWidth());
    QFont f = m->font();
    // Sets box and document alike, so that the height read next belongs to the new size; f
    // remembers the size last set.
    const auto setzen = [&](int groesse) {
        if (f.pixelSize() == groesse) return;
        f.setPixelSize(groesse);
        m->setFont(f);
        doc->setDefaultFont(f);
    };
    // The inner call tries a size and reports the height it needs, the top frame included. The
    // outer call then sets the size chosen, which need not be the last one tried.
    setzen(core::EingepassteHilfeSchrift(f.pixelSize(), raum, [&](int groesse) {
        setzen(groesse);
        return m->frameWidth() + doc->size().height();
    }));
}

void TForm10::Memosanaus(QObject* Sender) {
    core::Hilfetext text = core::Hilfetext::Keiner;
    // Without a main window or a sender the text stays Keiner. The buttons compared here are
    // Form1's; this window's own BitBtn2 is a different widget.
    if (Form1 && Sender) {
        if (Sender == Form1->BitBtn3)
            text = core::Hilfetext::Analyseart;
        else if (Sender == Form1->BitBtn2)
            text = core::Hilfetext::Sucheinstellungen;
        else if (Sender == Form1->BitBtn4)
            text = core::Hilfetext::Filmsteuerung;
        else if (Sender == Form1->BitBtn5)
            text = core::Hilfetext::Objektfarbe;
        else if (Sender == Form1->BitBtn6)
            text = core::Hilfetext::Automatik;
    }
    Memosanaus(text);
}

void TForm10::Memosanaus(core::Hilfetext text) {
    for (QTextEdit* m : memos_) m->hide();
    angezeigt_ = text;
    if (text == core::Hilfetext::Keiner) return;
    Memo(core::Nummer(text))->show();
    const int zeile = core::HilfeKnopfzeile(text);
    BitBtn1->move(BitBtn1->x(), zeile);
    BitBtn2->move(BitBtn2->x(), zeile);
    BitBtn1->raise();
    BitBtn2->raise();
}

void TForm10::ZeigeHilfe(core::Hilfetext text) {
    Memosanaus(text);
    show();
    raise();
}

// The widgets and angezeigt_ keep their state, so Angezeigt() can name a text while the window is
// out of sight.
void TForm10::BitBtn1Click() { hide(); }

void TForm10::BitBtn2Click() { motra::HilfeseiteOeffnen(); }

// The panel becomes the button's parent and deletes it; `at` counts from the panel's top left
// corner. The icon leaves (25 - 17) / 2 = 4 pixels on each side. A button added to a panel already
// on screen stays hidden until the caller shows it.
QToolButton* motra::Hilfeknopf(QWidget* panel, QPoint at) {
    auto* b = new QToolButton(panel);
    b->setGeometry(at.x(), at.y(), 25, 25);
    b->setIcon(QIcon(QStringLiteral(":/pictures/help.png")));
    b->setIconSize(QSize(17, 17));
    b->setToolTip(QStringLiteral("Hilfe für dieses Bedienfeld"));
    return b;
}
