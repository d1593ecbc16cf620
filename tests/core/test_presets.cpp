/*
 * Checks the way from preset text to a list of actions: single words against the word table, text
 * streams through the line reader, and arguments plus file through PresetActions. The word tests
 * map words to actions and back, and actions to table and diagram levels. The reader tests feed
 * in-memory text, or a stream that makes up its bytes, to pin line ends, the stop at an empty
 * line, the cut of long lines and the stop at a read error. The last tests put a real file, a
 * directory or nothing under kPresetsFileName in a temporary directory and collect what
 * ForEachPresetFileLine hands on.
 */
#include "core/presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace motra::core;
using A = PresetAction;

namespace {

using namespace std::string_literals;

// Reads until NextLine returns false, then calls it once more: that call must fail too and leave
// the string empty, so a caller cannot mistake the previous line for a new one.
std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    PresetFileReader reader(in);
    std::vector<std::string> out;
    std::string line;
    while (reader.NextLine(line)) out.push_back(line);
    // Once finished, the reader stays finished.
    EXPECT_FALSE(reader.NextLine(line));
    EXPECT_TRUE(line.empty());
    return out;
}

// Runs the table in both directions, so each action here must give back exactly the word that
// leads to it; a second spelling for one action would fail the way back.
TEST(Presets, EveryWordOfTheList) {
    const std::pair<const char*, A> words[] = {
        {"s", A::DiagramS},
        {"s+v", A::DiagramSV},
        {"koordinaten", A::Coordinates},
        {"koordinaten+v", A::CoordinatesV},
        {"koordinaten+v+a", A::CoordinatesVA},
        {"start", A::Beginner},
        {"profi", A::Expert},
        {"kreuz", A::Cross},
        {"punkt", A::Dot},
        {"abweichung", A::Deviation},
        {"objektgroesse", A::ObjectSize},
        {"hintergrund", A::Background},
        {"txys-tabelle", A::TableLevel2},
        {"v-tabelle", A::TableLevel1},
        {"a-tabelle", A::TableLevel0},
    };
    for (const auto& [word, action] : words) {
        EXPECT_EQ(PresetWordAction(word), action) << word;
        EXPECT_EQ(PresetWord(action), word);
    }
    EXPECT_EQ(PresetWord(A::None), "");
}

TEST(Presets, WordsAreComparedExactly) {
    const char* others[] = {
        "",       " ",       "   ",    "\t",     "S",     "Kreuz",           "KREUZ",       " kreuz",
        "kreuz ", "kreuz\t", "kreu",   "kreuzz", "pixel", "gefundene pixel", "objektgröße", "koordinaten+v+a+",
        "s+",     "+v",      "tabelle"};
    for (const char* w : others) EXPECT_EQ(PresetWordAction(w), A::None) << '"' << w << '"';
    // The s suffix keeps the NUL as a sixth byte. A comparison that stopped at the NUL would see
    // "kreuz" here and "s" in the next check, and wrongly find an action.
    EXPECT_EQ(PresetWordAction("kreuz\0"s), A::None);
    EXPECT_EQ(PresetWordAction("s\0+v"s), A::None);
}

// The number in the action runs against the order of derivation: 2 stands for positions, 1 for
// velocities, 0 for accelerations. Other actions give an empty optional, not a default level.
TEST(Presets, TableLevels) {
    using motra::core::Tabellenstufe;
    EXPECT_EQ(PresetTableLevel(A::TableLevel2), Tabellenstufe::Positionen);
    EXPECT_EQ(PresetTableLevel(A::TableLevel1), Tabellenstufe::Geschwindigkeiten);
    EXPECT_EQ(PresetTableLevel(A::TableLevel0), Tabellenstufe::Beschleunigungen);
    for (A a : {A::None, A::DiagramS, A::Cross, A::Background, A::Expert})
        EXPECT_FALSE(PresetTableLevel(a).has_value());
}

TEST(Presets, DiagramLevels) {
    using motra::core::DiagramLevel;
    const std::pair<A, DiagramLevel> cases[] = {
        {A::DiagramS, DiagramLevel::St},
        {A::DiagramSV, DiagramLevel::StVt},
        {A::Coordinates, DiagramLevel::Koordinaten},
        {A::CoordinatesV, DiagramLevel::KoordinatenV},
        {A::CoordinatesVA, DiagramLevel::KoordinatenVA},
    };
    for (const auto& [action, level] : cases) EXPECT_EQ(PresetDiagramLevel(action), level) << PresetWord(action);
    for (A a : {A::None, A::TableLevel0, A::Cross, A::Background, A::Expert, A::Deviation})
        EXPECT_FALSE(PresetDiagramLevel(a).has_value());
}

// The change works on bytes and leaves everything outside A to Z alone, so both UTF-8 and Latin-1
// umlauts come through unchanged, and a NUL does not end the string.
TEST(Presets, LowerCasingTouchesOnlyAtoZ) {
    const std::pair<std::string, std::string> cases[] = {
        {"KREUZ", "kreuz"},
        {"Koordinaten+V+A", "koordinaten+v+a"},
        {"A-TABELLE", "a-tabelle"},
        {"already", "already"},
        {"", ""},
        {"@[`{", "@[`{"},  // the neighbours of A-Z and a-z
        {"AZaz09", "azaz09"},
        {"OBJEKTGRÖSSE", "objektgrÖsse"},  // Ö is not among A to Z
        {"\xC4\xD6\xDC", "\xC4\xD6\xDC"},  // Latin-1 upper-case umlauts stay
        {"X\0Y"s, "x\0y"s},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LowerLettersAtoZ(in), out) << in;
}

struct LinesCase {
    const char* name;
    // A std::string and not a const char*, so that the cases with NUL bytes keep their full
    // length.
    std::string text;
    std::vector<std::string> lines;
};

// LF, CR and CR LF each end one line, and the first empty line ends the reading. In "s+v\n\rpunkt"
// the LF ends "s+v", the CR then ends an empty line, and "punkt" is not reached. The UTF-8 mark is
// dropped before the test for emptiness, so a mark followed by a line end counts as an empty first
// line. A line holding just a blank, a tab or a NUL is not empty and reading goes on.
TEST(Presets, FileLines) {
    const LinesCase cases[] = {
        {"one word", "s+v", {"s+v"}},
        {"LF", "s+v\nkreuz\n", {"s+v", "kreuz"}},
        {"CR LF", "s+v\r\nkreuz\r\n", {"s+v", "kreuz"}},
        {"CR", "s+v\rkreuz\r", {"s+v", "kreuz"}},
        {"mixed line ends", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"no line end at the end", "s\nkreuz", {"s", "kreuz"}},
        {"empty file", "", {}},
        {"first line empty", "\nkreuz", {}},
        {"first line empty, CR LF", "\r\nkreuz", {}},
        {"empty line ends", "s+v\n\npunkt\n", {"s+v"}},
        {"empty line ends, CR LF", "s+v\r\n\r\npunkt\r\n", {"s+v"}},
        {"empty line ends, CR", "s+v\r\rpunkt", {"s+v"}},
        {"LF CR is two line ends", "s+v\n\rpunkt", {"s+v"}},
        {"blank line is a word", "s\n \nkreuz", {"s", " ", "kreuz"}},
        {"tab line is a word", "s\n\t\nkreuz", {"s", "\t", "kreuz"}},
        {"blanks kept", " kreuz \n", {" kreuz "}},
        {"case kept", "KREUZ\nkreuz", {"KREUZ", "kreuz"}},
        {"NUL is a byte of the line", "kr\0euz\ns"s, {"kr\0euz"s, "s"}},
        {"NUL alone", "\0\ns"s, {"\0"s, "s"}},
        {"binary bytes", "\xFF\xFE\x01\x02\ns", {"\xFF\xFE\x01\x02", "s"}},
        {"UTF-8 mark before the first word", "\xEF\xBB\xBFs+v\n", {"s+v"}},
        {"the mark only at the start", "s\n\xEF\xBB\xBFkreuz", {"s", "\xEF\xBB\xBFkreuz"}},
        {"mark then empty line", "\xEF\xBB\xBF\nkreuz", {}},
        {"UTF-16 is not text here", "\xFF\xFEs\0+\0v\0\n\0"s, {"\xFF\xFEs\0+\0v\0"s, "\0"s}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.name;
}

TEST(Presets, LongLinesAreKeptCutAndMatchNothing) {
    // Five bytes longer than the limit, so the kept part is "kreuz" followed by blanks, which
    // matches no word. The limit has to stay above the length of the longest preset word, or a cut
    // line could turn into a valid one.
    const std::string longWord = "kreuz" + std::string(PresetFileReader::kMaxKeptLine, ' ');
    const auto lines = Lines(longWord + "\n" + std::string(1000000, 'k') + "\npunkt\n");
    // Three lines and not more: what exceeds the limit is dropped up to the line end, not handed
    // on as further lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], longWord.substr(0, PresetFileReader::kMaxKeptLine));
    EXPECT_EQ(lines[1], std::string(PresetFileReader::kMaxKeptLine, 'k'));
    EXPECT_EQ(lines[2], "punkt");
    EXPECT_EQ(PresetWordAction(lines[0]), A::None);
    EXPECT_EQ(PresetWordAction(lines[1]), A::None);
}

// The CR of a CR LF at the end of one block of reading, its LF at the start of
// the next: one line end, not an empty line.
TEST(Presets, LineEndAcrossBlocks) {
    // The CR stands at offset pad. With blocks of 65536 bytes, pad 65535 makes it the last byte of
    // one block and the LF the first of the next; the other values cover the neighbouring
    // positions. Were the LF taken as a line end of its own, the empty line would stop the reading
    // and "kreuz" would be missing.
    for (std::size_t pad = 65530; pad <= 65540; ++pad) {
        std::string text(pad, 'x');
        text += "\r\nkreuz\r\n";
        const auto lines = Lines(text);
        ASSERT_EQ(lines.size(), 2u) << pad;
        EXPECT_EQ(lines[1], "kreuz") << pad;
    }
}

// A stream of `size` bytes made on the fly: the lines `head`, then `fill`
// repeated; it counts what the reader takes.
class MadeUpStream : public std::streambuf {
public:
    // The size includes the head. The fill must not be empty if the size exceeds the head, since
    // its length is used as a divisor. Without failAt the stream ends normally.
    MadeUpStream(std::string head, std::string fill, std::size_t size, std::size_t failAt = SIZE_MAX)
        : head_(std::move(head)), fill_(std::move(fill)), size_(size), failAt_(failAt) {}
    // Counts whole chunks as they are made, so it can run ahead of what the reader has consumed by
    // up to one chunk.
    std::size_t Given() const { return given_; }

protected:
    // Called when the get area is used up; makes the next chunk from the running offset, so a
    // stream of 1 GiB needs just one 4096-byte buffer. The failure is tested at the start of a
    // chunk: with failAt 200000 the chunk starting at 196608 is still delivered, and the throw
    // comes at 200704. The input functions of std::istream turn such an exception into badbit.
    int_type underflow() override {
        if (given_ >= size_) return traits_type::eof();
        if (given_ >= failAt_) throw std::runtime_error("read error");
        const std::size_t n = std::min(chunk_.size(), size_ - given_);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t at = given_ + i;
            chunk_[i] = at < head_.size() ? head_[at] : fill_[(at - head_.size()) % fill_.size()];
        }
        given_ += n;
        setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
        // to_int_type keeps a byte such as 0xFF distinct from eof.
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string head_, fill_;
    std::size_t size_, failAt_;
    std::size_t given_ = 0;
    std::array<char, 4096> chunk_{};
};

TEST(Presets, AfterTheEmptyLineNothingMoreIsRead) {
    MadeUpStream source("s+v\n\n", "punkt\n", std::size_t(1) << 30);  // 1 GiB after the empty line
    std::istream in(&source);
    EXPECT_EQ(PresetActions({}, &in), std::vector<A>{A::DiagramSV});
    // The reader may fetch ahead in blocks, so the limit is far above the five bytes of the head
    // but tiny against 1 GiB.
    EXPECT_LE(source.Given(), std::size_t(128 * 1024));
}

TEST(Presets, AHugeFileIsReadLineByLine) {
    // 64 MiB in one line: kept cut, the words after it still apply.
    {
        MadeUpStream source("", "x", std::size_t(64) << 20);
        std::istream in(&source);
        PresetFileReader reader(in);
        std::string line;
        ASSERT_TRUE(reader.NextLine(line));
        EXPECT_EQ(line.size(), PresetFileReader::kMaxKeptLine);
        EXPECT_FALSE(reader.NextLine(line));
        // The bytes dropped from the overlong line count as read too.
        EXPECT_EQ(reader.BytesRead(), std::size_t(64) << 20);
    }
    // Two million words, each handed on as it is read.
    {
        // "hintergrund" and its LF make 12 bytes, so the stream ends exactly after a whole line.
        MadeUpStream source("", "hintergrund\n", 12 * 2000000);
        std::istream in(&source);
        PresetFileReader reader(in);
        std::string line;
        std::size_t n = 0;
        while (reader.NextLine(line)) {
            ASSERT_EQ(line, "hintergrund");
            ++n;
        }
        EXPECT_EQ(n, 2000000u);
    }
}

TEST(Presets, AReadErrorEndsTheReading) {
    // The error strikes well inside the text: the reading ends there, and no
    // line broken off by it is handed on.
    MadeUpStream source("kreuz\npunk", "t\n", 1000000, 200000);
    // The filler completes "punk" to "punkt" and then gives lines of two bytes each.
    std::istream in(&source);
    PresetFileReader reader(in);
    std::string line;
    std::vector<std::string> lines;
    while (reader.NextLine(line)) lines.push_back(line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "kreuz");
    EXPECT_EQ(lines[1], "punkt");
    for (std::size_t i = 2; i < lines.size(); ++i) ASSERT_EQ(lines[i], "t") << i;
    // The 200704 bytes delivered before the throw hold 100348 whole lines, so staying below 100000
    // also requires that the lines read last before the error are not all handed on.
    EXPECT_LT(lines.size(), 200000u / 2);
    EXPECT_FALSE(reader.NextLine(line));
}

struct OrderCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* file;  // nullptr: no file
    std::vector<A> actions;
};

// Arguments are lower-cased before the lookup, lines of the file are not; neither is trimmed.
// Unknown words are skipped, and an empty argument, unlike an empty line, does not keep the file
// from being read. Order and repeats are kept, arguments first: "hintergrund" in both places gives
// the action twice.
TEST(Presets, ArgumentsThenFile) {
    const OrderCase cases[] = {
        {"nothing", {}, nullptr, {}},
        {"upper-case argument applies", {"KREUZ"}, nullptr, {A::Cross}},
        {"upper-case line does nothing", {}, "KREUZ\n", {}},
        {"argument before the file", {"kreuz", "a-tabelle"}, "s+v\n", {A::Cross, A::TableLevel0, A::DiagramSV}},
        {"empty line ends the file", {}, "s+v\n\npunkt\n", {A::DiagramSV}},
        {"twice: command line and file", {"hintergrund"}, "hintergrund\n", {A::Background, A::Background}},
        {"unknown words left out",
         {"gefundene", "", "Pixel"},
         "pixel\n \nKoordinaten\nkoordinaten\n",
         {A::Coordinates}},
        {"blank around a line", {}, " punkt\npunkt \npunkt", {A::Dot}},
        {"mixed-case argument", {"Koordinaten+V"}, nullptr, {A::CoordinatesV}},
        {"arguments are not trimmed", {" s"}, nullptr, {}},
        {"later wins order kept",
         {"v-tabelle"},
         "a-tabelle\r\ntxys-tabelle\r\n",
         {A::TableLevel1, A::TableLevel0, A::TableLevel2}},
        {"every word of the file",
         {},
         "s\ns+v\nkoordinaten\nkoordinaten+v\nkoordinaten+v+a\nstart\nprofi\nkreuz\npunkt\nabweichung\n"
         "objektgroesse\nhintergrund\ntxys-tabelle\nv-tabelle\na-tabelle\n",
         {A::DiagramS, A::DiagramSV, A::Coordinates, A::CoordinatesV, A::CoordinatesVA, A::Beginner, A::Expert,
          A::Cross, A::Dot, A::Deviation, A::ObjectSize, A::Background, A::TableLevel2, A::TableLevel1,
          A::TableLevel0}},
    };
    for (const auto& c : cases) {
        if (c.file) {
            std::istringstream in(c.file);
            EXPECT_EQ(PresetActions(c.arguments, &in), c.actions) << c.name;
        } else {
            EXPECT_EQ(PresetActions(c.arguments, nullptr), c.actions) << c.name;
        }
    }
}

// Gives each test its own directory, told apart by the test's name, and starts by clearing what an
// earlier run may have left there. The preset file itself is not created; each test decides what
// stands at path().
class PresetFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("motra-presets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // Gives back the rights that AnUnreadableFileHandsOnNothing takes away, before the
        // removal. The error_code forms do not throw, which matters because the file need not
        // exist.
        std::filesystem::permissions(path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::string path() const { return (dir_ / kPresetsFileName).string(); }
    std::vector<std::string> Read() const {
        std::vector<std::string> out;
        ForEachPresetFileLine(path(), [&out](const std::string& l) { out.push_back(l); });
        return out;
    }
    std::filesystem::path dir_;
};

TEST_F(PresetFileOnDisk, MissingFileHandsOnNothing) { EXPECT_TRUE(Read().empty()); }

TEST_F(PresetFileOnDisk, ReadsTheWordsOfTheFile) {
    // Binary mode keeps the CR LF pairs as written on every platform. The temporary stream is
    // closed at the end of the statement, so the content is on disk before Read opens the file.
    std::ofstream(path(), std::ios::binary) << "s+v\r\nkreuz\r\n\r\npunkt\r\n";
    EXPECT_EQ(Read(), (std::vector<std::string>{"s+v", "kreuz"}));
}

// On some systems a directory can be opened for reading and fails at the first read, a different
// path from a file that is missing.
TEST_F(PresetFileOnDisk, ADirectoryOfThatNameHandsOnNothing) {
    std::filesystem::create_directory(path());
    EXPECT_TRUE(Read().empty());
}

TEST_F(PresetFileOnDisk, AnUnreadableFileHandsOnNothing) {
    std::ofstream(path(), std::ios::binary) << "kreuz\n";
    std::filesystem::permissions(path(), std::filesystem::perms::none);
    // Taking the rights away has no effect for a superuser, so the test first tries to open the
    // file itself and skips if that works. TearDown still runs after a skip.
    if (std::ifstream(path()).is_open()) GTEST_SKIP() << "running with rights that read any file";
    EXPECT_TRUE(Read().empty());
}

// Pins the name by its characters: with another constant, a file stored under this name would no
// longer be found.
TEST(Presets, FileName) { EXPECT_STREQ(kPresetsFileName, "Vadozedodavorevadurir.txt"); }

}  // namespace
