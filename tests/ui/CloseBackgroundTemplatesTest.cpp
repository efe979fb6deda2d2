#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ui/panels/GlobalDefine.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelTemplateTable.h"
#include "ui/panels/UIManager.h"

// The back key closes the top panel only through its close background, so a panel whose
// template declares none holds the key for every panel below it and the player is asked to
// quit instead. Every shipped panel with a way out (a close, back or leave button, or the OK,
// claim, confirm or cancel that ends a result or a question) declares one, and so does every
// panel above the pages' layer, buttons or not (a pop-up that closes by itself, an overlay),
// unless the key passes over it to the screen below; save the screens below, which hold the
// key on purpose, or are no panel of their own though the id table names their template.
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
    // The start: nothing lies before these screens, so back asks to quit the game.
    {"UI/LoginPanel/FirstPanel", "the boot screen"},
    {"UI/SystemGongGaoPanel/PrivateRulePanel", "the privacy rules at the first start: agree or refuse"},
    {"UI/LoginPanel/NewLoginPanel", "the choice of sign-in, the first screen after the boot screen"},
    {"UI/LoginPanel/LoginPanel2", "the sign-in with the remembered account and its server"},
    {"UI/TestPanel/TestSpineEffectPanel", "the developers' effect test of the boot screen's test button"},
    // The steps of the start of a new role and of the tutorial wait for the player.
    {"UI/PublicPanel/BlackPanel", "the black cover under the new role's opening steps, closed with them"},
    {"UI/MainPanel/CreateRolePanel", "the new role's naming: the game goes on once the role has a name"},
    {"UI/JuQingPanel/JuQingDialogPanel/JuQingDialogPanel", "the story dialogue: read on or skip it"},
    {"UI/JuQingPanel/JuQingGuoGuanView", "a passed level's text, as the story dialogue: a tap anywhere ends it"},
    {"UI/GuidePanel/TipGuidePanel", "a tutorial step: it waits for its button"},
    {"UI/PublicPanel/ReLinkPanel", "the reconnect indicator: the game waits for its link"},
    {"UI/BattlePanel/BattlePanel2", "the full-screen battle: it ends in its result (or its skip)"},
    {"UI/ZhaoMuPanel/ZhaoMuRewardPanel", "the single pull's reveal: a moment, then the hero's pop-up, which closes"},
    {"UI/HeroPanel/HeroShuXingDescPanel", "an attribute's explanation, shown while a finger holds the attribute"},
    // The battlefield's event choice between battles: the run goes on only with a pick.
    {"UI/ZhanChangPanel/ZhanChangNextBattlePanel", "the event choice after a battle"},
    {"UI/KuangYeZhanChangPanel/KuangYeZhanChangNextBattlePanel", "the event copy's event choice after a battle"},
    {"UI/KuangYeZhanChangPanel/KuangYeZhanChangNextBattlePanel1", "the event copy's choice after its fourth win"},
    {"UI/KuangYeZhanChangPanel/KuangYeZhanChangBattleResultPanel2", "the event copy's choice after a lost battle"},
    // Never on top: the panel over it takes the key.
    {"UI/FeiJi/FeiJiBattlePanel", "the aeroplane run's stage, under the mini-game's main panel, whose back pauses a run"},
    // Parts of a screen that the id table names but no one opens as a panel: the screen's own
    // back handles them.
    {"UI/MainPanel/MainDownPanel", "the main screen's bottom tab bar, put into the main screen"},
    {"UI/ChatPanel/ChatChannelChoosePanel", "the channel chooser inside the chat strip, closed first by its screen's back"},
    {"UI/FriendPanel/FriendListPanel", "a tab page of the friends screen"},
    {"UI/FriendPanel/FriendApplyPanel", "a tab page of the friends screen"},
    {"UI/FriendPanel/FriendFindPanel", "a tab page of the friends screen"},
    {"UI/FriendPanel/FriendBlackListPanel", "a tab page of the friends screen"},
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

// The panel's own component: the one that carries a panel's fields. A panel the back key passes
// over declares a way out of its own kind.
bool DeclaresCloseBackground(const json& root, bool& isPanel) {
    for (const json& c : root.value("components", json::array())) {
        if (c.contains("panelIdString")) isPanel = true;
        const bool one = c.contains("btnCloseBg") && c["btnCloseBg"].is_string() && !c["btnCloseBg"].get<std::string>().empty();
        const bool many = c.contains("closeBgs") && c["closeBgs"].is_array() && !c["closeBgs"].empty();
        if (one || many || c.value("backPassesOver", false)) return true;
    }
    return false;
}

// Template path -> the ids that open it.
std::map<std::string, std::set<int>> TablePaths() {
    std::map<std::string, std::set<int>> out;
    const PanelPathFacts variants[] = {{}, {.inReview = true}, {.platId = 6}, {.zhuanshen = 9, .openLevel = 99999}};
    for (const auto& [value, name] : AllPanelIds())
        for (const PanelPathFacts& f : variants)
            if (std::string p = PanelTemplateTable::SelectPath(value, f).path; !p.empty()) out[p].insert(value);
    return out;
}

// Above the pages' layer, where the back key looks for the top panel; the fly-ins it passes over.
bool AboveThePages(const std::set<int>& ids) {
    for (int id : ids)
        if (GlobalDefine::GetLayerIndex(id) >= 1 && !UIManager::IsFlyIn(id)) return true;
    return false;
}

// The root a template is loaded with: a root that only includes another template is that one's.
json RootOf(const fs::path& res, const json& root, int depth = 0) {
    if (!root.contains("include") || !root["include"].is_string() || root.contains("components") || depth > 4) return root;
    std::ifstream in(res / (root["include"].get<std::string>() + ".json"));
    const json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) return root;
    return RootOf(res, doc["root"], depth + 1);
}

TEST(CloseBackgroundTemplatesTest, EveryPanelWithACloseButtonOrAboveThePagesDeclaresItsWayOut) {
    const fs::path res = fs::path(CLIENT_SOURCE_DIR) / "res";
    const std::map<std::string, std::set<int>> table = TablePaths();
    std::vector<std::string> faults;
    std::set<std::string> held;
    int panels = 0;
    for (const auto& e : fs::recursive_directory_iterator(res)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) continue;
        const std::string path = fs::relative(e.path(), res).replace_extension().generic_string();
        const json root = RootOf(res, doc["root"]);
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
        const auto ids = table.find(path);
        if (buttons.empty() && (ids == table.end() || !AboveThePages(ids->second))) continue;
        faults.push_back(path + ": " + (buttons.empty() ? "no button" : json(buttons).dump()));
    }
    EXPECT_GT(panels, 400); // the walk found the panels
    EXPECT_TRUE(faults.empty()) << "no close background, so the back key asks to quit over them:\n"
                                << json(faults).dump(1);
    // A screen on the list that has since gained its close background leaves the list.
    for (const auto& [path, why] : kHoldTheKey) EXPECT_TRUE(held.count(path)) << path << " (" << why << ")";
    for (const auto& [path, why] : kBackPressesCancel) EXPECT_TRUE(held.count(path)) << path << " (" << why << ")";
}

} // namespace
