#pragma once
// The evaluation window "Auswertung": the derived tables of positions, velocities and
// accelerations, the diagrams over time with their joining or trend line, the
// phase-space plots, and (in files of their own) the diagram choice, export, import
// and closing. Created once at start-up and only shown and hidden.
//
// It reads the shared measurement (measurement/messung.h: the table, the calibration,
// the table level, the evaluation source) and asks its host, the main window, for the
// rest (measurement/evaluationhost.h); it knows no window of the workbench. The
// workbench asks it to open through Oeffnen, ManuellOeffnen and
// DatentabelleoeffnenClick, which the program connects to the workbench's signals.
//
// Who builds what, so that the parts fit:
// - unit8.cpp            the layout (every control and menu item below), creation,
//                        the opening, the paint rule, the window's beeps, the grids'
//                        key handlers.
// - unit8_tables.cpp     Tabelle1fuellen (the derived tables, rules in core/derived.h).
// - unit8_diagrams.cpp   RadioClick, xyDiagr1, refresh, the point hint, the trend line.
// - unit8_phase.cpp      the phase-space view.
// - unit8_menus.cpp, unit8_export.cpp, unit8_import.cpp, unit8_close.cpp: the diagram
//   choice and its menu items' handlers (Menueuebernahme, the five level handlers,
//   Beenden1Click), the export (SpeedButton1Click, Speichern1), the import
//   (Datentabelleoeffnen1) and the closing. The menu items and the export panel's
//   controls are created in unit8.cpp; their handlers are connected in those files.
#include <QChar>
#include <QMainWindow>
#include <array>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace motra {
class Chart;
class ChartSeries;
class EvaluationHost;
class Messung;
class TStringGrid;
enum class Auswertungsquelle;
}  // namespace motra

namespace motra::core {
class TextTable;
enum class DiagramLevel;
enum class Einheit;
enum class Phasendiagramm;
enum class Quelltabelle;
}  // namespace motra::core

class TForm8 : public QMainWindow {
    Q_OBJECT
public:
    // The window reads `messung` (and writes an opened data table into it) and asks
    // `host` for the rest; both outlive it.
    explicit TForm8(motra::Messung& messung, motra::EvaluationHost& host, QWidget* parent = nullptr);

    // Room for a value's text in a 64-pixel cell of the derived tables (the cell's
    // margins and grid line taken off).
    static constexpr int kZellenbreite = 56;

    // --- what the program connects to the workbench's requests
    // Opens on the measurement: from the main window's "Auswertung" (source
    // Auswertungsknopf) or for a data table just read (Datentabelle). Too few rows are
    // refused with a message; otherwise the tables are filled, the x-y plot drawn,
    // the diagram choice taken over, and the window replaces the video and result
    // windows.
    void Oeffnen(motra::Auswertungsquelle quelle);
    // Opens for the manual panel, which has checked the rows and set the source.
    void ManuellOeffnen();
    // The main window came back from the taskbar: an open evaluation comes to the front.
    void Hervorholen();
    // "Datentabelle öffnen": reads a data table into the measurement's table and
    // evaluates it; a file that cannot be used changes nothing. Sender is the window
    // it was opened from (the main window, or this one when null), which comes back
    // to the front when the dialog closes.
    void DatentabelleoeffnenClick(QWidget* Sender = nullptr);

    // --- what the window tests set and read that no control shows
    // Where "zu Excel" writes its workbooks ("Motra" in the documents folder).
    QString Arbeitsmappenordner;
    motra::ChartSeries* Series1 = nullptr;  // points, red crosses: the time diagrams
    motra::ChartSeries* Series3 = nullptr;  // points, red circles: x-y and phase space
    motra::ChartSeries* Series5 = nullptr;  // line: joining line and trend line

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;  // the tables fill the room below the chart
    void closeEvent(QCloseEvent* e) override;    // runs FormClose, then hides

private:
    // What a cell or a header section takes beside its text (a 64-pixel cell holds 56).
    static constexpr int kZellenrand = 64 - kZellenbreite;

    // --- creation, opening and painting
    void FormCreate();
    // Enables the acceleration diagrams from four measured rows on and applies the
    // table level to the grids; runs whenever the window is painted.
    void FormPaint();

    // --- derived tables
    void Tabelle1fuellen();

    // --- diagrams
    void RadioClick(QObject* Sender);  // every diagram button, when it becomes selected
    void xyDiagr1();                   // draws the x-y plot and selects XY
    void refresh();                    // redraws the diagram of the selected button
    void DiagrammDblClick();
    void DiagrammClickSeries(motra::ChartSeries* Series, int ValueIndex);
    void SpeedButton2Click();  // "Exit"
    void FormMouseDown();
    void FormKeyPress(QChar Key);
    void MenuFarbe1Click() {}  // changes nothing; the entry keeps its check mark

    // --- trend line
    void Trendlinie1(motra::TStringGrid* Tabelle, int Spalte);
    void TrendlinieClick();
    void SpinEdit1Change();

    // --- phase space
    void Phasenraum1Click();
    void Normalraum1Click();
    void Radioclick2(QObject* Sender);
    void xvxPhase1();

    // --- grid keys: the number filter, and a redraw after every released key
    void Tabelle1KeyPress(QChar& Key);  // the cells' filter, motra::Nurzahlen
    void Tabelle2KeyUp() { refresh(); }

    // The cell texts of a grid, for the rules in core.
    static motra::core::TextTable Texte(const motra::TStringGrid* grid);

    // --- diagram choice: taken over from the main window at every opening (unit8_menus.cpp)
    void Menueuebernahme();

    // --- diagram choice, export, import and closing (unit8_menus.cpp, unit8_export.cpp,
    // unit8_import.cpp, unit8_close.cpp)
    // The five level items: each ticks its level and offers its buttons, then passes
    // the level to the main window's menu.
    void Menue1dim_stClick();
    void Menue1dim_stvtClick();
    void Menue2dimKoordinatenClick();
    void MenueKoordinatenvClick();
    void MenueKoordinatenvaClick();
    void Beenden1Click();  // "Sch&ließen"
    // "&Export" and "&Speichern": text or CSV to the clipboard and on request to a file,
    // or the tables into a new workbook.
    void SpeedButton1Click();
    void ExcelSpeichern();
    void SaveDialog1Close();  // the save dialog closed: this window comes to the front
    // The export text of the position table as it stands: tab format or CSV.
    QByteArray Exporttext(bool csv) const;
    // Empties the window and shows the windows of the mode the user was working in.
    void FormClose();

    // --- controls (names of the layout)
    QGroupBox* GroupBox1 = nullptr;  // "Diagramme"
    QFrame* Panel3 = nullptr;
    QFrame* Bevel1 = nullptr;  // positions
    QFrame* Bevel2 = nullptr;  // velocities
    QFrame* Bevel3 = nullptr;  // accelerations
    QRadioButton* XY = nullptr;
    QRadioButton* st = nullptr;
    QRadioButton* xt = nullptr;
    QRadioButton* yt = nullptr;
    QRadioButton* vt = nullptr;
    QRadioButton* vxt = nullptr;
    QRadioButton* vyt = nullptr;
    QRadioButton* at = nullptr;
    QRadioButton* axt = nullptr;
    QRadioButton* ayt = nullptr;
    QButtonGroup* Diagrammknoepfe = nullptr;  // the ten, exclusive; none selected at start

    QGroupBox* GroupBox2 = nullptr;  // "Phasenraum", in GroupBox1's place
    QRadioButton* rv = nullptr;      // always disabled
    QRadioButton* xvx = nullptr;
    QRadioButton* yvy = nullptr;
    QRadioButton* va = nullptr;
    QRadioButton* vxax = nullptr;
    QRadioButton* vyay = nullptr;
    QButtonGroup* Phasenknoepfe = nullptr;

    QFrame* Panel2 = nullptr;  // the trend line's switch and strength
    QPushButton* Trendlinie = nullptr;
    QLabel* Label1 = nullptr;       // "Glättung:"
    QLabel* Label2 = nullptr;       // "Stärke der"
    QSpinBox* SpinEdit1 = nullptr;  // strength 1 ... 9 in steps of 2, not typed

    QFrame* Panel1 = nullptr;              // export
    QToolButton* SpeedButton1 = nullptr;   // "&Export"
    QRadioButton* RadioButton3 = nullptr;  // "zu Excel"
    QRadioButton* RadioButton1 = nullptr;  // "Text-Format"
    QRadioButton* RadioButton2 = nullptr;  // "Daten (*.csv)"
    QToolButton* SpeedButton2 = nullptr;   // "Exit"

    motra::Chart* Diagramm = nullptr;
    QLabel* Label3 = nullptr;  // " bitte warten...", on the chart, hidden

    QScrollArea* ScrollBox1 = nullptr;
    QWidget* ScrollBox1Inhalt = nullptr;      // what the box scrolls: the three grids
    motra::TStringGrid* Tabelle1 = nullptr;   // positions and distance
    motra::TStringGrid* tabelle1v = nullptr;  // velocities
    motra::TStringGrid* tabelle1a = nullptr;  // accelerations

    // Menu MainMenu1.
    QMenu* MenueDatei = nullptr;  // "Datei"
    QAction* Datentabelleoeffnen1 = nullptr;
    QAction* Speichern1 = nullptr;  // Ctrl+S
    QAction* Beenden1 = nullptr;    // "Sch&ließen", Ctrl+Q
    QMenu* Anzeige = nullptr;       // "&Ansicht"
    QAction* Phasenraum1 = nullptr;
    QAction* Normalraum1 = nullptr;
    QMenu* Menue1dim = nullptr;
    QAction* Menue1dim_st = nullptr;
    QAction* Menue1dim_stvt = nullptr;
    QMenu* Menue2dim = nullptr;
    QAction* Menue2dimKoordinaten = nullptr;
    QAction* MenueKoordinatenv = nullptr;
    QAction* MenueKoordinatenva = nullptr;
    QAction* MenuFarbe1 = nullptr;
    QMenu* MenueHilfe = nullptr;     // "&Hilfe"
    QAction* MotraHilfe1 = nullptr;  // F1
    QAction* Info1 = nullptr;

    motra::Messung& messung_;      // the measurement the windows share
    motra::EvaluationHost& host_;  // the main window, as far as the evaluation asks it
    // unit8_menus.cpp, unit8_export.cpp, unit8_import.cpp: connecting their handlers.
    void ConnectMenus();
    void ConnectExport();
    void ConnectImport();
    void ApplyLevel(motra::core::DiagramLevel level);
    QAction* LevelItem(motra::core::DiagramLevel level) const;
    void LevelClick(motra::core::DiagramLevel level);
    void BuildDiagramButtons();
    void BuildPhaseButtons();
    void BuildSidePanels();
    void BuildChart();
    void BuildTables();
    void BuildMenus();
    // A derived grid at `left`, its headers written by `kopf`: each column as wide as the
    // layout's width `entwurf` of it, or as its header needs in either unit if more.
    using Kopfschreiber = void (*)(motra::core::TextTable&, motra::core::Einheit);
    motra::TStringGrid* MakeGrid(int left, Kopfschreiber kopf, const std::array<int, 5>& entwurf);
    void ApplyStepRule();
    void ClearPointSeries();
    bool Meterachsen() const;  // diagram titles in metres (the position table's x header)
    motra::TStringGrid* Quelle(motra::core::Quelltabelle tabelle) const;
    void PlotPhase(motra::core::Phasendiagramm diagramm);
};
