// libFuzzer target for the presets file and the presets words: whatever the bytes,
// the file's lines come out as presets.h promises them (line ends CR, LF or CR LF,
// up to the first empty line, a byte order mark skipped, a long line cut), through
// a stream and through a file alike, and the word table answers exactly for its
// fifteen words and None for every other line.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/presets.h"

using namespace motra::core;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// The words as presets.h lists them, in the order of PresetAction.
constexpr std::string_view kWords[] = {
    "s",     "s+v",        "koordinaten",   "koordinaten+v", "koordinaten+v+a", "start",     "profi",    "kreuz",
    "punkt", "abweichung", "objektgroesse", "hintergrund",   "txys-tabelle",    "v-tabelle", "a-tabelle"};

// The lines of a presets file as the header describes them, worked out afresh.
std::vector<std::string> PromisedLines(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        if (end == pos) break;  // the first empty line ends the file
        lines.emplace_back(bytes.substr(pos, std::min(end - pos, PresetFileReader::kMaxKeptLine)));
        pos = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++pos;
    }
    return lines;
}

PresetAction PromisedAction(std::string_view word) {
    for (std::size_t i = 0; i < std::size(kWords); ++i)
        if (kWords[i] == word) return static_cast<PresetAction>(i + 1);
    return PresetAction::None;
}

// The bytes as a file of their own, named by a path (a memory file: no disk).
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes) : fd_(memfd_create("presets", 0)) {
        Check(fd_ >= 0);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
            Check(n > 0);
            done += static_cast<std::size_t>(n);
        }
    }
    ~MemoryFile() { close(fd_); }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> promised = PromisedLines(bytes);

    // Through a stream: the promised lines, then false for good.
    std::istringstream in(bytes);
    PresetFileReader reader(in);
    std::vector<std::string> read;
    std::string line;
    while (reader.NextLine(line)) {
        Check(!line.empty() && line.size() <= PresetFileReader::kMaxKeptLine);
        Check(line.find_first_of("\r\n") == std::string::npos);
        read.push_back(line);
    }
    Check(line.empty());
    Check(!reader.NextLine(line) && line.empty());
    Check(read == promised);
    Check(reader.BytesRead() <= size);

    // Through a file, by its path: the same lines.
    const MemoryFile file(bytes);
    std::vector<std::string> handed;
    ForEachPresetFileLine(file.Path(), [&handed](const std::string& l) { handed.push_back(l); });
    Check(handed == promised);

    // The word table: exactly the fifteen words, each its own action and back.
    for (std::size_t i = 0; i < std::size(kWords); ++i) {
        const auto action = static_cast<PresetAction>(i + 1);
        Check(PresetWordAction(kWords[i]) == action);
        Check(PresetWord(action) == kWords[i]);
        const bool level = action == PresetAction::TableLevel2 || action == PresetAction::TableLevel1 ||
                           action == PresetAction::TableLevel0;
        Check(PresetTableLevel(action).has_value() == level);
    }
    Check(PresetWord(PresetAction::None).empty() && !PresetTableLevel(PresetAction::None));

    // Each line, and each line as a command-line argument (A to Z lowered only).
    std::vector<PresetAction> promisedActions;
    std::vector<std::string> arguments;
    for (const std::string& l : promised) {
        Check(PresetWordAction(l) == PromisedAction(l));
        const std::string lowered = LowerLettersAtoZ(l);
        Check(lowered.size() == l.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            const char c = l[i];
            Check(lowered[i] == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c));
        }
        arguments.push_back(l);
        if (PromisedAction(lowered) != PresetAction::None) promisedActions.push_back(PromisedAction(lowered));
    }
    for (const std::string& l : promised)
        if (PromisedAction(l) != PresetAction::None) promisedActions.push_back(PromisedAction(l));
    std::istringstream again(bytes);
    Check(PresetActions(arguments, &again) == promisedActions);
    return 0;
}
