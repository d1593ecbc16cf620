// Opening the evaluation on a long measurement: from the click on "Auswertung" to the
// drawn v-t diagram, for 1,000, 10,000 and 100,000 rows of a ball thrown to the right,
// and 100,000 rows of one thrown to the left (its x-y points arrive with falling x).
// Printed beside it, as the baseline of the same run, the time of filling as many plain
// cells into the same kind of grid as the position table holds (rows x 5), and the
// ratio of the two, so that the figures compare across machines.
//
//     eval_bench [rows ...]    (a negative count throws to the left)
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/windows.h"
#include "evaluation/unit8.h"
#include "findnamed.h"
#include "motraresources.h"
#include "platform/chart.h"
#include "platform/messages.h"
#include "platform/stringgrid.h"
#include "workbench/frameratedit.h"
#include "workbench/unit1.h"

namespace {

using motra::guitest::Find;

// A thrown ball at 25 frames/s in pixels, every 50th frame without the object; to the
// left when `leftwards`.
void Messung(int rows, bool leftwards) {
    motra::TStringGrid* t = Find<motra::TStringGrid>(Form1, "tabelle1");
    t->ClearCells();
    t->SetRowCount(rows + 1);
    t->SetCell(0, 0, QStringLiteral("Zeit /s"));
    t->SetCell(1, 0, QStringLiteral("X1 /Pixel"));
    t->SetCell(2, 0, QStringLiteral("Y1 /Pixel"));
    for (int r = 1; r <= rows; ++r) {
        const double s = (r - 1) / 25.0;
        t->SetCell(0, r, QString::number(s, 'f', 3));
        if (r % 50 == 0) continue;
        const double x = 3.0 * r + std::sin(r * 0.7);
        t->SetCell(1, r, QString::number(leftwards ? 20 - x : 20 + x, 'f', 5));
        t->SetCell(2, r, QString::number(200 - 0.001 * r * r + std::cos(r * 1.3), 'f', 5));
    }
    Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(25);
}

// The evaluation window as its closing leaves it.
void Leeren() {
    Form8->hide();
    for (const char* name : {"Tabelle1", "tabelle1v", "tabelle1a"}) {
        auto* g = Find<motra::TStringGrid>(Form8, name);
        g->ClearCells();
        g->SetRowCount(1);
    }
    Find<motra::Chart>(Form8, "Diagramm")->ClearAll();
    QCoreApplication::processEvents();
}

double Auswertung(int rows, bool leftwards) {
    Messung(rows, leftwards);
    Leeren();
    auto* auswertung = Find<QPushButton>(Form1, "DiagrammBtn");
    auto* vt = Find<QRadioButton>(Form8, "vt");
    auto* diagramm = Find<motra::Chart>(Form8, "Diagramm");
    QElapsedTimer clock;
    clock.start();
    auswertung->click();
    vt->click();
    diagramm->Repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (Form8->Series1->Count() < rows / 2) std::fprintf(stderr, "v-t has only %d points\n", Form8->Series1->Count());
    return ms;
}

double PlainCells(int rows) {
    motra::TStringGrid grid(5);
    grid.resize(309, 200);
    QElapsedTimer clock;
    clock.start();
    grid.SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 5; ++c) grid.SetCell(c, r, QStringLiteral("12.34567"));
    return clock.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    motra::DialogSink sink;
    sink.message = [](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); };
    sink.question = [](const QString&) { return false; };
    motra::SetDialogSink(&sink);
    motra::InitResources();
    motra::CreateForms();
    Form1->show();
    Auswertung(100, false);  // warm up

    std::vector<int> counts{1000, 10000, 100000, -100000};
    if (argc > 1) counts.clear();
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));

    std::printf("%8s %6s %14s %16s %8s %12s\n", "rows", "throw", "Auswertung ms", "plain cells ms", "ratio",
                "us per row");
    for (const int count : counts) {
        const int rows = std::max(1, std::abs(count));
        const bool leftwards = count < 0;
        double best = 1e99;
        double base = 1e99;
        for (int i = 0; i < 3; ++i) {
            best = std::min(best, Auswertung(rows, leftwards));
            base = std::min(base, PlainCells(rows));
        }
        std::printf("%8d %6s %14.1f %16.1f %8.2f %12.1f\n", rows, leftwards ? "left" : "right", best, base, best / base,
                    best * 1000.0 / rows);
    }
    Leeren();
    motra::DestroyForms();
    motra::SetDialogSink(nullptr);
    return 0;
}
