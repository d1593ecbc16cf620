#pragma once
// The main window: the video measurement workbench. It measures into the shared
// measurement, asks the evaluation window to open by signals, and is the evaluation
// window's host (measurement/evaluationhost.h): what the evaluation asks of the
// workbench goes through it.
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "core/calibration.h"
#include "core/filmrules.h"
#include "core/measurement.h"
#include "core/search.h"
#include "measurement/evaluationhost.h"
#include "measurement/messung.h"
#include "platform/framesurface.h"
#include "platform/mediaplayer.h"
#include "workbench/frameratedit.h"
#include "workbench/markerimage.h"
#include "workbench/playerbuttons.h"

class QAction;
class QCheckBox;
class QRadioButton;
class QSpinBox;
class TCanvasImage;
class QLineEdit;
class QFrame;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class TExTrackBar;
class TForm1;

namespace motra {
class TStringGrid;
}
namespace motra::core {
enum class PresetAction;
}

class TForm1 : public QMainWindow, public motra::EvaluationHost {
    Q_OBJECT
public:
    // The window measures into `messung`, which outlives it.
    explicit TForm1(motra::Messung& messung, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- what the workbench's other windows use of the main window
    // The film player: the video window, the manual panel and the overlay step and
    // play it; the program takes its display away at the end.
    motra::MediaPlayer* MediaPlayer1 = nullptr;
    // The holders of the analysed range's start and end frame, which the manual
    // panel and the overlay keep to.
    QScrollBar* ScrollBar2 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    int Bildrate() const override;  // the frame rate as every reader takes it (1 ... 999)
    void Tabelleleeren();           // every cell empty, row count 2 (when manual measurement ends)
    // The manual-exit flag: set only while the manual panel is closing, so that the
    // overlay may close too.
    bool ManuellEnde = false;
    // The video window's mouse: a click gives the awaited calibration point, or picks
    // the colour at Klickpunkt (video window client coordinates); a dragged band sets
    // the search area, and "Suchgebiet" stays disabled while one is armed.
    // The calibration step: the click on the video window awaited.
    motra::core::Eichschritt Eichschritt = motra::core::Eichschritt::Keiner;
    // An automatic calibration runs, so a click on the video window is a point,
    // never a colour pick.
    bool EichungLaeuft = false;
    void clickfarbe();
    motra::core::Bereich Suchbereich;                 // the search area, the whole picture by default
    QPushButton* suchbereicheinschraenken = nullptr;  // "Suchgebiet"; its handler is the search rectangle's
    // The five help buttons, which the help window tells apart by who sent the click.
    QToolButton* BitBtn2 = nullptr;  // help button of "Sucheinstellungen"
    QToolButton* BitBtn3 = nullptr;  // help button of the mode question
    QToolButton* BitBtn4 = nullptr;  // help button of the film control panel
    QToolButton* BitBtn5 = nullptr;  // help button of the colour panel
    QToolButton* BitBtn6 = nullptr;  // help button of the action panel

    // --- the evaluation window's host (measurement/evaluationhost.h)
    QWidget* Hauptfenster() override { return this; }
    motra::core::DiagramLevel Diagrammwahl() const override;
    void Diagrammwaehlen(motra::core::DiagramLevel level) override;
    void Fensterabgeben() override;
    void Fensterzurueckgeben() override;
    void HilfeDatei1Click() override;     // "Motra &Hilfe" (F1): the help pages
    void Informationen1Click() override;  // "&Info": the about box

    // --- what the window tests and benchmarks reach that no control shows: the
    // timer's tick, the held picture, the table rows, the range setters, the
    // handlers the presets and the evaluation call with the menus disabled, and
    // the state behind them.
    void Timer1Timer();
    void Bildnummer();  // the frame counter from the player (also the help picture's maker)
    void Kontextoeffnen();
    void Kontextschliessen();
    uint32_t Pixelfarbe(int x, int y) const;  // through the held picture
    void PixelSetzen(int x, int y, uint32_t colour);
    void Filmerscheine();
    void Leerbildpruefung(bool mitPiep);    // blank-picture check
    void Buttonfacepruefung(bool mitPiep);  // button-face check
    void Tabellenvorbereiten();
    void Zeileinsmemo1(int px, int py);
    void Startbildsetzen(int S);  // writes S everywhere it is held and shown
    void Endbildsetzen(int E);    // writes E likewise
    void MenueAnzeigegefundenePixelClick();
    void MenueAnzeigeMittelpunktPunktClick();
    void MenueHintergrundClick();
    void Menue1dim_stvtClick();
    void MenueKoordinatenClick();
    // Applies one presets word exactly as given; any other word does nothing.
    void einstellungenuebernehmen(const QString& word);
    void Farbanzeige1();  // draws the colour display from Suchfarbe1 and sets the colour-picked flag
    // The colour-picked flag: set by the first colour picked or typed and never
    // cleared; the film analysis refuses to start without it.
    bool FarbeGewaehlt = false;
    void SetGefunden(bool found);
    bool KontextOffen = false;
    uint32_t Suchfarbe1 = 0;
    uint32_t Klickfarbe1 = 0;
    int StartmarkerGriff = -1;
    int Leistenbreite = 0;
    bool AbspielLaeuft = false;  // a stretch playback is under way

signals:
    // Closing the main window ends the program.
    void Closed();
    // The evaluation window is to open on the measurement: from "Auswertung".
    void Auswertunggewuenscht(motra::Auswertungsquelle quelle);
    // The evaluation window is to open a data table; `von` is the window the user
    // chose it in, which comes back to the front when the dialog closes.
    void Datentabellegewuenscht(QWidget* von);
    // The main window came back from the taskbar.
    void Wiederhergestellt();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The measurement the windows share: the table's rows (shown by tabelle1), the
    // calibration, the table level, the evaluation source, the picture sizes.
    motra::Messung& messung_;

    // --- start-up and closing
    void FormCreate();
    void AppMaximize();  // back from the taskbar: an open evaluation window comes to the front
    void MenueBeenden1Click();

    // --- film loading and frame access
    void Film_LadenClick();
    void MenueFilmladen1Click();
    bool Videoabmessungen();
    void Videooeffnen();
    void AutomatischBtnClick();
    QImage Bildkopie() const;  // the picture (0, 0, Videobreite, Videohoehe)
    void MediaPlayer1Notify();

    // --- measurement table
    void Tabellenkopfschreiben();  // the header rule
    void tabelle1KeyPress(QChar& key);
    void tabelle1Click() {}

    // --- film control panel
    void starteinschraenken(int left);
    void endeeinschraenken(int left);
    void MarkerDragOver(TMarkerImage* marker, QPoint globalPos);
    void Image2EndDrag();
    void Image3EndDrag();
    void SpeedButton3MouseDown();
    void SpeedButton4MouseDown();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void FilmtrackbarChange();
    void BitBtn1Click();
    void SpinEdit1KeyPress(QChar key);
    void SpinEdit1Change();
    void SpeedButton2Click();
    void SpeedButton1Click();

    // --- the evaluation (unit1_auswertung.cpp): "Auswertung" asks the evaluation window
    // to open on the measurement (Auswertunggewuenscht).
    void DiagrammBtnClick();
    // "Datentabelle öffnen" (unit1_import.cpp): marks the table as opened from here,
    // then lets the evaluation window read it (Datentabellegewuenscht).
    void DatentabelleoeffnenClick();
    void ConnectDatentabelle();

    // --- manual measurement (unit1_manuell.cpp): the overlay, the panel, the film on them
    void ManuellBtnClick();

    // --- state of the workbench's windows (the measurement itself is messung_'s)
    QString Filmname;
    bool FilmVerringert = false;  // a 720 x 576 film, analysed at 360 x 288
    motra::FrameSurface* Videokontext = nullptr;
    int EndmarkerGriff = -1;
    bool AbspielStopp = false;

    // --- controls
    QLabel* Image1 = nullptr;
    QPushButton* Film_Laden = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Label10 = nullptr;
    TPlayerButtons* MediaPlayerButtons = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    TExTrackBar* Filmtrackbar = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* Label1 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QFrame* Bereichsleiste = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QLabel* Label9 = nullptr;
    TMarkerImage* Image2 = nullptr;
    TMarkerImage* Image3 = nullptr;
    TFrameRateEdit* SpinEdit1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* ManuellBtn = nullptr;
    QPushButton* AutomatischBtn = nullptr;
    QFrame* Panel7 = nullptr;
    QFrame* Panel5 = nullptr;
    QGroupBox* Sucheinst = nullptr;
    QFrame* Panel10 = nullptr;
    QPushButton* EichenBtn = nullptr;
    QPushButton* FilmAnalyseBtn = nullptr;
    QPushButton* DiagrammBtn = nullptr;
    motra::TStringGrid* tabelle1 = nullptr;  // shows and edits the measurement's rows
    QPlainTextEdit* Memo1 = nullptr;
    QTimer* Timer1 = nullptr;

    QMenu* MenueDatei = nullptr;
    QMenu* MenueAnalyse = nullptr;
    QMenu* MenueAnzeige = nullptr;
    QMenu* MenueAuswertung = nullptr;
    QMenu* MenueHilfe = nullptr;
    QMenu* MenueSuchgebiete = nullptr;
    QAction* MenueFilmladen1 = nullptr;
    QAction* Datentabelleoeffnen = nullptr;
    QAction* MenueBeenden1 = nullptr;
    QAction* MenueAnzeigeSuchgebieteAbweichung = nullptr;
    QAction* MenueAnzeigeSuchgebieteObjektg = nullptr;
    QAction* MenueHilfeMotra = nullptr;
    QAction* MenueInfo = nullptr;

    // --- settings menus and presets (unit1_settings.cpp, unit1_presets.cpp)
    // Result display under "&Anzeige " / "&Suchergebnisanzeige": exactly one of
    // the three is ticked. "&Hintergrund": the result picture starts as a copy
    // of the video frame. Diagram choice under "&Auswertung ": exactly one of the
    // five items is ticked, and with it its submenu "&1-dimensional" or
    // "&2-dimensional" (the submenu's mark is its menuAction()'s).
    void MenueAnzeigeMittelpunktKreuzClick();
    void Menue1dim_stClick();
    void MenueKoordinatenvClick();
    void MenueKoordinatenvaClick();
    // Applies the command-line words, then the presets file in the current
    // directory; once, from FormCreate.
    void programmparameter();
    QMenu* MenueSuchergebnisanzeige = nullptr;
    QAction* MenueAnzeigegefundenePixel = nullptr;
    QAction* MenueAnzeigeMittelpunktKreuz = nullptr;
    QAction* MenueAnzeigeMittelpunktPunkt = nullptr;
    QAction* MenueHintergrund = nullptr;
    QMenu* Menue1dim = nullptr;
    QAction* Menue1dim_st = nullptr;
    QAction* Menue1dim_stvt = nullptr;
    QMenu* Menue2dim = nullptr;
    QAction* MenueKoordinaten = nullptr;
    QAction* MenueKoordinatenv = nullptr;
    QAction* MenueKoordinatenva = nullptr;
    // --- help and about (unit1_help.cpp)
    // The five help buttons' OnClick: the help window with Sender's text.
    void Help(QObject* Sender);

    // --- object colour, still-frame analysis and film analysis
    //     (unit1_colour.cpp, unit1_analysis.cpp)
    void BuildColourPanel();
    void BuildSearchSettings();
    void BuildAnalyseMenu();
    void Edit1KeyUp(QLineEdit* sender);
    void MenueStarteinstellungenClick();
    void MenueProfieinstellungenClick();
    void AnalyseBtnClick();
    void FilmAnalyseBtnClick();
    void AbbrechenBtnClick();
    void EinfacheSuche1();
    void Analyse1();
    void gezieltesuche1();
    void Farbuebernahme1();
    void MittelpunktZeichnen(const QString& objekt);
    void GenauenMittelpunktzeichnen(const QString& objekt);
    void RadioGroup2Click();
    void CheckBox10Click();
    void CheckBox11Click() {}
    void MenueSuchgeschwindigkeitClick();
    void MenueAnzeigeSuchgebieteAbweichungClick();
    void MenueAnzeigeSuchgebieteObjektgClick();
    motra::core::Suchstrategie Strategie() const;  // RadioGroup2's item
    bool AnalyseLaeuft() const { return analyseLaeuft_; }

    uint8_t Toleranz1 = 40;
    motra::core::Point Mittelpunkt1;
    motra::core::Point GenauerMittelpunkt1;

    QGroupBox* Objektfarbe = nullptr;
    TCanvasImage* Image4 = nullptr;  // swatch and bars
    TCanvasImage* Image5 = nullptr;  // the beginner layout's colour bar
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QLabel* LabelFarbToleranz = nullptr;
    QSpinBox* FarbToleranz = nullptr;
    QPushButton* AnalyseBtn = nullptr;
    QPushButton* AbbrechenBtn = nullptr;
    QLabel* Panel5Caption = nullptr;
    QLabel* Panel5Objekt = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton* RadioGroup2Einfach = nullptr;
    QRadioButton* RadioGroup2Vorherbest = nullptr;
    QLabel* Label15 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QFrame* Panel9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QLabel* Label16 = nullptr;
    QSpinBox* Zweit_Toleranz = nullptr;
    QLabel* Label17 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QScrollBar* ScrollBarBremse = nullptr;
    QAction* MenueStarteinstellungen = nullptr;
    QAction* MenueProfieinstellungen = nullptr;
    QAction* MenueSuchgeschwindigkeit = nullptr;

    // The size label under the film control panel: the text, shown whole.
    void Groessenbeschriftung(const QString& text);

    // True while the found indicator reads "nicht erkannt".
    bool NichtGefunden() const { return nichtGefunden_; }

    // --- search rectangle and calibration (unit1_searchrect.cpp, unit1_calibration.cpp)
    void suchbereicheinschraenkenClick();  // "Suchgebiet": the question, then the video window is armed
    void EichenBtnClick();                 // "Kalibrierung": two clicks, a length, maybe a new origin

private:
    bool Eichklickabwarten(motra::core::Eichschritt schritt, int cursorSlot, int& punktX);

    void BuildMenus();
    void BuildSettingsMenus();
    void PresetAnwenden(motra::core::PresetAction action);  // one presets word's action
    void BuildFilmPanel();
    void BuildSidePanels();
    void BuildHelp();
    void PlaceMarkersForRange();
    void Einzelbildschritt(int delta);
    // Seeks the player to `frame` for the film control panel. A frame the player
    // cannot show leaves the one on view and puts the position bar back to it (false):
    // the step does nothing.
    bool Bildzeigen(int frame);
    void ResetToNoFilm();
    int FilmLength() const;

    bool nichtGefunden_ = false;

    // The film analysis and its helpers (unit1_analysis.cpp).
    motra::core::Bildansicht Videobild() const;
    // The full search for colour 1 over the search area of the picture; with "found
    // pixels" switched on, each pixel found is marked red in the result window.
    motra::core::Begrenzung VollsucheFarbe1(const motra::core::Bildansicht& bild) const;
    // The video window at the analysed size (a tall film at full size near the top of
    // the screen) while an analysis or a calibration runs, and back afterwards. A
    // picture that does not fit the screen is shown scaled in both the video and the
    // result window, one size for both (Laufbildgroesse); positions stay in picture
    // pixels.
    void VideofensterAnalysegroesse();
    void VideofensterNormalgroesse();
    void ErgebnisfensterVorbereiten();
    motra::core::Bereich Bildschirmflaeche() const;     // the screen's available area, by its edges
    motra::core::Size Videofenstergroesse() const;      // outside a run, fitted to the screen
    motra::core::Point VideofensterEckeImLauf() const;  // its corner during a run
    motra::core::Size Laufbildgroesse() const;          // the picture's size during a run
    // "Abbrechen" and the found indicator shown for a run, placed where no run window
    // covers them; and hidden again on the colour panel afterwards.
    void LaufanzeigenZeigen();
    void LaufanzeigenVerbergen();
    std::pair<QRect, QRect> laufanzeigenOrt_;  // their places on the colour panel
    void Fundanzeige(bool gefunden);
    void Bedienungsperre(bool gesperrt);
    void Bremse();
    bool AbbruchVerlangt() const;
    // Shows frame f of a run, with the blank-picture check where the strategy makes
    // one. False when the player cannot show it (or not again after repainting a
    // blank picture): the run then ends there and the frame gets no row, so a run
    // never goes on on a wrong frame. The run's end tells the user.
    [[nodiscard]] bool Laufbildzeigen(int f, bool leerbildpruefung);
    int nichtGezeigtesBild_ = -1;  // the frame a run could not show, or -1
    void DrawCentreMark(motra::core::Point c, uint32_t resultColour);
    bool analyseLaeuft_ = false;
    void Anzeigenzeichnen(bool an);  // lets the table, video and result windows redraw, or not
    QElapsedTimer anzeigeTakt_;      // since they last redrew during a run
    static constexpr int kAnzeigeTaktMs = 40;
    // The colour panel's height in the two layouts: the action panel sits 5 below it.
    static constexpr int kPanel7HoeheProfi = 180;
    static constexpr int kPanel7HoeheStart = 108;
};
