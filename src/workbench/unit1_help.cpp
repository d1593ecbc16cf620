// The main window: the help buttons of its panels and the "&Hilfe" menu.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QToolButton>

#include "platform/helppage.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit10.h"
#include "workbench/unit9.h"

// The mode question's and the film control panel's buttons are made with their
// panels. The other three sit where their panels leave room: below the search
// settings, in the colour panel's top right corner and at the end of the action
// panel.
void TForm1::BuildHelp() {
    BitBtn2 = motra::Hilfeknopf(Sucheinst, QPoint(Sucheinst->width() - 33, Sucheinst->height() - 33));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn5 = motra::Hilfeknopf(Panel7, QPoint(Panel7->width() - 33, 6));
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    // The action panel's three buttons fill its width: it grows by the button.
    Panel10->resize(Panel10->width() + 30, Panel10->height());
    BitBtn6 = motra::Hilfeknopf(Panel10, QPoint(Panel10->width() - 29, 4));
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    for (QToolButton* b : {BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6})
        connect(b, &QToolButton::clicked, this, [this, b] { Help(b); });

    connect(MenueHilfeMotra, &QAction::triggered, this, &TForm1::HilfeDatei1Click);
    connect(MenueInfo, &QAction::triggered, this, &TForm1::Informationen1Click);
}

void TForm1::Help(QObject* Sender) {
    if (!Form10) return;
    Form10->Memosanaus(Sender);
    Form10->show();
    Form10->raise();
}

void TForm1::HilfeDatei1Click() { motra::HilfeseiteOeffnen(); }

void TForm1::Informationen1Click() {
    if (Form9) Form9->Zeigen();
}
