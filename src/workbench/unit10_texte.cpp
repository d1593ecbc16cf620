// The help window's six texts. Each explains one panel and ends above the row
// of the window's two buttons (the window test checks that they fit).
#include <QString>

#include "workbench/unit10.h"

namespace motra {

// Turns a text number into fixed German wording, which TForm10's constructor fetches once per text
// box and passes to setPlainText, so markup would appear as written. Adjacent literals join
// without a gap: one that breaks off inside a sentence needs its own trailing space. Several texts
// quote captions and describe how TForm1 searches, and have to change along with it.
QString Hilfetext(int nummer) {
    switch (nummer) {
        // The automatic analysis depends on that one click: FilmAnalyseBtnClick shows a message
        // and stops while FarbeGewaehlt is false, and otherwise copies Klickfarbe1 into Suchfarbe1
        // before the first frame.
        case 1:
            return QStringLiteral(
                "Wie soll die Analyse erfolgen?\n"
                "\n"
                "MOTRA kann die Bewegung eines Objektes auf zwei Arten erfassen.\n"
                "\n"
                "Manuelle Analyse: Sie führen den Mauszeiger in jedem Einzelbild des Filmes auf das Objekt "
                "und klicken mit der linken Maustaste. So lernen Sie die Bewegungsanalyse am besten kennen, "
                "und auch Filme, deren Qualität keine automatische Analyse zulässt, lassen sich so auswerten. "
                "Bei langen Filmen ist das allerdings mühsam.\n"
                "\n"
                "Automatische Analyse: MOTRA durchsucht jedes Einzelbild nach der Farbe des Objektes und "
                "speichert die Mitte des Objektes. Die Farbe geben Sie an, indem Sie einmal im Videofenster "
                "auf das Objekt klicken. Die Farbe muss sich deutlich vom Hintergrund unterscheiden. Am besten "
                "bewährt haben sich kreisförmige Farbmarkierungen auf dem gefilmten Objekt.");
        // The two complete searches are the first loop of TForm1::Analyse1, from start to start +
        // 1; after that the last two centres give the expected position. At constant speed,
        // centres at x = 100 and 110 lead to 120. The permitted deviation is SpinEdit2's value, 60
        // at first, and the second search takes its size and tolerance from SpinEdit3 and
        // Zweit_Toleranz.
        case 2:
            return QStringLiteral(
                "Sucheinstellungen:\n"
                "\n"
                "Einfach: MOTRA durchsucht jedes Bild vollständig. Wenn die Analyse nicht gelingt, ist diese "
                "Suche am leichtesten zu durchschauen. Sie ist aber die langsamste, und an den Rändern des "
                "Bildes können ähnliche Farben gefunden werden.\n"
                "\n"
                "Position vorherbestimmen: Die ersten beiden Bilder werden vollständig durchsucht. Danach "
                "erwartet MOTRA das Objekt dort, wo es sich bei unveränderter Geschwindigkeit befinden würde. "
                "„Mögliche Abweichung“ begrenzt den Abstand von dieser Position. Bei starken Beschleunigungen, "
                "zum Beispiel bei einem Stoß, sollten Sie diesen Wert erhöhen. Über das Menü Anzeige, "
                "Suchgebiete, Abweichung sehen Sie das durchsuchte Gebiet.\n"
                "\n"
                "Gezielte Zweitsuche (einzuschalten über das Menü Analyse, Profieinstellungen): Bei einer "
                "niedrigen maximalen Farbtoleranz wird ein mehrfarbiges Objekt nicht mehr vollständig gefunden. "
                "Die Zweitsuche sucht deshalb noch einmal in einem kleinen Gebiet von der Größe "
                "„Objektgröße“ und mit der größeren „Zweittoleranz“. So wird die Mitte des Objektes genauer "
                "berechnet.");
        // The numbers 9, 22 and 24 describe the example picture filmsteuerung.jpg, so a new
        // picture needs new numbers here. Both marks belong to the range, as the search loops
        // include the end frame: 9 to 22 makes 22 - 9 + 1 = 14 frames.
        case 3:
            return QStringLiteral(
                "Mit der Filmsteuerung bewegen Sie den Film und legen das erste und das letzte Bild der "
                "Analyse fest. Das ist nützlich, wenn die Bewegung nicht schon im ersten Bild des Filmes "
                "beginnt.\n"
                "\n"
                "Ziehen Sie die grüne Startmarke auf das erste Bild, das analysiert werden soll, oder drücken "
                "Sie bei diesem Bild den Knopf „S“ (Startbild). Mit der roten Endmarke oder dem Knopf „E“ "
                "(Endbild) legen Sie ebenso das letzte Bild fest. Im Beispiel oben werden nur die Bilder "
                "9 bis 22 von 24 analysiert.\n"
                "\n"
                "Außerdem steht hier unter „Bilder/s“, mit wie vielen Bildern pro Sekunde der Film "
                "aufgenommen wurde; beim Laden trägt MOTRA die Bildrate des Films ein. Mit diesem Wert "
                "spielt der Knopf des eingeschränkten Bereichs den Film auch ab: Ein kleinerer Wert ergibt "
                "eine Zeitlupe, ein größerer einen Zeitraffer.");
        // The trial advised here is cheap because AnalyseBtnClick searches a single frame and
        // leaves the table alone. For the colour adoption, Farbuebernahme1 reads the pixel at the
        // centre found; if core::Farbuebernahme returns no colour, a beep sounds and the old one
        // stays.
        case 4:
            return QStringLiteral(
                "Objektfarbe\n"
                "\n"
                "Nachdem Sie im Videofenster auf das Objekt geklickt haben, zeigt das Feld „Objektfarbe“ die "
                "Farbe, nach der MOTRA sucht.\n"
                "\n"
                "Mit „Max. Farbtoleranz“ stellen Sie ein, wie weit ein Farbton von dieser Farbe abweichen "
                "darf, damit er noch zum Objekt zählt.\n"
                "\n"
                "Tipp: Probieren Sie Ihre Einstellungen mit „Bildanalyse“ am angezeigten Bild aus. Werden "
                "Punkte des Hintergrundes gefunden, verringern Sie die Toleranz; wird das Objekt nicht "
                "vollständig gefunden, erhöhen Sie sie.\n"
                "\n"
                "Mit „Farbübernahme“ folgt MOTRA einer Farbe, die sich im Laufe des Filmes ändert, zum "
                "Beispiel bei Licht von der Seite.\n"
                "\n"
                "Mit „Suchgebiet“ beschränken Sie die Suche auf einen Teil des Bildes.");
        // The tone comes from TForm1::Fundanzeige and does not end the run: the loop goes on to
        // the next frame, so one analysis can sound it several times.
        case 5:
            return QStringLiteral(
                "So gehen Sie bei der automatischen Analyse vor:\n"
                "\n"
                "1. Kalibrierung: Geben Sie zuerst im aktuellen Bild eine bekannte Länge an. Dann erhalten "
                "alle Koordinaten, die MOTRA in Pixeln misst, absolute Längen.\n"
                "\n"
                "2. Filmanalyse: MOTRA sucht das Objekt in jedem Bild des eingestellten Bereichs. Ertönt dabei "
                "ein Ton, wurde das Objekt in einem Bild nicht gefunden. Überprüfen Sie dann die "
                "Sucheinstellungen oder die Objektfarbe.\n"
                "\n"
                "3. Auswertung: Hier erhalten Sie Diagramme der Bewegung und können die Messwerte "
                "exportieren.");
        // Memosanaus(QObject*) has no button for the manual analysis; the manual panel has to name
        // its text by Hilfetext::Manuell.
        case 6:
            return QStringLiteral(
                "So gehen Sie bei der manuellen Analyse vor:\n"
                "\n"
                "1. Kalibrieren: Geben Sie zuerst im Bild eine bekannte Länge an. Der Nullpunkt liegt in der "
                "linken unteren Ecke des Bildes; mit dem Knopf „Nullpunkt“ können Sie ihn verschieben.\n"
                "\n"
                "2. Messen: Klicken Sie mit der linken Maustaste auf das Objekt; MOTRA speichert seine "
                "Koordinaten. Mit der rechten Maustaste gelangen Sie zum nächsten Bild. Wenn Sie das "
                "Bedienfeld erweitern, können Sie einen passenden Mauszeiger wählen. Sie dürfen Bilder "
                "überspringen, die Tabellen haben dann aber Lücken.\n"
                "\n"
                "3. Auswertung: Hier erhalten Sie Diagramme der Bewegung und können die Messwerte "
                "exportieren.\n"
                "\n"
                "Viel Spaß dabei!");
        default: break;
    }
    // Any number outside 1 to 6 ends here with a null string. Raising kHilfetexte without adding a
    // case would therefore give an empty text box and no error.
    return {};
}

}  // namespace motra
