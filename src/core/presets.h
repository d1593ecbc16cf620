#pragma once
// The presets words: what each word of the command line and of the presets file
// does, and how the presets file is read.
//
// A word is compared with the word list exactly: whole text, case-sensitive, no
// trimming. Command-line arguments are lower-cased first (the letters A to Z only);
// the lines of the presets file are taken as written. The file is read line by line
// (line ends CR, LF or CR LF) up to its first empty line or its end, never held
// whole; a line that holds only blanks, or bytes that are not text, is a word that
// matches nothing.
#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/derived.h"
#include "core/diagramchoice.h"

namespace motra::core {

// The name of the presets file, looked for in the current directory.
inline constexpr const char* kPresetsFileName = "Vadozedodavorevadurir.txt";

enum class PresetAction {
    None,           // not a presets word
    DiagramS,       // "s": diagram choice "s-t Diagramm"
    DiagramSV,      // "s+v": "s-t und v-t Diagramme"
    Coordinates,    // "koordinaten"
    CoordinatesV,   // "koordinaten+v"
    CoordinatesVA,  // "koordinaten+v+a"
    Beginner,       // "start": beginner layout
    Expert,         // "profi": expert layout
    Cross,          // "kreuz": the middle shown as a cross
    Dot,            // "punkt": the middle shown as a dot
    Deviation,      // "abweichung": switches the predicted search circle over
    ObjectSize,     // "objektgroesse": switches the second-search circle over
    Background,     // "hintergrund": switches the background over
    TableLevel2,    // "txys-tabelle": times, coordinates and distance only
    TableLevel1,    // "v-tabelle": also velocities
    TableLevel0,    // "a-tabelle": also accelerations
};

// The action of a word compared exactly with the list; None for any other word.
PresetAction PresetWordAction(std::string_view word);

// The word of an action (empty for None).
std::string_view PresetWord(PresetAction action);

// The table level a table-level action sets; nothing for the other actions.
std::optional<Tabellenstufe> PresetTableLevel(PresetAction action);

// The diagram choice a diagram action ticks; nothing for the other actions.
std::optional<DiagramLevel> PresetDiagramLevel(PresetAction action);

// A command-line argument as it is applied: A to Z lowered, every other byte kept.
std::string LowerLettersAtoZ(std::string_view text);

// Reads the presets file's lines one at a time. A line is kept up to
// kMaxKeptLine bytes: any longer line can match no word and is handed on cut.
class PresetFileReader {
public:
    static constexpr std::size_t kMaxKeptLine = 64;

    explicit PresetFileReader(std::istream& in);

    // The next line, without its line end. False at the first empty line, at the
    // end of the text and when reading fails; after that it stays false.
    [[nodiscard]] bool NextLine(std::string& line);

    // Bytes taken from the stream so far (the reader reads ahead in blocks).
    std::size_t BytesRead() const { return bytesRead_; }

private:
    bool Fill();

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::size_t bytesRead_ = 0;
    bool atStart_ = true;
    bool finished_ = false;
};

// Hands each line of the presets file at `path` to `apply`, in order, up to the
// first empty line. A file that cannot be opened hands on nothing.
void ForEachPresetFileLine(const std::string& path, const std::function<void(const std::string&)>& apply);

// The actions of the command-line arguments and then of the presets file's lines,
// in the order they apply, words that match nothing left out. `file` may be null
// (no file).
std::vector<PresetAction> PresetActions(const std::vector<std::string>& arguments, std::istream* file);

}  // namespace motra::core
