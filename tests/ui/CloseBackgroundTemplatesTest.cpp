#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelTemplateTable.h"

// The back key closes the top panel only through its close background, so a panel whose
// template declares none holds the key for every panel below it and the player is asked to
// quit instead. Every shipped panel with a way out (a close, back or leave button, or the OK,
// claim, confirm or cancel that ends a result or a question) declares one, save the screens
// below, which hold the key on purpose (some of them with no such button at all).
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::map<std::string, const char*> kHoldTheKey = {
    {"UI/LoginPanel/LoginPanel", "sign-in: its return goes back to the account screen"},
    {"UI/MainPanel/MainPanel", "the main screen: its close button folds the button column"},
    {"UI/GameLevelPanel/GameLevelPanel", "a page of the main screen: its close button folds the button column"},
    {"UI/EquipPanel/EquipRongLianPanel", "a page of the main screen: its close button folds the melt result"},
    // The battlefield's event offers: the run waits in the event's state until the player picks.
    {"UI/ZhanChangPanel/ZhanChangZhaoMuPanel", "the recruit offer: a hero must be taken"},
    {"UI/ZhanChangPanel/ZhanChangBuffPanel", "the blessing offer: a buff must be chosen"},
    {"UI/ZhanChangPanel/ZhanChangJueXingPanel", "the awaken offer: a hero must be awakened"},
    {"UI/KuangYeZhanChangPanel/KuangYeZhanChangZhaoMuPanel", "the event copy's recruit offer: a hero must be taken"},
    {"UI/KuangYeZhanChangPanel/KuangYeZhanChangBuffPanel", "the event copy's blessing offer: a buff must be chosen"},
    {"UI/KuangYeZhanChangPanel/KuangYeZhanChangJueXingPanel", "the event copy's awaken offer: a hero must be awakened"},
    {"UI/LoginPanel/CheckUpdatePanel", "the package is too old: its OK leads to the newer one and the screen stays"},
};

// Closed by back another way: the main loop presses the dialog's cancel when no close
// background answers.
const std::map<std::string, const char*> kBackPressesCancel = {
    {"UI/PublicPanel/ConfirmPanel", "the confirm dialog"},
};

// A button is a node the pointer can hit, named as a way out. The aeroplane result's leave
// button is named btnLevel.
const std::regex kCloseButton("btn(Close|Back|Leave|Return|Exit|OK|Ok|Sure|Confirm|Get|LingQu|Cancel)\\w*|btnLevel");

bool Hittable(const json& node) {
    for (const json& c : node.value("components", json::array()))
        if (c.value("type", "") == "BoxCollider") return true;
    return false;
}

void CloseButtons(const json& node, const std::string& path, std::vector<std::string>& out) {
    for (const json& child : node.value("children", json::array())) {
        const std::string name = child.value("name", "");
        const std::string at = path.empty() ? name : path + "/" + name;
        if (std::regex_match(name, kCloseButton) && Hittable(child)) out.push_back(at);
        CloseButtons(child, at, out);
    }
}

// The panel's own component: the one that carries a panel's fields.
bool DeclaresCloseBackground(const json& root, bool& isPanel) {
    for (const json& c : root.value("components", json::array())) {
        if (c.contains("panelIdString")) isPanel = true;
        const bool one = c.contains("btnCloseBg") && c["btnCloseBg"].is_string() && !c["btnCloseBg"].get<std::string>().empty();
        const bool many = c.contains("closeBgs") && c["closeBgs"].is_array() && !c["closeBgs"].empty();
        if (one || many) return true;
    }
    return false;
}

std::set<std::string> TablePaths() {
    std::set<std::string> out;
    const PanelPathFacts variants[] = {{}, {.inReview = true}, {.platId = 6}, {.zhuanshen = 9, .openLevel = 99999}};
    for (const auto& [value, name] : AllPanelIds())
        for (const PanelPathFacts& f : variants)
            if (std::string p = PanelTemplateTable::SelectPath(value, f).path; !p.empty()) out.insert(p);
    return out;
}

TEST(CloseBackgroundTemplatesTest, EveryPanelWithACloseButtonDeclaresItsCloseBackground) {
    const fs::path res = fs::path(CLIENT_SOURCE_DIR) / "res";
    const std::set<std::string> table = TablePaths();
    std::vector<std::string> faults;
    std::set<std::string> held;
    int panels = 0;
    for (const auto& e : fs::recursive_directory_iterator(res)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) continue;
        const std::string path = fs::relative(e.path(), res).replace_extension().generic_string();
        const json& root = doc["root"];
        bool isPanel = table.count(path) > 0;
        const bool declared = DeclaresCloseBackground(root, isPanel);
        if (!isPanel) continue;
        ++panels;
        std::vector<std::string> buttons;
        CloseButtons(root, "", buttons);
        if (declared) continue;
        // Listed screens may have no close button at all: the list says they hold the key.
        if (kHoldTheKey.count(path) || kBackPressesCancel.count(path)) {
            held.insert(path);
            continue;
        }
        if (buttons.empty()) continue;
        faults.push_back(path + ": " + json(buttons).dump());
    }
    EXPECT_GT(panels, 400); // the walk found the panels
    EXPECT_TRUE(faults.empty()) << "no close background, so the back key asks to quit over them:\n"
                                << json(faults).dump(1);
    // A screen on the list that has since gained its close background leaves the list.
    for (const auto& [path, why] : kHoldTheKey) EXPECT_TRUE(held.count(path)) << path << " (" << why << ")";
    for (const auto& [path, why] : kBackPressesCancel) EXPECT_TRUE(held.count(path)) << path << " (" << why << ")";
}

} // namespace
