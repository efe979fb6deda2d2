#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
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

std::string Lines(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += "\n  " + s;
    return out;
}

const fs::path kRoot = CLIENT_SOURCE_DIR;

} // namespace

// A small tree shows what the check finds, and what it lets through.
TEST(GameLayers, TheCheckFindsAFeatureOpeningAScreenPastTheKit) {
    testsupport::TempDir dir;
    const fs::path root = dir.path();
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("CMakeLists.txt", "set(CLIENT_GAME_LAYERS core ui # the kit\n    hero\n    shop)\n");
    write("ui/panels/UIManager.cpp", "GameObject* UIManager::Open(PANEL_ID id) { return instance->Create(id); }\n");
    write("hero/HeroTools.cpp", "void Open(PANEL_ID id) {\n    if (UIManager::instance) UIManager::instance->Create(id);\n}\n"
                                "bool Open(int round);\nvoid Close(PANEL_ID id);\nScreenKit::Open(PANEL_ID::ShopPanel);\n");
    write("shop/ShopCell.cpp", "plat::GameObject* go = ui ? ui->Create(PANEL_ID::ShopPanel) : nullptr;\nicon->Create(id);\n");

    const std::vector<std::string> layers = GameLayers(root);
    EXPECT_EQ(layers, (std::vector<std::string>{"core", "ui", "hero", "shop"}));
    EXPECT_EQ(OpensPastTheKit(root, layers),
              (std::vector<std::string>{"hero/HeroTools.cpp:1: void Open(PANEL_ID id) {",
                                        "hero/HeroTools.cpp:2: if (UIManager::instance) UIManager::instance->Create(id);",
                                        "hero/HeroTools.cpp:5: void Close(PANEL_ID id);",
                                        "shop/ShopCell.cpp:1: plat::GameObject* go = ui ? ui->Create(PANEL_ID::ShopPanel) : nullptr;"}));
}

// One way to open a screen: feature code opens and closes screens through the screen kit, which
// reads a record's panel from its type, never through the manager's Create or a copy of its own.
TEST(GameLayers, FeatureFoldersOpenScreensOnlyThroughTheScreenKit) {
    const std::vector<std::string> layers = GameLayers(kRoot);
    ASSERT_GT(layers.size(), 4u) << "CMakeLists.txt names no CLIENT_GAME_LAYERS";
    const std::vector<std::string> past = OpensPastTheKit(kRoot, layers);
    EXPECT_TRUE(past.empty()) << "screens opened past the kit:" << Lines(past);
}
