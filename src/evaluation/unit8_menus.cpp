// The evaluation window's diagram choice and the items of its menus that are not
// the view's: the five levels, kept equal with the main window's menu, "Schließen",
// and the help entries.
#include <QAction>
#include <QMenu>
#include <QRadioButton>

#include "core/diagramchoice.h"
#include "evaluation/unit8.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"

using motra::core::DiagramLevel;

namespace {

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
    connect(MotraHilfe1, &QAction::triggered, this, [] {
        if (Form1) Form1->HilfeDatei1Click();
    });
    connect(Info1, &QAction::triggered, this, [] {
        if (Form1) Form1->Informationen1Click();
    });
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
    if (!Form1) return;
    Menue1dim->menuAction()->setChecked(Form1->Menue1dim->menuAction()->isChecked());
    const struct {
        DiagramLevel level;
        QAction* mainItem;
    } levels[] = {
        {DiagramLevel::St, Form1->Menue1dim_st},
        {DiagramLevel::StVt, Form1->Menue1dim_stvt},
        {DiagramLevel::Koordinaten, Form1->MenueKoordinaten},
        {DiagramLevel::KoordinatenV, Form1->MenueKoordinatenv},
        {DiagramLevel::KoordinatenVA, Form1->MenueKoordinatenva},
    };
    for (const auto& l : levels) {
        if (l.level == DiagramLevel::Koordinaten)
            Menue2dim->menuAction()->setChecked(Form1->Menue2dim->menuAction()->isChecked());
        const bool ticked = l.mainItem->isChecked();
        LevelItem(l.level)->setChecked(ticked);
        if (ticked) ApplyLevel(l.level);
    }
}

void TForm8::LevelClick(DiagramLevel level, void (TForm1::*mainHandler)()) {
    QAction* item = LevelItem(level);
    if (!item->isChecked()) {
        for (DiagramLevel l : {DiagramLevel::St, DiagramLevel::StVt, DiagramLevel::Koordinaten,
                               DiagramLevel::KoordinatenV, DiagramLevel::KoordinatenVA})
            LevelItem(l)->setChecked(l == level);
        const bool oneDim = motra::core::IsOneDimensional(level);
        Menue1dim->menuAction()->setChecked(oneDim);
        Menue2dim->menuAction()->setChecked(!oneDim);
        ApplyLevel(level);
    }
    // The main window's menu shows the same level; its handler does not call back.
    if (Form1) (Form1->*mainHandler)();
}

void TForm8::Menue1dim_stClick() { LevelClick(DiagramLevel::St, &TForm1::Menue1dim_stClick); }
void TForm8::Menue1dim_stvtClick() { LevelClick(DiagramLevel::StVt, &TForm1::Menue1dim_stvtClick); }
void TForm8::Menue2dimKoordinatenClick() { LevelClick(DiagramLevel::Koordinaten, &TForm1::MenueKoordinatenClick); }
void TForm8::MenueKoordinatenvClick() { LevelClick(DiagramLevel::KoordinatenV, &TForm1::MenueKoordinatenvClick); }
void TForm8::MenueKoordinatenvaClick() { LevelClick(DiagramLevel::KoordinatenVA, &TForm1::MenueKoordinatenvaClick); }

void TForm8::Beenden1Click() { close(); }
