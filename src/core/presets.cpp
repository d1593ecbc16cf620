/*
 * Turns preset words into actions through one table that is scanned in both directions, and cuts a
 * stream into lines for the same lookup. Fill keeps the unread bytes between pos_ and end_ and
 * loads a new block only when none are left; NextLine takes its bytes from there. PresetActions
 * joins both sources, arguments before file lines.
 */
#include "core/presets.h"

#include <array>
#include <fstream>
#include <utility>

namespace motra::core {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// In the order in which a word is compared; the words are distinct.
constexpr std::array<std::pair<std::string_view, PresetAction>, 15> kWords{{
    {"s", PresetAction::DiagramS},
    {"s+v", PresetAction::DiagramSV},
    {"koordinaten", PresetAction::Coordinates},
    {"koordinaten+v", PresetAction::CoordinatesV},
    {"koordinaten+v+a", PresetAction::CoordinatesVA},
    {"start", PresetAction::Beginner},
    {"profi", PresetAction::Expert},
    {"kreuz", PresetAction::Cross},
    {"punkt", PresetAction::Dot},
    {"abweichung", PresetAction::Deviation},
    {"objektgroesse", PresetAction::ObjectSize},
    {"hintergrund", PresetAction::Background},
    {"txys-tabelle", PresetAction::TableLevel2},
    {"v-tabelle", PresetAction::TableLevel1},
    {"a-tabelle", PresetAction::TableLevel0},
}};

}  // namespace

PresetAction PresetWordAction(std::string_view word) {
    for (const auto& [w, action] : kWords)
        if (w == word) return action;
    return PresetAction::None;
}

// Scans the same table the other way round. The view points into a string literal, so it stays
// valid for the whole run.
std::string_view PresetWord(PresetAction action) {
    for (const auto& [w, a] : kWords)
        if (a == action) return w;
    return {};
}

std::optional<Tabellenstufe> PresetTableLevel(PresetAction action) {
    switch (action) {
        case PresetAction::TableLevel2: return Tabellenstufe::Positionen;
        case PresetAction::TableLevel1: return Tabellenstufe::Geschwindigkeiten;
        case PresetAction::TableLevel0: return Tabellenstufe::Beschleunigungen;
        default: return std::nullopt;
    }
}

std::optional<DiagramLevel> PresetDiagramLevel(PresetAction action) {
    switch (action) {
        case PresetAction::DiagramS: return DiagramLevel::St;
        case PresetAction::DiagramSV: return DiagramLevel::StVt;
        case PresetAction::Coordinates: return DiagramLevel::Koordinaten;
        case PresetAction::CoordinatesV: return DiagramLevel::KoordinatenV;
        case PresetAction::CoordinatesVA: return DiagramLevel::KoordinatenVA;
        default: return std::nullopt;
    }
}

// Compares byte values and asks no locale, so the bytes of a UTF-8 umlaut pass through unchanged
// while "S+V" becomes "s+v".
std::string LowerLettersAtoZ(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The stream is held by reference and must outlive the reader; bytes read ahead are not given back
// to it.
PresetFileReader::PresetFileReader(std::istream& in) : in_(in), buffer_(kBlock) {}

// Makes sure an unread byte stands at pos_, or returns false when there is none. A short last
// block sets the stream's fail state but gcount still counts its bytes, so they are used and the
// next refill stops at good().
bool PresetFileReader::Fill() {
    if (pos_ < end_) return true;
    if (!in_.good()) return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (in_.bad()) {
        end_ = pos_ = 0;
        return false;
    }
    end_ = static_cast<std::size_t>(in_.gcount());
    pos_ = 0;
    bytesRead_ += end_;
    return end_ > 0;
}

bool PresetFileReader::NextLine(std::string& line) {
    line.clear();
    if (finished_) return false;
    if (atStart_) {
        atStart_ = false;
        // A UTF-8 byte order mark is the text's encoding, not a part of its first word.
        if (Fill() && end_ - pos_ >= 3 && buffer_[pos_] == '\xEF' && buffer_[pos_ + 1] == '\xBB' &&
            buffer_[pos_ + 2] == '\xBF')
            pos_ += 3;
    }
    std::size_t length = 0;  // the whole line's, also beyond what is kept
    for (;;) {
        if (!Fill()) {
            // The end of the text reads as an empty line; a read that failed ends
            // the reading without the line it broke off.
            finished_ = true;
            if (in_.bad()) return false;
            return length > 0;
        }
        const char c = buffer_[pos_++];
        if (c == '\n' || c == '\r') {
            // The CR may be the last byte of a block, so Fill runs before the look at the next
            // byte. An LF left behind here would read as an empty line and end the reading.
            if (c == '\r' && Fill() && buffer_[pos_] == '\n') ++pos_;
            if (length == 0) finished_ = true;
            return length > 0;
        }
        // The longest word has 15 characters, so a line cut at 64 bytes still matches none, and a
        // huge line cannot grow the string further.
        if (line.size() < kMaxKeptLine) line.push_back(c);
        ++length;
    }
}

void ForEachPresetFileLine(const std::string& path, const std::function<void(const std::string&)>& apply) {
    // Binary mode hands over CR and LF as they stand in the file, since NextLine sorts out the
    // line ends itself.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return;
    PresetFileReader reader(in);
    std::string line;
    while (reader.NextLine(line)) apply(line);
}

std::vector<PresetAction> PresetActions(const std::vector<std::string>& arguments, std::istream* file) {
    std::vector<PresetAction> actions;
    // Repeated words are kept as separate entries, which matters for the actions that switch
    // something over.
    auto add = [&actions](std::string_view word) {
        const PresetAction a = PresetWordAction(word);
        if (a != PresetAction::None) actions.push_back(a);
    };
    for (const std::string& arg : arguments) add(LowerLettersAtoZ(arg));
    if (file) {
        PresetFileReader reader(*file);
        std::string line;
        while (reader.NextLine(line)) add(line);
    }
    return actions;
}

}  // namespace motra::core
