// The help pages as the program finds them beside itself: every link and
// picture leads to a file that is there, every page and picture is reached
// from the start page, and the folder holds what the repository holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kInstalled = MOTRA_HILFE_INSTALLED;  // build/hilfe
const fs::path kSource = MOTRA_HILFE_SOURCE;        // resources/hilfe
const fs::path kProgramSource = kSource.parent_path().parent_path() / "src";

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (more < 0) return false;
        if (i + static_cast<size_t>(more) >= s.size() && more > 0) return false;  // cut short
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) >> 6) != 0x2) return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

struct Link {
    std::string target;    // as written
    std::string fragment;  // after '#', may be empty
};

// href and src attributes of a page (the pages are our own, written plainly).
std::vector<Link> Links(const std::string& html) {
    static const std::regex attr(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    std::vector<Link> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), attr); it != std::sregex_iterator(); ++it) {
        std::string v = (*it)[1];
        Link l;
        const auto hash = v.find('#');
        l.target = v.substr(0, hash);
        if (hash != std::string::npos) l.fragment = v.substr(hash + 1);
        out.push_back(l);
    }
    return out;
}

std::set<std::string> Ids(const std::string& html) {
    static const std::regex id(R"re(\bid\s*=\s*"([^"]*)")re", std::regex::icase);
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1]);
    return out;
}

// Every file below dir, as paths relative to it.
std::set<std::string> Files(const fs::path& dir) {
    std::set<std::string> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), dir).generic_string());
    return out;
}

bool IsPage(const std::string& rel) { return rel.size() > 5 && rel.substr(rel.size() - 5) == ".html"; }

TEST(HelpPages, StartPageIsBesideTheProgram) {
    EXPECT_TRUE(fs::is_regular_file(kInstalled / "index.html")) << kInstalled;
}

TEST(HelpPages, FolderHoldsWhatTheRepositoryHolds) {
    const auto source = Files(kSource), installed = Files(kInstalled);
    ASSERT_FALSE(source.empty());
    for (const auto& f : source) {
        ASSERT_TRUE(installed.count(f)) << f << " is not copied beside the program";
        EXPECT_EQ(Read(kSource / f), Read(kInstalled / f)) << f << " differs from the repository's";
    }
}

TEST(HelpPages, EveryLinkAndPictureExists) {
    const auto files = Files(kInstalled);
    int links = 0;
    for (const auto& f : files) {
        if (!IsPage(f)) continue;
        const fs::path page = kInstalled / f;
        const std::string html = Read(page);
        for (const Link& l : Links(html)) {
            ++links;
            ASSERT_EQ(l.target.find("://"), std::string::npos)
                << f << ": " << l.target << " (the help works without a network)";
            ASSERT_NE(l.target.rfind("mailto:", 0), 0u) << f << ": " << l.target;
            ASSERT_FALSE(!l.target.empty() && l.target[0] == '/') << f << ": absolute path " << l.target;
            ASSERT_EQ(l.target.find('\\'), std::string::npos) << f << ": " << l.target;
            const fs::path target = l.target.empty() ? page : page.parent_path() / l.target;
            ASSERT_TRUE(fs::is_regular_file(target)) << f << " links to the missing " << l.target;
            // Inside the help folder.
            const auto rel = fs::relative(fs::weakly_canonical(target), fs::weakly_canonical(kInstalled));
            ASSERT_NE(rel.generic_string().rfind("..", 0), 0u) << f << ": " << l.target << " leaves the folder";
            if (!l.fragment.empty()) {
                EXPECT_TRUE(Ids(Read(target)).count(l.fragment)) << f << ": no anchor #" << l.fragment;
            }
        }
    }
    EXPECT_GT(links, 20);
}

TEST(HelpPages, EveryPageAndPictureIsReachedFromTheStartPage) {
    const auto files = Files(kInstalled);
    std::set<std::string> reached{"index.html"};
    std::vector<std::string> todo{"index.html"};
    while (!todo.empty()) {
        const std::string f = todo.back();
        todo.pop_back();
        for (const Link& l : Links(Read(kInstalled / f))) {
            if (l.target.empty()) continue;
            const fs::path target = fs::weakly_canonical(kInstalled / fs::path(f).parent_path() / l.target);
            const std::string rel = fs::relative(target, fs::weakly_canonical(kInstalled)).generic_string();
            if (reached.insert(rel).second && IsPage(rel)) todo.push_back(rel);
        }
    }
    for (const auto& f : files) EXPECT_TRUE(reached.count(f)) << f << " is not reached from index.html";
}

TEST(HelpPages, PagesAreGermanUtf8WithATitle) {
    const std::vector<std::string> tasks{
        "film-laden.html", "filmsteuerung.html", "objektfarbe.html", "kalibrieren.html", "analysieren.html",
        "manuell.html",    "auswerten.html",     "exportieren.html", "analyseart.html",  "sucheinstellungen.html"};
    const auto files = Files(kInstalled);
    for (const auto& t : tasks) EXPECT_TRUE(files.count(t)) << t;
    for (const auto& f : files) {
        if (!IsPage(f)) continue;
        const std::string html = Read(kInstalled / f);
        EXPECT_TRUE(ValidUtf8(html)) << f;
        EXPECT_NE(html.find("<html lang=\"de\">"), std::string::npos) << f;
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << f;
        EXPECT_TRUE(std::regex_search(html, std::regex("<title>[^<]+</title>"))) << f;
        EXPECT_TRUE(std::regex_search(html, std::regex("<h1>[^<]+</h1>"))) << f;
        // Every picture says what it shows.
        static const std::regex img(R"re(<img\b[^>]*>)re");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), img); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(std::regex_search(it->str(), std::regex(R"re(\balt="[^"]+")re"))) << f << ": " << it->str();
    }
}

// The program's texts: every string literal under src, adjacent literals joined
// ("ab " "cd" is "ab cd"), one a line.
std::string ProgramTexts() {
    static const std::regex adjacent(R"re("\s*\n\s*")re");
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::string texts;
    for (const auto& f : Files(kProgramSource)) {
        const fs::path p(f);
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        const std::string code = std::regex_replace(Read(kProgramSource / p), adjacent, "");
        for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it)
            texts += (*it)[1].str() + '\n';
    }
    return texts;
}

// The texts a page quotes in „German quotation marks“, with line breaks and runs of
// blanks as one blank and the few entities the pages use decoded.
std::vector<std::string> Quotes(const std::string& html) {
    static const std::regex quote("\xe2\x80\x9e([\\s\\S]*?)\xe2\x80\x9c");
    static const std::regex blanks("\\s+");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), quote); it != std::sregex_iterator(); ++it) {
        std::string q = std::regex_replace((*it)[1].str(), blanks, " ");
        for (const auto& [entity, ch] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}})
            for (auto at = q.find(entity); at != std::string::npos; at = q.find(entity))
                q.replace(at, std::string(entity).size(), ch);
        out.push_back(q);
    }
    return out;
}

// The parts of a quote that must stand in the program word for word: what lies
// between its numbers (an example's values, "14/24") and its ellipses ("…").
std::vector<std::string> FixedParts(const std::string& quote) {
    static const std::regex cut("[0-9]+|\xe2\x80\xa6");
    std::vector<std::string> parts;
    for (std::sregex_token_iterator it(quote.begin(), quote.end(), cut, -1), end; it != end; ++it)
        if (it->length() >= 2) parts.push_back(*it);
    return parts;
}

// A page that quotes a message, a caption or a question quotes it as the program
// shows it, so a user finds on the page the words on the screen.
TEST(HelpPages, QuotedTextsAreTheProgramsOwn) {
    const std::string program = ProgramTexts();
    ASSERT_NE(program.find("Wie soll die Analyse erfolgen?"), std::string::npos);
    int quotes = 0;
    for (const auto& f : Files(kSource)) {
        if (!IsPage(f)) continue;
        for (const std::string& q : Quotes(Read(kSource / f))) {
            ++quotes;
            for (const std::string& part : FixedParts(q))
                EXPECT_NE(program.find(part), std::string::npos) << f << ": „" << q << "“ is not the program's text";
        }
    }
    EXPECT_GT(quotes, 20);
}

TEST(HelpPages, TheCheckerSeesBrokenLinks) {
    const std::string page = R"(<a href="da.html#oben">x</a> <img src="bilder/b.png" alt="b"> <a href="#">y</a>)";
    const auto links = Links(page);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].target, "da.html");
    EXPECT_EQ(links[0].fragment, "oben");
    EXPECT_EQ(links[1].target, "bilder/b.png");
    EXPECT_EQ(links[2].target, "");
    EXPECT_EQ(Ids(R"(<h2 id="oben">)"), std::set<std::string>{"oben"});
    EXPECT_TRUE(
        ValidUtf8("Gr\xc3\xb6\xc3\x9f"
                  "e"));
    EXPECT_FALSE(
        ValidUtf8("Gr\xf6\xdf"
                  "e"));  // Latin-1
    // A quote broken over two lines; the numbers of an example are no fixed part.
    EXPECT_EQ(Quotes("die Frage \xe2\x80\x9eWie soll die\n  Analyse erfolgen?\xe2\x80\x9c und \xe2\x80\x9e"
                     "14/24\xe2\x80\x9c"),
              (std::vector<std::string>{"Wie soll die Analyse erfolgen?", "14/24"}));
    EXPECT_EQ(FixedParts("Abmessungen:384/288 \xe2\x80\xa6 mehr"), (std::vector<std::string>{"Abmessungen:", " mehr"}));
}

}  // namespace
