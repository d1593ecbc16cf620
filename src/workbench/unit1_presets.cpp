// The presets: the words of the command line and of the presets file, applied
// once at start-up as if the matching menu items had been clicked.
#include <QPlainTextEdit>

#include "core/presets.h"
#include "platform/commandline.h"
#include "workbench/unit1.h"

namespace core = motra::core;

void TForm1::programmparameter() {
    for (const QString& argument : motra::CommandLineWords())
        PresetAnwenden(core::PresetWordAction(core::LowerLettersAtoZ(argument.toStdString())));
    // The file is read a line at a time rather than loaded whole into the memo,
    // so that a huge file cannot exhaust the memory; each line is compared as
    // written, byte for byte. The memo is left empty, as the export expects it.
    Memo1->clear();
    core::ForEachPresetFileLine(core::kPresetsFileName,
                                [this](const std::string& line) { PresetAnwenden(core::PresetWordAction(line)); });
    Memo1->clear();
}

void TForm1::einstellungenuebernehmen(const QString& word) {
    PresetAnwenden(core::PresetWordAction(word.toStdString()));
}

void TForm1::PresetAnwenden(core::PresetAction action) {
    using A = core::PresetAction;
    if (const auto level = core::PresetTableLevel(action)) {
        messung_.Tabellenstufe = *level;
        return;
    }
    if (const auto level = core::PresetDiagramLevel(action)) {
        Diagrammwaehlen(*level);
        return;
    }
    switch (action) {
        case A::Cross: MenueAnzeigeMittelpunktKreuzClick(); break;
        case A::Dot: MenueAnzeigeMittelpunktPunktClick(); break;
        case A::Background: MenueHintergrundClick(); break;
        case A::Beginner: MenueStarteinstellungenClick(); break;
        case A::Expert: MenueProfieinstellungenClick(); break;
        case A::Deviation: MenueAnzeigeSuchgebieteAbweichungClick(); break;
        case A::ObjectSize: MenueAnzeigeSuchgebieteObjektgClick(); break;
        case A::None:
        case A::DiagramS:
        case A::DiagramSV:
        case A::Coordinates:
        case A::CoordinatesV:
        case A::CoordinatesVA:
        case A::TableLevel2:
        case A::TableLevel1:
        case A::TableLevel0: break;
    }
}
