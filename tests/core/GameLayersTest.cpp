#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's layers, lowest first, as the build lists them (CLIENT_GAME_LAYERS in CMakeLists.txt).
std::vector<std::string> GameLayers(const fs::path& root) {
    const std::string cmake = ReadFile(root / "CMakeLists.txt");
    const size_t from = cmake.find("set(CLIENT_GAME_LAYERS");
    if (from == std::string::npos) return {};
    const size_t end = cmake.find(')', from);
    std::string list = cmake.substr(from + 22, end - from - 22);
    list = std::regex_replace(list, std::regex("#[^\n]*"), " ");
    std::vector<std::string> layers;
    std::istringstream words(list);
    for (std::string w; words >> w;) layers.push_back(w);
    return layers;
}

struct Source {
    std::string path; // relative to the root, with '/'
    std::string folder;
    std::string text;
};

std::vector<Source> Sources(const fs::path& root, const std::vector<std::string>& folders) {
    std::vector<Source> out;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            out.push_back({fs::relative(e.path(), root).generic_string(), folder, ReadFile(e.path())});
        }
    }
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return out;
}

// The quoted includes of a file, one a line (an include in a comment is none).
std::vector<std::string> Includes(const std::string& text) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::istringstream lines(text);
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, m, include)) out.push_back(m[1]);
    return out;
}

// The class names a base list derives from: "public plat::Ref<X>, private Y" gives Ref and Y.
std::vector<std::string> BaseNames(const std::string& list) {
    static const std::regex name(R"((?:(?:public|protected|private|virtual)\s+)*([\w:]+)\s*(?:<.*>)?\s*)");
    std::vector<std::string> out;
    int depth = 0;
    std::string part;
    auto take = [&] {
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        std::smatch m;
        if (std::regex_match(part, m, name)) {
            const std::string qualified = m[1];
            out.push_back(qualified.substr(qualified.rfind(':') == std::string::npos ? 0 : qualified.rfind(':') + 1));
        }
        part.clear();
    };
    for (char c : list) {
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == ',' && depth == 0) take();
        else part += c;
    }
    take();
    return out;
}

std::string TopFolder(const std::string& include) { return include.substr(0, include.find('/')); }

// The headers that declare a screen: a class deriving from BasePanel, directly or through
// another panel class (BaseDropMenuPanel, EquipInfoOnePanel, ...).
std::set<std::string> PanelHeaders(const std::vector<Source>& sources) {
    static const std::regex declaration(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;:][^{;]*)\{)");
    std::map<std::string, std::vector<std::string>> bases;
    std::map<std::string, std::vector<std::string>> classesOf;
    for (const Source& s : sources) {
        if (s.path.size() < 2 || s.path.substr(s.path.size() - 2) != ".h") continue;
        for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), declaration); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            for (const std::string& b : BaseNames(std::regex_replace(std::string((*it)[2]), std::regex("\\s+"), " ")))
                bases[name].push_back(b);
            classesOf[s.path].push_back(name);
        }
    }
    std::map<std::string, bool> panel{{"BasePanel", true}};
    std::function<bool(const std::string&, int)> isPanel = [&](const std::string& c, int depth) {
        if (auto known = panel.find(c); known != panel.end()) return known->second;
        if (depth > 32) return false;
        bool found = false;
        for (const std::string& b : bases[c]) found = found || isPanel(b, depth + 1);
        return panel[c] = found;
    };
    std::set<std::string> out;
    for (const auto& [header, classes] : classesOf)
        if (std::any_of(classes.begin(), classes.end(), [&](const std::string& c) { return isPanel(c, 0); }))
            out.insert(header);
    return out;
}

struct Findings {
    std::vector<std::string> upward;      // "file -> include"
    std::vector<std::string> otherPanels; // "file -> include"
};

// What the layering forbids in the tree at `root`: a folder including a higher layer, and a
// feature folder (a layer above ui) including a panel class of another feature folder.
Findings Check(const fs::path& root, const std::vector<std::string>& layers) {
    std::map<std::string, size_t> rank;
    for (size_t i = 0; i < layers.size(); ++i) rank[layers[i]] = i;
    const size_t firstFeature = rank.count("ui") ? rank["ui"] + 1 : 0;
    const std::vector<Source> sources = Sources(root, layers);
    const std::set<std::string> panels = PanelHeaders(sources);
    Findings f;
    for (const Source& s : sources) {
        for (const std::string& inc : Includes(s.text)) {
            const std::string top = TopFolder(inc);
            const auto to = rank.find(top);
            if (to == rank.end() || top == s.folder) continue;
            if (to->second > rank[s.folder]) f.upward.push_back(s.path + " -> " + inc);
            else if (rank[s.folder] >= firstFeature && to->second >= firstFeature && panels.count(inc))
                f.otherPanels.push_back(s.path + " -> " + inc);
        }
    }
    return f;
}

// Where a feature folder opens a screen past the screen kit: the manager's Create called
// directly, or an Open(PANEL_ID) or Close(PANEL_ID) of the folder's own ("file:line: text").
std::vector<std::string> OpensPastTheKit(const fs::path& root, const std::vector<std::string>& layers) {
    static const std::regex create(R"((?:UIManager::instance|\bui)\s*(?:->|\.)\s*Create\s*\()");
    static const std::regex copy(R"(\b(?:Open|Close)\s*\(\s*PANEL_ID\s+\w+\s*\)\s*(?:const\s*)?[{;])");
    const auto ui = std::find(layers.begin(), layers.end(), "ui");
    const std::vector<std::string> features(ui == layers.end() ? layers.begin() : ui + 1, layers.end());
    std::vector<std::string> out;
    for (const Source& s : Sources(root, features)) {
        std::istringstream lines(s.text);
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            ++n;
            if (std::regex_search(line, create) || std::regex_search(line, copy))
                out.push_back(s.path + ":" + std::to_string(n) + ": " + line.substr(line.find_first_not_of(" ")));
        }
    }
    return out;
}

// The files that may set a button's click themselves: the tap binder and the panel base's own
// BindClick, which make the patch lookup.
const std::set<std::string> kTapBinders = {"ui/widgets/BindTap.cpp", "ui/panels/BasePanel.cpp"};

// Where the UI layer or a feature folder sets a click handler past the binder, so that the tap
// is no dispatch point a script can replace ("file:line: text"). A comment is no assignment.
std::vector<std::string> TapsPastTheBinder(const fs::path& root, const std::vector<std::string>& layers) {
    static const std::regex assign(R"(\bonClick\s*=(?!=))");
    const auto ui = std::find(layers.begin(), layers.end(), "ui");
    const std::vector<std::string> folders(ui == layers.end() ? layers.begin() : ui, layers.end());
    std::vector<std::string> out;
    for (const Source& s : Sources(root, folders)) {
        if (kTapBinders.count(s.path)) continue;
        std::istringstream lines(s.text);
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            ++n;
            const std::string code = line.substr(0, line.find("//"));
            if (std::regex_search(code, assign))
                out.push_back(s.path + ":" + std::to_string(n) + ": " + line.substr(line.find_first_not_of(" ")));
        }
    }
    return out;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += "\n  " + s;
    return out;
}

const fs::path kRoot = CLIENT_SOURCE_DIR;

} // namespace

// A small tree of four layers shows what the checks find, and what they let through.
TEST(GameLayers, TheChecksFindAnIncludeUpTheLayersAnotherFeaturesPanelClassAndAnOpeningPastTheKit) {
    testsupport::TempDir dir;
    const fs::path root = dir.path();
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("CMakeLists.txt", "set(CLIENT_GAME_LAYERS core ui # the kit\n    hero\n    shop)\n");
    write("ui/panels/BasePanel.h", "class BasePanel : public plat::Component {};\n");
    write("ui/panels/BaseDropMenuPanel.h", "#include \"ui/panels/BasePanel.h\"\nclass BaseDropMenuPanel : public BasePanel {};\n");
    write("hero/HeroPanel.h", "class HeroPanel final : public BaseDropMenuPanel {\n};\n");
    write("hero/HeroArgs.h", "struct HeroArgs {\n    int id = 0;\n};\n");
    write("hero/HeroPanel.cpp", "#include \"hero/HeroPanel.h\"\n#include \"ui/panels/BaseDropMenuPanel.h\"\n#include \"shop/ShopArgs.h\"\n");
    write("shop/ShopArgs.h", "struct ShopArgs {};\n");
    write("shop/ShopPanel.cpp", "#include \"hero/HeroArgs.h\"\n  #include \"hero/HeroPanel.h\"\n// #include \"hero/HeroPanel.h\" is no include\n");
    write("core/Core.cpp", "#include \"ui/panels/BasePanel.h\"\n");
    write("ui/panels/UIManager.cpp", "GameObject* UIManager::Open(PANEL_ID id) { return instance->Create(id); }\n");
    write("hero/HeroTools.cpp", "void Open(PANEL_ID id) {\n    if (UIManager::instance) UIManager::instance->Create(id);\n}\n"
                                "bool Open(int round);\nvoid Close(PANEL_ID id);\nScreenKit::Open(PANEL_ID::ShopPanel);\n");
    write("shop/ShopCell.cpp", "plat::GameObject* go = ui ? ui->Create(PANEL_ID::ShopPanel) : nullptr;\nicon->Create(id);\n");

    const std::vector<std::string> layers = GameLayers(root);
    EXPECT_EQ(layers, (std::vector<std::string>{"core", "ui", "hero", "shop"}));
    const Findings f = Check(root, layers);
    EXPECT_EQ(f.upward, (std::vector<std::string>{"core/Core.cpp -> ui/panels/BasePanel.h",
                                                   "hero/HeroPanel.cpp -> shop/ShopArgs.h"}));
    EXPECT_EQ(f.otherPanels, (std::vector<std::string>{"shop/ShopPanel.cpp -> hero/HeroPanel.h"}));
    EXPECT_EQ(OpensPastTheKit(root, layers),
              (std::vector<std::string>{"hero/HeroTools.cpp:1: void Open(PANEL_ID id) {",
                                        "hero/HeroTools.cpp:2: if (UIManager::instance) UIManager::instance->Create(id);",
                                        "hero/HeroTools.cpp:5: void Close(PANEL_ID id);",
                                        "shop/ShopCell.cpp:1: plat::GameObject* go = ui ? ui->Create(PANEL_ID::ShopPanel) : nullptr;"}));
}

// The layers point down: no folder of the game includes a layer above it.
TEST(GameLayers, NoFolderIncludesAHigherLayer) {
    const std::vector<std::string> layers = GameLayers(kRoot);
    ASSERT_GT(layers.size(), 4u) << "CMakeLists.txt names no CLIENT_GAME_LAYERS";
    ASSERT_EQ(layers.front(), "core");
    const Findings f = Check(kRoot, layers);
    EXPECT_TRUE(f.upward.empty()) << "includes of a higher layer:" << Lines(f.upward);
}

// A feature opens another feature's screen by its record, or raises what it wants: it never
// includes that feature's panel class.
TEST(GameLayers, NoFeatureIncludesAnotherFeaturesPanelClass) {
    const std::vector<std::string> layers = GameLayers(kRoot);
    ASSERT_GT(layers.size(), 4u) << "CMakeLists.txt names no CLIENT_GAME_LAYERS";
    const Findings f = Check(kRoot, layers);
    EXPECT_TRUE(f.otherPanels.empty()) << "includes of another feature's panel class:" << Lines(f.otherPanels);
}

// One way to open a screen: feature code opens and closes screens through the screen kit, which
// reads a record's panel from its type, never through the manager's Create or a copy of its own.
TEST(GameLayers, FeatureFoldersOpenScreensOnlyThroughTheScreenKit) {
    const std::vector<std::string> layers = GameLayers(kRoot);
    ASSERT_GT(layers.size(), 4u) << "CMakeLists.txt names no CLIENT_GAME_LAYERS";
    const std::vector<std::string> past = OpensPastTheKit(kRoot, layers);
    EXPECT_TRUE(past.empty()) << "screens opened past the kit:" << Lines(past);
}

// A small tree shows what the tap check finds: assignments in the UI layer and the features, but
// not the binder's own, a comparison, a comment or a layer below the UI.
TEST(GameLayers, TheTapCheckFindsAClickSetPastTheBinder) {
    testsupport::TempDir dir;
    const fs::path root = dir.path();
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("CMakeLists.txt", "set(CLIENT_GAME_LAYERS core ui hero)\n");
    write("core/Bus.cpp", "l->onClick = f;\n");
    write("ui/widgets/BindTap.cpp", "plat::UIEventListener::Get(button)->onClick = [self](plat::GameObject*) {};\n");
    write("ui/lists/Row.cpp", "void Row::Start() {\n    plat::UIEventListener::Get(gameObject())->onClick = nullptr;\n}\n");
    write("hero/HeroCell.h", "// never set onClick = ... here\nbool Bound() const { return l->onClick == nullptr; }\n");
    write("hero/HeroCell.cpp", "BindTap(this, btn, \"Click\", &HeroCell::Click);\n    if (l) l->onClick=fn;\n");
    EXPECT_EQ(TapsPastTheBinder(root, GameLayers(root)),
              (std::vector<std::string>{"hero/HeroCell.cpp:2: if (l) l->onClick=fn;",
                                        "ui/lists/Row.cpp:2: plat::UIEventListener::Get(gameObject())->onClick = nullptr;"}));
}

// Every tap is a dispatch point: the UI layer and the features bind buttons through BindTap (or
// a panel's BindClick), never by setting a listener's onClick.
TEST(GameLayers, UiAndFeatureFoldersBindEveryTapThroughTheBinder) {
    const std::vector<std::string> layers = GameLayers(kRoot);
    ASSERT_GT(layers.size(), 4u) << "CMakeLists.txt names no CLIENT_GAME_LAYERS";
    const std::vector<std::string> past = TapsPastTheBinder(kRoot, layers);
    EXPECT_TRUE(past.empty()) << "taps set past the binder (use BindTap):" << Lines(past);
}
