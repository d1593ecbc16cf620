// The main window's settings menus: how search results are drawn, the
// background of the result picture, and the diagram choice of the evaluation.
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "platform/menustyle.h"
#include "workbench/unit1.h"

namespace {

constexpr int kPictureSize = 16;

QPixmap EmptyPicture() {
    QPixmap pm(kPictureSize, kPictureSize);
    pm.fill(Qt::white);
    return pm;
}

void SmallCross(QPainter& p, int cx, int cy) {
    p.drawLine(cx - 3, cy, cx + 3, cy);
    p.drawLine(cx, cy - 3, cx, cy + 3);
}

// "gefundene Pixel": a cloud of found pixels with the middle's small cross.
QPixmap FoundPixelsPicture() {
    QPixmap pm = EmptyPicture();
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 160));
    static constexpr int kPixels[][2] = {{5, 4},   {7, 3},  {9, 4},   {11, 5},  {4, 6},  {6, 6},  {10, 7},
                                         {12, 8},  {3, 8},  {5, 9},   {11, 10}, {4, 11}, {6, 12}, {8, 12},
                                         {10, 12}, {9, 13}, {12, 11}, {7, 5},   {3, 10}, {13, 9}};
    for (const auto& px : kPixels) p.drawPoint(px[0], px[1]);
    p.setPen(QColor(255, 0, 0));
    SmallCross(p, 8, 8);
    return pm;
}

// "Mittelpunkt Kreuz": only the middle, as a small cross.
QPixmap CrossPicture() {
    QPixmap pm = EmptyPicture();
    QPainter p(&pm);
    p.setPen(QColor(255, 0, 0));
    SmallCross(p, 8, 8);
    return pm;
}

// "Mittelpunkt Punkt": only the middle, as one dot (drawn a little larger so
// that it can be seen in the menu).
QPixmap DotPicture() {
    QPixmap pm = EmptyPicture();
    QPainter p(&pm);
    p.fillRect(7, 7, 2, 2, QColor(255, 0, 0));
    return pm;
}

QAction* CheckItem(QMenu* menu, const QString& caption, bool ticked) {
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    a->setChecked(ticked);
    return a;
}

// Qt turns a checkable item's mark over before the click reaches the handler;
// the handlers here decide the marks themselves (from the state before the
// click), so that a click and a call from the presets behave alike.
void ConnectClick(QAction* item, TForm1* form, void (TForm1::*handler)()) {
    QObject::connect(item, &QAction::triggered, form, [item, form, handler](bool checked) {
        item->setChecked(!checked);
        (form->*handler)();
    });
}

}  // namespace

void TForm1::BuildSettingsMenus() {
    // "&Anzeige ": the result display and the background come before the
    // search-area items.
    QAction* before = MenueSuchgebiete->menuAction();
    MenueSuchergebnisanzeige = new QMenu(QStringLiteral("&Suchergebnisanzeige"), MenueAnzeige);
    MenueSuchergebnisanzeige->setObjectName(QStringLiteral("MenueSuchergebnisanzeige"));
    MenueAnzeige->insertMenu(before, MenueSuchergebnisanzeige);
    MenueAnzeigegefundenePixel = CheckItem(MenueSuchergebnisanzeige, QStringLiteral("gefundene Pixel"), true);
    MenueAnzeigegefundenePixel->setObjectName(QStringLiteral("MenueAnzeigegefundenePixel"));
    MenueAnzeigegefundenePixel->setIcon(FoundPixelsPicture());
    MenueAnzeigeMittelpunktKreuz = CheckItem(MenueSuchergebnisanzeige, QStringLiteral("Mittelpunkt Kreuz"), false);
    MenueAnzeigeMittelpunktKreuz->setObjectName(QStringLiteral("MenueAnzeigeMittelpunktKreuz"));
    MenueAnzeigeMittelpunktKreuz->setIcon(CrossPicture());
    MenueAnzeigeMittelpunktPunkt = CheckItem(MenueSuchergebnisanzeige, QStringLiteral("Mittelpunkt Punkt"), false);
    MenueAnzeigeMittelpunktPunkt->setObjectName(QStringLiteral("MenueAnzeigeMittelpunktPunkt"));
    MenueAnzeigeMittelpunktPunkt->setIcon(DotPicture());
    // Ticked items with a picture show the tick as well.
    motra::ShowTickAndPicture(MenueSuchergebnisanzeige);
    MenueHintergrund = new QAction(QStringLiteral("&Hintergrund"), MenueAnzeige);
    MenueHintergrund->setObjectName(QStringLiteral("MenueHintergrund"));
    MenueHintergrund->setCheckable(true);
    MenueHintergrund->setChecked(false);
    MenueAnzeige->insertAction(before, MenueHintergrund);

    ConnectClick(MenueAnzeigegefundenePixel, this, &TForm1::MenueAnzeigegefundenePixelClick);
    ConnectClick(MenueAnzeigeMittelpunktKreuz, this, &TForm1::MenueAnzeigeMittelpunktKreuzClick);
    ConnectClick(MenueAnzeigeMittelpunktPunkt, this, &TForm1::MenueAnzeigeMittelpunktPunktClick);
    ConnectClick(MenueHintergrund, this, &TForm1::MenueHintergrundClick);

    // "&Auswertung ": the diagram choice in two submenus, which carry a mark too.
    Menue1dim = MenueAuswertung->addMenu(QStringLiteral("&1-dimensional"));
    Menue1dim->setObjectName(QStringLiteral("Menue1dim"));
    Menue1dim->menuAction()->setCheckable(true);
    Menue1dim->menuAction()->setChecked(false);
    Menue1dim_st = CheckItem(Menue1dim, QStringLiteral("s-t Diagramm"), false);
    Menue1dim_st->setObjectName(QStringLiteral("Menue1dim_st"));
    Menue1dim_stvt = CheckItem(Menue1dim, QStringLiteral("s-t und v-t Diagramme"), false);
    Menue1dim_stvt->setObjectName(QStringLiteral("Menue1dim_stvt"));
    Menue2dim = MenueAuswertung->addMenu(QStringLiteral("&2-dimensional"));
    Menue2dim->setObjectName(QStringLiteral("Menue2dim"));
    Menue2dim->menuAction()->setCheckable(true);
    Menue2dim->menuAction()->setChecked(true);
    MenueKoordinaten = CheckItem(Menue2dim, QStringLiteral("Koordinaten"), false);
    MenueKoordinaten->setObjectName(QStringLiteral("MenueKoordinaten"));
    MenueKoordinatenv = CheckItem(Menue2dim, QStringLiteral("Koordinaten+Geschwindigkeiten"), false);
    MenueKoordinatenv->setObjectName(QStringLiteral("MenueKoordinatenv"));
    MenueKoordinatenva =
        CheckItem(Menue2dim, QStringLiteral("Koordinaten, Geschwindigkeiten und Beschleunigungen"), true);
    MenueKoordinatenva->setObjectName(QStringLiteral("MenueKoordinatenva"));

    ConnectClick(Menue1dim_st, this, &TForm1::Menue1dim_stClick);
    ConnectClick(Menue1dim_stvt, this, &TForm1::Menue1dim_stvtClick);
    ConnectClick(MenueKoordinaten, this, &TForm1::MenueKoordinatenClick);
    ConnectClick(MenueKoordinatenv, this, &TForm1::MenueKoordinatenvClick);
    ConnectClick(MenueKoordinatenva, this, &TForm1::MenueKoordinatenvaClick);
}

namespace {

// Ticks `chosen` and unticks the rest of its group; an item ticked already
// changes nothing.
void ChooseResultDisplay(QAction* chosen, std::initializer_list<QAction*> others) {
    if (chosen->isChecked()) return;
    chosen->setChecked(true);
    for (QAction* a : others) a->setChecked(false);
}

// Ticks `chosen` and its submenu, unticks the other submenu and the other four
// items; an item ticked already changes nothing.
void ChooseDiagrams(QAction* chosen, QMenu* parent, QMenu* otherParent, std::initializer_list<QAction*> others) {
    if (chosen->isChecked()) return;
    chosen->setChecked(true);
    parent->menuAction()->setChecked(true);
    otherParent->menuAction()->setChecked(false);
    for (QAction* a : others) a->setChecked(false);
}

}  // namespace

void TForm1::MenueAnzeigegefundenePixelClick() {
    ChooseResultDisplay(MenueAnzeigegefundenePixel, {MenueAnzeigeMittelpunktKreuz, MenueAnzeigeMittelpunktPunkt});
}

void TForm1::MenueAnzeigeMittelpunktKreuzClick() {
    ChooseResultDisplay(MenueAnzeigeMittelpunktKreuz, {MenueAnzeigegefundenePixel, MenueAnzeigeMittelpunktPunkt});
}

void TForm1::MenueAnzeigeMittelpunktPunktClick() {
    ChooseResultDisplay(MenueAnzeigeMittelpunktPunkt, {MenueAnzeigegefundenePixel, MenueAnzeigeMittelpunktKreuz});
}

void TForm1::MenueHintergrundClick() { MenueHintergrund->setChecked(!MenueHintergrund->isChecked()); }

void TForm1::Menue1dim_stClick() {
    ChooseDiagrams(Menue1dim_st, Menue1dim, Menue2dim,
                   {Menue1dim_stvt, MenueKoordinaten, MenueKoordinatenv, MenueKoordinatenva});
}

void TForm1::Menue1dim_stvtClick() {
    ChooseDiagrams(Menue1dim_stvt, Menue1dim, Menue2dim,
                   {Menue1dim_st, MenueKoordinaten, MenueKoordinatenv, MenueKoordinatenva});
}

void TForm1::MenueKoordinatenClick() {
    ChooseDiagrams(MenueKoordinaten, Menue2dim, Menue1dim,
                   {Menue1dim_st, Menue1dim_stvt, MenueKoordinatenv, MenueKoordinatenva});
}

void TForm1::MenueKoordinatenvClick() {
    ChooseDiagrams(MenueKoordinatenv, Menue2dim, Menue1dim,
                   {Menue1dim_st, Menue1dim_stvt, MenueKoordinaten, MenueKoordinatenva});
}

void TForm1::MenueKoordinatenvaClick() {
    ChooseDiagrams(MenueKoordinatenva, Menue2dim, Menue1dim,
                   {Menue1dim_st, Menue1dim_stvt, MenueKoordinaten, MenueKoordinatenv});
}
