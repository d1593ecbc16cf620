// The evaluation window's diagram choice and the items of its menus that are not
// the view's: the five levels, kept equal with the main window's menu, "Schließen",
// and the help entries.
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QRadioButton>

#include "core/diagramchoice.h"
#include "evaluation/unit8.h"
#include "measurement/evaluationhost.h"

using motra::core::DiagramLevel;

namespace {

// The five levels in the order of the menus.
constexpr DiagramLevel kLevels[] = {DiagramLevel::St, DiagramLevel::StVt, DiagramLevel::Koordinaten,
                                    DiagramLevel::KoordinatenV, DiagramLevel::KoordinatenVA};

// Qt turns a checkable item's mark over before the click reaches the handler; the
// handlers decide the marks themselves, from the state before the click.
void ConnectLevel(QAction* item, TForm8* form, void (TForm8::*handler)()) {
    QObject::connect(item, &QAction::triggered, form, [item, form, handler](bool checked) {
        item->setChecked(!checked);
        (form->*handler)();
    });
}

}  // namespace

void TForm8::ConnectMenus() {
    ConnectLevel(Menue1dim_st, this, &TForm8::Menue1dim_stClick);
    ConnectLevel(Menue1dim_stvt, this, &TForm8::Menue1dim_stvtClick);
    ConnectLevel(Menue2dimKoordinaten, this, &TForm8::Menue2dimKoordinatenClick);
    ConnectLevel(MenueKoordinatenv, this, &TForm8::MenueKoordinatenvClick);
    ConnectLevel(MenueKoordinatenva, this, &TForm8::MenueKoordinatenvaClick);
    // The submenus' marks only follow the level; a click on them changes nothing.
    for (QMenu* sub : {Menue1dim, Menue2dim})
        connect(sub->menuAction(), &QAction::triggered, this,
                [sub](bool checked) { sub->menuAction()->setChecked(!checked); });
    connect(Beenden1, &QAction::triggered, this, &TForm8::Beenden1Click);
    // Help and about are the main window's; its items do the work.
    connect(MotraHilfe1, &QAction::triggered, this, [this] { host_.HilfeDatei1Click(); });
    connect(Info1, &QAction::triggered, this, [this] { host_.Informationen1Click(); });
}

void TForm8::ApplyLevel(DiagramLevel level) {
    const motra::core::OfferedButtons o = motra::core::ButtonsForLevel(level);
    QRadioButton* const buttons[motra::core::kDiagramButtonCount] = {XY, st, xt, yt, vt, vxt, vyt, at, axt, ayt};
    QFrame* const frames[motra::core::kDiagramFrameCount] = {Bevel1, Bevel2, Bevel3};
    // Only what is shown changes: no button is selected, nothing is redrawn.
    for (int i = 0; i < motra::core::kDiagramButtonCount; ++i) buttons[i]->setVisible(o.button[i]);
    for (int i = 0; i < motra::core::kDiagramFrameCount; ++i) frames[i]->setVisible(o.frame[i]);
}

QAction* TForm8::LevelItem(DiagramLevel level) const {
    switch (level) {
        case DiagramLevel::St: return Menue1dim_st;
        case DiagramLevel::StVt: return Menue1dim_stvt;
        case DiagramLevel::Koordinaten: return Menue2dimKoordinaten;
        case DiagramLevel::KoordinatenV: return MenueKoordinatenv;
        case DiagramLevel::KoordinatenVA: break;
    }
    return MenueKoordinatenva;
}

void TForm8::Menueuebernahme() {
    const DiagramLevel gewaehlt = host_.Diagrammwahl();
    const bool einDimensional = motra::core::IsOneDimensional(gewaehlt);
    Menue1dim->menuAction()->setChecked(einDimensional);
    Menue2dim->menuAction()->setChecked(!einDimensional);
    for (DiagramLevel l : kLevels) LevelItem(l)->setChecked(l == gewaehlt);
    ApplyLevel(gewaehlt);
}

void TForm8::LevelClick(DiagramLevel level) {
    QAction* item = LevelItem(level);
    if (!item->isChecked()) {
        for (DiagramLevel l : kLevels) LevelItem(l)->setChecked(l == level);
        const bool oneDim = motra::core::IsOneDimensional(level);
        Menue1dim->menuAction()->setChecked(oneDim);
        Menue2dim->menuAction()->setChecked(!oneDim);
        ApplyLevel(level);
    }
    // The main window's menu shows the same level; its handler does not call back.
    host_.Diagrammwaehlen(level);
}

void TForm8::Menue1dim_stClick() { LevelClick(DiagramLevel::St); }
void TForm8::Menue1dim_stvtClick() { LevelClick(DiagramLevel::StVt); }
void TForm8::Menue2dimKoordinatenClick() { LevelClick(DiagramLevel::Koordinaten); }
void TForm8::MenueKoordinatenvClick() { LevelClick(DiagramLevel::KoordinatenV); }
void TForm8::MenueKoordinatenvaClick() { LevelClick(DiagramLevel::KoordinatenVA); }

void TForm8::Beenden1Click() { close(); }
