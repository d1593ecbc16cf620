// The main window's settings menus: result display, background and diagram choice.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "app/windows.h"
#include "evaluation/unit8.h"
#include "guitestsupport.h"
#include "workbench/unit1.h"

using namespace motra::guitest;

namespace {

// The items by short names, so that the tables below stay readable.
QAction* Item(const QString& name) {
    // Built anew on each call because init() replaces the workbench before each test, and a table
    // kept between calls could hold pointers into an earlier one. "1dim" and "2dim" are submenus;
    // their entry in the parent menu, which carries the tick, is the menuAction().
    const QHash<QString, QAction*> items{
        {QStringLiteral("pixel"), Find<QAction>(Form1, "MenueAnzeigegefundenePixel")},
        {QStringLiteral("kreuz"), Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz")},
        {QStringLiteral("punkt"), Find<QAction>(Form1, "MenueAnzeigeMittelpunktPunkt")},
        {QStringLiteral("hintergrund"), Find<QAction>(Form1, "MenueHintergrund")},
        {QStringLiteral("1dim"), Find<QMenu>(Form1, "Menue1dim")->menuAction()},
        {QStringLiteral("st"), Find<QAction>(Form1, "Menue1dim_st")},
        {QStringLiteral("stvt"), Find<QAction>(Form1, "Menue1dim_stvt")},
        {QStringLiteral("2dim"), Find<QMenu>(Form1, "Menue2dim")->menuAction()},
        {QStringLiteral("k"), Find<QAction>(Form1, "MenueKoordinaten")},
        {QStringLiteral("kv"), Find<QAction>(Form1, "MenueKoordinatenv")},
        {QStringLiteral("kva"), Find<QAction>(Form1, "MenueKoordinatenva")},
    };
    // An unknown name gives a null pointer. Click() checks for that but Ticked() does not, so the
    // two name lists below may hold only keys of this table.
    return items.value(name);
}

// "hintergrund" is left out because its tick is independent of these three.
const QStringList kResultItems{QStringLiteral("pixel"), QStringLiteral("kreuz"), QStringLiteral("punkt")};
// Each submenu entry stands before its own items, so a result reads like the expected text of the
// tables: "1dim st", "2dim kva".
const QStringList kDiagramItems{QStringLiteral("1dim"), QStringLiteral("st"), QStringLiteral("stvt"),
                                QStringLiteral("2dim"), QStringLiteral("k"),  QStringLiteral("kv"),
                                QStringLiteral("kva")};

// The result follows the order of `names`, not the order of clicking, so expected lists must be
// written in the order of the constants above.
QStringList Ticked(const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        if (Item(n)->isChecked()) out << n;
    return out;
}

// The row of an item in the open menu as drawn, ticked or not.
QImage ItemRow(QMenu* menu, QAction* item, bool ticked) {
    // The item keeps this state after the return; a caller that needs the old one has to restore
    // it. setChecked() does not emit triggered, so this is no click.
    item->setChecked(ticked);
    // The whole menu is drawn and the row cut out afterwards, since actionGeometry() is in the
    // menu's coordinates. RGB32 makes each pixel opaque, so it can be compared with a qRgb()
    // value.
    const QImage bild = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return bild.copy(menu->actionGeometry(item));
}

// The box round the pixels that satisfy `test`; empty when there is none.
QRect BoxOf(const QImage& a, const std::function<bool(int x, int y)>& test) {
    // Starts as a null rectangle, which the union ignores, so the first hit becomes the box. Hits
    // at (2, 3) and (5, 4) give the box at (2, 3) with size 4x2.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (test(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Splits a table's cell into item names; an empty text gives an empty list.
QStringList Words(const char* text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

}  // namespace

// All tests share one film but each has its own workbench. As init() also runs before every data
// row, a row starts from the form's initial ticks and never from those its predecessor left.
class TestSettingsMenus : public QObject {
    Q_OBJECT
    QTemporaryDir filmDir;  // outlives the workbench of each test
    std::unique_ptr<Workbench> wb;
    QString film;

    // Loads a film and chooses automatic analysis, which enables the menus.
    void EnableMenus() {
        // A failed check in this helper or in Click() leaves only the helper: the test is marked
        // as failed, but its body runs on.
        LoadFilm(*wb, film);
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        QVERIFY(Find<QMenu>(Form1, "MenueAnzeige")->menuAction()->isEnabled());
        QVERIFY(Find<QMenu>(Form1, "MenueAuswertung")->menuAction()->isEnabled());
    }

    // Clicks the named items in turn, as a user does in the menu.
    void Click(const QStringList& names) {
        for (const QString& n : names) {
            QAction* a = Item(n);
            // trigger() is a call from code, so the enabled state is checked here to keep to what
            // a user could click. The null test must come first.
            QVERIFY2(a && a->isEnabled(), qPrintable(n));
            // For a checkable item trigger() turns the tick over before it emits triggered, unless
            // the item is the ticked one of an exclusive group. The rows that click an item twice
            // make sure that it stays ticked all the same.
            a->trigger();
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(filmDir.isValid());
        // Made once and kept in filmDir, because the directory of a workbench would not serve the
        // tests after it.
        film = MakeFilm(filmDir.path(), QStringLiteral("film.avi"), SmallFilmSpec(3));
        QVERIFY(!film.isEmpty());
    }
    void init() {
        // The old workbench must be gone before the new one is built; the assignment alone would
        // construct the second while the first still lives.
        wb.reset();
        wb = std::make_unique<Workbench>();
    }
    void cleanupTestCase() { wb.reset(); }

    // Does not call EnableMenus(), since it checks the state the form starts in, the disabled
    // menus included.
    void captionsOrderAndFormState() {
        auto* menueSuchergebnisanzeige = Find<QMenu>(Form1, "MenueSuchergebnisanzeige");
        QCOMPARE(menueSuchergebnisanzeige->title(), QStringLiteral("&Suchergebnisanzeige"));
        const QList<QAction*> anzeige = Find<QMenu>(Form1, "MenueAnzeige")->actions();
        // Ends the test on a wrong size before the indexing below could run past the end.
        QCOMPARE(anzeige.size(), 3);
        QCOMPARE(anzeige[0], menueSuchergebnisanzeige->menuAction());
        QCOMPARE(anzeige[1], Find<QAction>(Form1, "MenueHintergrund"));
        QCOMPARE(anzeige[2], Find<QMenu>(Form1, "MenueSuchgebiete")->menuAction());
        // Comparing whole lists fixes number and order at once. The parentheses keep the commas of
        // the braced list from being read as further macro arguments.
        QCOMPARE(menueSuchergebnisanzeige->actions(),
                 (QList<QAction*>{Find<QAction>(Form1, "MenueAnzeigegefundenePixel"),
                                  Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz"),
                                  Find<QAction>(Form1, "MenueAnzeigeMittelpunktPunkt")}));
        QCOMPARE(Find<QMenu>(Form1, "MenueAuswertung")->actions(),
                 (QList<QAction*>{Find<QMenu>(Form1, "Menue1dim")->menuAction(),
                                  Find<QMenu>(Form1, "Menue2dim")->menuAction()}));
        QCOMPARE(Find<QMenu>(Form1, "Menue1dim")->actions(),
                 (QList<QAction*>{Find<QAction>(Form1, "Menue1dim_st"), Find<QAction>(Form1, "Menue1dim_stvt")}));
        QCOMPARE(Find<QMenu>(Form1, "Menue2dim")->actions(),
                 (QList<QAction*>{Find<QAction>(Form1, "MenueKoordinaten"), Find<QAction>(Form1, "MenueKoordinatenv"),
                                  Find<QAction>(Form1, "MenueKoordinatenva")}));

        // The texts are compared exactly, with the ampersand that marks the shortcut letter.
        const std::vector<std::pair<const char*, const char*>> captions{
            {"pixel", "gefundene Pixel"},
            {"kreuz", "Mittelpunkt Kreuz"},
            {"punkt", "Mittelpunkt Punkt"},
            {"hintergrund", "&Hintergrund"},
            {"1dim", "&1-dimensional"},
            {"st", "s-t Diagramm"},
            {"stvt", "s-t und v-t Diagramme"},
            {"2dim", "&2-dimensional"},
            {"k", "Koordinaten"},
            {"kv", "Koordinaten+Geschwindigkeiten"},
            {"kva", "Koordinaten, Geschwindigkeiten und Beschleunigungen"},
        };
        for (const auto& [name, caption] : captions) {
            QAction* a = Item(QString::fromLatin1(name));
            QCOMPARE(a->text(), QString::fromUtf8(caption));
            // Holds for the two submenu entries as well: a menuAction() is not checkable by
            // default, yet these have to show which dimension is chosen.
            QVERIFY2(a->isCheckable(), name);
        }
        // The rows "the ticked one again" and "the form's choice again" below rely on these
        // starting ticks: they click just "pixel" and "kva".
        QCOMPARE(Ticked(kResultItems), QStringList{QStringLiteral("pixel")});
        QVERIFY(!Find<QAction>(Form1, "MenueHintergrund")->isChecked());
        QCOMPARE(Ticked(kDiagramItems), (QStringList{QStringLiteral("2dim"), QStringLiteral("kva")}));
        // The three result items carry pictures of their own.
        for (const QString& n : kResultItems) QVERIFY(!Item(n)->icon().isNull());
        const QImage a = Find<QAction>(Form1, "MenueAnzeigegefundenePixel")->icon().pixmap(16, 16).toImage();
        const QImage b = Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz")->icon().pixmap(16, 16).toImage();
        const QImage c = Find<QAction>(Form1, "MenueAnzeigeMittelpunktPunkt")->icon().pixmap(16, 16).toImage();
        // All three pairs are needed: a != b and b != c would still allow a == c.
        QVERIFY(a != b && b != c && a != c);
        // The menus are disabled until automatic analysis is chosen.
        QVERIFY(!Find<QMenu>(Form1, "MenueAnzeige")->menuAction()->isEnabled());
        QVERIFY(!Find<QMenu>(Form1, "MenueAuswertung")->menuAction()->isEnabled());
    }

    // `clicks` holds item names separated by blanks, clicked from left to right; `ticked` is the
    // one name that must remain.
    void resultDisplayKeepsOneTicked_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("kreuz") << "kreuz"
                               << "kreuz";
        QTest::newRow("punkt") << "punkt"
                               << "punkt";
        QTest::newRow("punkt twice stays") << "punkt punkt"
                                           << "punkt";
        // "pixel" is ticked from the start, so a plain turning over would leave none ticked.
        QTest::newRow("the ticked one again") << "pixel"
                                              << "pixel";
        QTest::newRow("punkt then kreuz") << "punkt kreuz"
                                          << "kreuz";
        QTest::newRow("back to pixel") << "kreuz punkt pixel"
                                       << "pixel";
    }
    void resultDisplayKeepsOneTicked() {
        QFETCH(QString, clicks);
        QFETCH(QString, ticked);
        EnableMenus();
        Click(Words(qPrintable(clicks)));
        // Compares with a list of one, so a second tick left standing fails as surely as none.
        QCOMPARE(Ticked(kResultItems), QStringList{ticked});
        QVERIFY(!Find<QAction>(Form1, "MenueHintergrund")->isChecked());
    }

    // Unlike the result items this one is a switch: off at the start, on after the first click,
    // off after the second, on after the direct call.
    void hintergrundTurnsOver() {
        auto* menueHintergrund = Find<QAction>(Form1, "MenueHintergrund");
        EnableMenus();
        Click({QStringLiteral("hintergrund")});
        QVERIFY(menueHintergrund->isChecked());
        Click({QStringLiteral("hintergrund")});
        QVERIFY(!menueHintergrund->isChecked());
        // No trigger() has turned the tick over beforehand here, so the handler must do it itself,
        // while a click in the menu must still end in a single change.
        Form1->MenueHintergrundClick();  // as the presets call it
        QVERIFY(menueHintergrund->isChecked());
        QCOMPARE(Ticked(kResultItems), QStringList{QStringLiteral("pixel")});
    }

    // Two ticks are expected in each row, the dimension and the item within it, in the order of
    // kDiagramItems.
    void diagramChoice_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("s") << "st"
                           << "1dim st";
        QTest::newRow("s+v") << "stvt"
                             << "1dim stvt";
        QTest::newRow("koordinaten") << "k"
                                     << "2dim k";
        QTest::newRow("koordinaten+v") << "kv"
                                       << "2dim kv";
        QTest::newRow("the form's choice again") << "kva"
                                                 << "2dim kva";
        // The first click moves both ticks to "1dim st"; the second must clear both again, the one
        // of the submenu entry too.
        QTest::newRow("s then koordinaten") << "st k"
                                            << "2dim k";
        QTest::newRow("koordinaten twice") << "k k"
                                           << "2dim k";
        QTest::newRow("within 1-dimensional") << "st stvt"
                                              << "1dim stvt";
        QTest::newRow("s twice") << "st st"
                                 << "1dim st";
        // Every click changes the dimension, and the last returns to the form's own choice, so a
        // tick forgotten on the way shows as an extra name.
        QTest::newRow("round trip") << "st kv stvt kva"
                                    << "2dim kva";
    }
    void diagramChoice() {
        QFETCH(QString, clicks);
        QFETCH(QString, ticked);
        EnableMenus();
        Click(Words(qPrintable(clicks)));
        QCOMPARE(Ticked(kDiagramItems), Words(qPrintable(ticked)));
    }

    // The evaluation window and the presets call the handlers directly, with the
    // menus still disabled.
    void handlersWorkWhileTheMenusAreDisabled() {
        QVERIFY(!Find<QMenu>(Form1, "MenueAuswertung")->menuAction()->isEnabled());
        // Called twice in a row: the handler has to set its choice, not turn it over, or the
        // second call would lose the ticks.
        Form1->Menue1dim_stvtClick();
        QCOMPARE(Ticked(kDiagramItems), (QStringList{QStringLiteral("1dim"), QStringLiteral("stvt")}));
        Form1->Menue1dim_stvtClick();
        QCOMPARE(Ticked(kDiagramItems), (QStringList{QStringLiteral("1dim"), QStringLiteral("stvt")}));
        Form1->MenueKoordinatenClick();
        QCOMPARE(Ticked(kDiagramItems), (QStringList{QStringLiteral("2dim"), QStringLiteral("k")}));
        Form1->MenueAnzeigeMittelpunktPunktClick();
        Form1->MenueAnzeigeMittelpunktPunktClick();
        QCOMPARE(Ticked(kResultItems), QStringList{QStringLiteral("punkt")});
        Form1->MenueAnzeigegefundenePixelClick();
        QCOMPARE(Ticked(kResultItems), QStringList{QStringLiteral("pixel")});
    }

    // A ticked item with a picture shows its tick and its picture both: the tick where
    // the other items have theirs, the picture apart from it and whole in both states.
    void tickedItemsShowTheTickAndThePicture_data() {
        // "farbe1" is no key of Item(); the test looks it up in Form8 itself.
        QTest::addColumn<QString>("item");
        QTest::newRow("gefundene Pixel") << "pixel";
        QTest::newRow("Mittelpunkt Kreuz") << "kreuz";
        QTest::newRow("Farbe1 of the evaluation window") << "farbe1";
    }
    void tickedItemsShowTheTickAndThePicture() {
        QFETCH(QString, item);
        if (item != QLatin1String("farbe1")) EnableMenus();
        QMenu* menu = item == QLatin1String("farbe1") ? Find<QMenu>(Form8, "Anzeige")
                                                      : Find<QMenu>(Form1, "MenueSuchergebnisanzeige");
        QAction* a = item == QLatin1String("farbe1") ? Find<QAction>(Form8, "MenuFarbe1") : Item(item);
        // Remembered because ItemRow() leaves the item unticked after the second picture.
        const bool before = a->isChecked();
        menu->popup(QPoint(100, 100));
        // popup() returns at once, so the test waits until the menu is on the screen before it
        // draws it and asks for the item's place.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage an = ItemRow(menu, a, true);
        const QImage aus = ItemRow(menu, a, false);
        a->setChecked(before);
        menu->hide();
        // Equal sizes are also what lets the comparison below read both images at the same
        // coordinates.
        QCOMPARE(an.size(), aus.size());
        // All the pictures hold pure red (a cross, a dot, the colour swatch).
        const auto rot = [](const QImage& b) {
            // Only exact red counts, so blended pixels at a picture's edge stay outside the box.
            return [&b](int x, int y) { return b.pixel(x, y) == qRgb(255, 0, 0); };
        };
        const QRect bildAn = BoxOf(an, rot(an));
        const QRect bildAus = BoxOf(aus, rot(aus));
        // The tick is the only thing changed between the two images, so the pixels that differ are
        // taken for it.
        const QRect haken = BoxOf(an, [&](int x, int y) { return an.pixel(x, y) != aus.pixel(x, y); });
        QVERIFY2(!haken.isEmpty(), "ticked and not ticked look the same");
        // Without this, two empty boxes would pass the next comparison although no picture was
        // drawn.
        QVERIFY(!bildAn.isEmpty());
        QCOMPARE(bildAn, bildAus);
        QVERIFY2(!haken.intersects(bildAn), qPrintable(QStringLiteral("the tick (%1, %2 %3x%4) covers the picture")
                                                           .arg(haken.x())
                                                           .arg(haken.y())
                                                           .arg(haken.width())
                                                           .arg(haken.height())));
        // The tick stands left of the caption, where an item without a picture has it.
        QVERIFY(haken.right() < an.width() / 4);
    }

    // A click into the open menu, as the user does it.
    void clickIntoTheOpenMenu() {
        EnableMenus();
        Form1->show();
        QMenu* menu = Find<QMenu>(Form1, "MenueSuchergebnisanzeige");
        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // In the menu's own coordinates, so it still fits when the menu is opened a second time
        // with the same items.
        const QRect r = menu->actionGeometry(Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
        QCOMPARE(Ticked(kResultItems), QStringList{QStringLiteral("kreuz")});
        // The click has closed the menu, so it is opened again for the second one.
        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // This goes through Qt's own handling of the mouse, including its turning over of the
        // tick, which direct calls of the handlers pass by.
        QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());  // the ticked one again
        QCOMPARE(Ticked(kResultItems), QStringList{QStringLiteral("kreuz")});
    }
};

QTEST_MAIN(TestSettingsMenus)
#include "tst_settingsmenus.moc"
