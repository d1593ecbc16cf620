// The main window: the object colour on the colour panel (picking, typing, the
// colour display and the two layouts of the panel).
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include "core/colour.h"
#include "core/panellayout.h"
#include "core/search.h"
#include "core/searchrect.h"
#include "platform/sound.h"
#include "workbench/canvasimage.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"

namespace core = motra::core;

namespace {

// Passes a widget's key events to two handlers: the press filter (true drops the
// key) and the release handler.
class FieldKeys : public QObject {
public:
    FieldKeys(QObject* parent, std::function<bool(QKeyEvent*)> press, std::function<void(QKeyEvent*)> release)
        : QObject(parent), press_(std::move(press)), release_(std::move(release)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) return press_(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(event);
            // One release per key stroke, as a held key is released once.
            if (!k->isAutoRepeat()) release_(k);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent*)> press_;
    std::function<void(QKeyEvent*)> release_;
};

// The field's key filter: a key that types a character passes only when it is a
// digit or Backspace; keys that type nothing (arrows, Delete, Shift) keep their use.
bool DropFieldKey(QKeyEvent* k) {
    if (k->key() == Qt::Key_Backspace) return false;
    const QString text = k->text();
    if (text.isEmpty()) return false;
    return !core::FarbfeldTasteErlaubt(char32_t(text.at(0).unicode()));
}

QColor Qt_(core::Farbe f) { return QColor(f.rot, f.gruen, f.blau); }

QLabel* BoldLabel(QWidget* parent, const QString& text, QPoint at) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->move(at);
    l->adjustSize();
    return l;
}

}  // namespace

void TForm1::BuildColourPanel() {
    // The colour panel, the search settings and the action panel lie below the
    // screen area the result window covers during an analysis (it stands at
    // (381, 50) on top of everything), so "Abbrechen" and the found indicator stay
    // in view. The action panel follows the colour panel's height in both layouts.
    Panel7->setGeometry(390, 320, 380, kPanel7HoeheProfi);
    Sucheinst->setGeometry(798, 320, 200, 270);
    Panel10->move(390, Panel10->y());
    Objektfarbe = new QGroupBox(QStringLiteral("Objektfarbe"), Panel7);
    Objektfarbe->setObjectName(QStringLiteral("Objektfarbe"));
    Objektfarbe->setGeometry(8, 8, 161, 153);
    Image4 = new TCanvasImage(Objektfarbe, QSize(149, 97));
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->move(4, 20);
    Image5 = new TCanvasImage(Objektfarbe, QSize(141, 49));
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->move(4, 20);
    Image5->hide();
    Label11 = BoldLabel(Objektfarbe, QStringLiteral("R"), QPoint(104, 28));
    Label11->setObjectName(QStringLiteral("Label11"));
    Label12 = BoldLabel(Objektfarbe, QStringLiteral("G"), QPoint(104, 60));
    Label12->setObjectName(QStringLiteral("Label12"));
    Label13 = BoldLabel(Objektfarbe, QStringLiteral("B"), QPoint(104, 92));
    Label13->setObjectName(QStringLiteral("Label13"));
    const QColor fieldColours[] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
    QLineEdit** fields[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(QStringLiteral("100"), Objektfarbe);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->setGeometry(120, 24 + 32 * i, 33, 21);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        QPalette p = e->palette();
        p.setColor(QPalette::Text, fieldColours[i]);
        e->setPalette(p);
        e->installEventFilter(new FieldKeys(e, DropFieldKey, [this, e](QKeyEvent*) { Edit1KeyUp(e); }));
        *fields[i] = e;
    }

    CheckBox11 = new QCheckBox(QStringLiteral("Farbübernahme"), Panel7);
    CheckBox11->setObjectName(QStringLiteral("CheckBox11"));
    CheckBox11->setGeometry(16, 136, 150, 20);
    CheckBox11->setToolTip(
        QStringLiteral("Bei jedem gefundenen Objekt wird aus der Mitte eine neue Suchfarbe übernommen"));
    connect(CheckBox11, &QCheckBox::clicked, this, &TForm1::CheckBox11Click);

    LabelFarbToleranz = new QLabel(QStringLiteral("max. Farbtoleranz:"), Panel7);
    LabelFarbToleranz->setObjectName(QStringLiteral("LabelFarbToleranz"));
    // The caption wraps where the font leaves it no room on one line.
    LabelFarbToleranz->setWordWrap(true);
    LabelFarbToleranz->setGeometry(176, 4, 112, 32);
    FarbToleranz = new QSpinBox(Panel7);
    FarbToleranz->setObjectName(QStringLiteral("FarbToleranz"));
    FarbToleranz->setRange(0, 255);
    FarbToleranz->setValue(40);
    FarbToleranz->setGeometry(290, 8, 50, 24);

    AnalyseBtn = new QPushButton(QStringLiteral("Bildanalyse"), Panel7);
    AnalyseBtn->setObjectName(QStringLiteral("AnalyseBtn"));
    AnalyseBtn->setGeometry(176, 38, 80, 26);
    AnalyseBtn->setToolTip(QStringLiteral("Standbildanalyse"));
    connect(AnalyseBtn, &QPushButton::clicked, this, &TForm1::AnalyseBtnClick);
    // The search rectangle's button; what it does belongs to the video window's clicks.
    suchbereicheinschraenken = new QPushButton(QStringLiteral("Suchgebiet"), Panel7);
    suchbereicheinschraenken->setObjectName(QStringLiteral("suchbereicheinschraenken"));
    suchbereicheinschraenken->setGeometry(260, 38, 80, 26);
    suchbereicheinschraenken->setToolTip(QString::fromUtf8(core::kSuchgebietHinweis));

    AbbrechenBtn = new QPushButton(QStringLiteral("Abbrechen"), Panel7);
    AbbrechenBtn->setObjectName(QStringLiteral("AbbrechenBtn"));
    AbbrechenBtn->setGeometry(176, 68, 80, 32);
    AbbrechenBtn->setToolTip(QStringLiteral("Filmanalyse abbrechen"));
    QFont red = AbbrechenBtn->font();
    red.setBold(true);
    AbbrechenBtn->setFont(red);
    QPalette rp = AbbrechenBtn->palette();
    rp.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    AbbrechenBtn->setPalette(rp);
    AbbrechenBtn->hide();
    connect(AbbrechenBtn, &QPushButton::clicked, this, &TForm1::AbbrechenBtnClick);

    Panel5->setFrameShape(QFrame::Panel);
    Panel5Objekt = new QLabel(QStringLiteral("Objekt"), Panel5);
    Panel5Objekt->setObjectName(QStringLiteral("Panel5Objekt"));
    Panel5Objekt->setAlignment(Qt::AlignHCenter);
    Panel5Caption = new QLabel(QString::fromUtf8(core::kErkannt), Panel5);
    Panel5Caption->setObjectName(QStringLiteral("Panel5Caption"));
    Panel5Caption->setAlignment(Qt::AlignHCenter);
    QFont bold = Panel5Caption->font();
    bold.setBold(true);
    Panel5Caption->setFont(bold);
    // Wide enough for the longer caption, inside the frame.
    const int innen = core::FundanzeigeInnenbreite(
        Panel5Caption->fontMetrics().horizontalAdvance(QString::fromUtf8(core::kNichtErkannt)));
    const int rand = Panel5->frameWidth();
    Panel5->setGeometry(260, 68, innen + 2 * rand, 32);
    Panel5Objekt->setGeometry(rand, 1, innen, 14);
    Panel5Caption->setGeometry(rand, 15, innen, 16);
}

void TForm1::clickfarbe() {
    // A run holds the picture and searches for its own colour; a click then picks
    // nothing (the held picture is neither replaced nor released here).
    if (KontextOffen) return;
    Kontextoeffnen();
    const core::Farbe f = core::FarbeAus(Pixelfarbe(Klickpunkt.x(), Klickpunkt.y()));
    Edit1->setText(QString::number(f.rot));
    Edit2->setText(QString::number(f.gruen));
    Edit3->setText(QString::number(f.blau));
    Suchfarbe1 = core::Farbwert(f);
    Klickfarbe1 = Suchfarbe1;
    Kontextschliessen();
    Farbanzeige1();
}

namespace {

void DrawExpert(TCanvasImage* image, core::Farbe f) {
    QImage& c = image->Canvas();
    QPainter p(&c);
    const QPalette pal = QApplication::palette();
    p.fillRect(QRect(0, 0, 149, 97), pal.color(QPalette::Button));
    // The swatch: 13 x 81 pixels with a black frame.
    p.fillRect(QRect(7, 7, 13, 81), Qt_(f));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(7, 7, 12, 80));
    auto bar = [&p](int y, int end, const QColor& colour) {
        QPen pen(colour, 5);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(core::kBalkenAnfang, y + 0.5), QPointF(end, y + 0.5));
    };
    const QColor track = pal.color(QPalette::Base);
    for (int y : {18, 50, 79}) bar(y, core::BalkenEnde(255), track);
    if (f.rot > 0) bar(18, core::BalkenEnde(f.rot), QColor(255, 0, 0));
    if (f.gruen > 0) bar(50, core::BalkenEnde(f.gruen), QColor(0, 128, 0));
    if (f.blau > 0) bar(79, core::BalkenEnde(f.blau), QColor(0, 0, 255));
    p.end();
    image->Changed();
}

void DrawBeginnerBar(TCanvasImage* image, core::Farbe f, bool fillFirst) {
    QImage& c = image->Canvas();
    QPainter p(&c);
    if (fillFirst) p.fillRect(QRect(0, 0, c.width(), c.height()), QApplication::palette().color(QPalette::Button));
    p.fillRect(QRect(7, 7, 123, 13), Qt_(f));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(7, 7, 122, 12));
    p.end();
    image->Changed();
}

}  // namespace

void TForm1::Farbanzeige1() {
    FarbeGewaehlt = true;
    const core::Farbe f = core::FarbeAus(Suchfarbe1);
    {
        QImage& c = Image4->Canvas();
        QPainter p(&c);
        p.fillRect(QRect(0, 0, 149, 97), QApplication::palette().color(QPalette::Button));
    }
    Image4->Changed();
    if (MenueStarteinstellungen->isChecked()) {
        DrawBeginnerBar(Image5, f, false);
        return;
    }
    DrawExpert(Image4, f);
}

void TForm1::Edit1KeyUp(QLineEdit* sender) {
    const core::FarbfeldErgebnis r = core::FarbfeldLesen(sender->text().toStdString());
    core::Farbe f = core::FarbeAus(Suchfarbe1);
    int* channel = sender == Edit1 ? &f.rot : sender == Edit2 ? &f.gruen : &f.blau;
    if (!r.angenommen) {
        motra::Beep();
        sender->setText(QString::number(*channel));
        return;
    }
    *channel = r.wert;
    Suchfarbe1 = core::Farbwert(f);
    // Leading zeros vanish and an emptied field shows "0"; a field that already
    // reads so keeps its text (and the cursor where it is).
    const int values[] = {f.rot, f.gruen, f.blau};
    QLineEdit* fields[] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i) {
        const QString t = QString::number(values[i]);
        if (fields[i]->text() != t) fields[i]->setText(t);
    }
    Klickfarbe1 = Suchfarbe1;
    Farbanzeige1();
}

void TForm1::MenueStarteinstellungenClick() {
    if (MenueStarteinstellungen->isChecked()) return;
    MenueStarteinstellungen->setChecked(true);
    MenueProfieinstellungen->setChecked(false);
    Panel10->move(Panel10->x(), 433);
    Panel7->resize(Panel7->width(), kPanel7HoeheStart);
    Objektfarbe->resize(Objektfarbe->width(), 75);
    Image4->hide();
    Image5->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Label11, Label12, Label13}) w->hide();
    CheckBox11->move(CheckBox11->x(), 56);
    DrawBeginnerBar(Image5, core::FarbeAus(Suchfarbe1), true);
}

void TForm1::MenueProfieinstellungenClick() {
    if (MenueProfieinstellungen->isChecked()) return;
    MenueProfieinstellungen->setChecked(true);
    MenueStarteinstellungen->setChecked(false);
    Panel10->move(Panel10->x(), 505);
    Panel7->resize(Panel7->width(), kPanel7HoeheProfi);
    Objektfarbe->resize(Objektfarbe->width(), 153);
    Image4->show();
    Image5->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Label11, Label12, Label13}) w->show();
    CheckBox11->move(CheckBox11->x(), 136);
    DrawExpert(Image4, core::FarbeAus(Suchfarbe1));
}
