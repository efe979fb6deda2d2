#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ClientFeatures.h"
#include "battle/replay/BattlePanel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "equip/forge/ForgeHooks.h"
#include "hero/attr/HeroAttrHooks.h"
#include "shop/store/ShopHooks.h"
#include "support/HookReset.h"
#include "support/LogCapture.h"
#include "ui/panels/UIManager.h"

namespace {

// A feature that reads a slot the squads fill (the squad name the UI layer shows), in the phase
// the test gives it: what a feature reading another feature's slot too early looks like. It stays
// registered for the pools later tests make, idle.
std::optional<FeaturePhase> probePhase;
bool probeSawName = false;
void RegisterProbe(FeaturePhase phase) {
    if (phase == probePhase) probeSawName = static_cast<bool>(UIManager::hooks.squadName);
}

std::vector<FeatureEntry> WithProbe(bool first) {
    std::vector<FeatureEntry> list = ClientFeatureList();
    const FeatureEntry probe{"probe", &RegisterProbe};
    if (first) list.insert(list.begin(), probe);
    else list.push_back(probe);
    return list;
}

class FeatureListTest : public ::testing::Test {
protected:
    ~FeatureListTest() override {
        testsupport::ResetHooks();
        probePhase.reset();
    }
};

} // namespace

// The folders with an entry, as the build lists them from CMakeLists.txt.
const std::vector<std::string> kFoldersWithEntry = {
#define CLIENT_FEATURE(folder, Name) #folder,
#include "ClientFeatureList.inc"
#undef CLIENT_FEATURE
};

TEST_F(FeatureListTest, EveryFolderWithAnEntryRegistersOnceInTheLayersOrderAndTheWholeListRunsWithTheCheckOn) {
    std::vector<std::string> names;
    for (const FeatureEntry& f : ClientFeatureList()) names.push_back(f.name);
    EXPECT_EQ(names, kFoldersWithEntry);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // An entry in a folder that the layers leave out, or deeper than one folder inside a layer,
    // would be neither listed nor run.
    namespace fs = std::filesystem;
    const fs::path root = CLIENT_SOURCE_DIR;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const bool buildFolder = it.depth() == 0 && fs::exists(it->path() / "CMakeCache.txt");
        if (it->is_directory() && (buildFolder || it->path().filename().string().starts_with(".") || it.depth() > 2)) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file() || name.size() <= 11 || !name.ends_with("Feature.cpp")) continue;
        const std::string folder = fs::relative(it->path().parent_path(), root).generic_string();
        EXPECT_NE(std::find(names.begin(), names.end(), folder), names.end()) << folder << "/" << name;
    }
    UIManager::hooks = {};
    EXPECT_NO_THROW(RegisterClientFeatures());
    EXPECT_TRUE(UIManager::hooks.squadName);
}

// The squads fill the slot in the Components phase: a reader in the DataPool phase of any place
// in the list finds it filled, and so does a reader listed after the squads; a reader listed
// before them that reads it in the Components phase gets a loud failure at start-up naming
// itself and the phase, not an empty slot for good.
TEST_F(FeatureListTest, AFeatureThatReadsASlotBeforeItsFillerRanFailsNamingItselfAndThePhase) {
    struct Case {
        bool first;
        FeaturePhase phase;
        bool fails;
    };
    for (const Case& c : {Case{true, FeaturePhase::DataPool, false}, Case{false, FeaturePhase::Components, false},
                          Case{true, FeaturePhase::Components, true}}) {
        SCOPED_TRACE(std::string(c.first ? "first, " : "last, ") + FeaturePhaseName(c.phase));
        UIManager::hooks = {};
        probePhase = c.phase;
        probeSawName = false;
        testsupport::LogCapture log;
        if (c.fails) {
            EXPECT_THROW(RunFeatureRegistrations(WithProbe(c.first)), std::logic_error);
            EXPECT_TRUE(log.Contains("Feature registration: probe in phase Components"));
        } else {
            EXPECT_NO_THROW(RunFeatureRegistrations(WithProbe(c.first)));
            EXPECT_NO_THROW(DataPool pool(WithProbe(c.first)));
            EXPECT_TRUE(probeSawName);
        }
    }
}

// Nothing in a feature's registration runs once per process only: a second run of the list fills
// again what the first filled, also what a feature fills for the layers below (not only per pool).
TEST_F(FeatureListTest, ASecondRunOfTheListFillsEverySlotTheFirstFilled) {
    const struct {
        const char* slot;
        std::function<bool()> filled;
    } slots[] = {
        {"BattleResultHooks.zhanChangCouldNextBattle", [] { return bool(BattlePanel::resultHooks.zhanChangCouldNextBattle); }},
        {"BattleResultHooks.openLevel", [] { return bool(BattlePanel::resultHooks.openLevel); }},
        {"ShopHooks.chuanqibi", [] { return bool(ShopHooks::hooks.chuanqibi); }},
        {"HeroAttrHooks.isJueXing", [] { return bool(HeroAttrHooks::hooks.isJueXing); }},
        {"GameLevelHooks.zhuanshen", [] { return bool(GameLevelHooks::hooks.zhuanshen); }},
        {"ForgeHooks.mainRoleLevel", [] { return bool(ForgeHooks::hooks.mainRoleLevel); }},
        {"DailyHooks.jjcTodayAttackTimes", [] { return bool(DailyHooks::hooks.jjcTodayAttackTimes); }},
        {"UIManagerHooks.squadName", [] { return bool(UIManager::hooks.squadName); }},
    };
    RegisterClientFeatures();
    for (const auto& s : slots) EXPECT_TRUE(s.filled()) << s.slot << " after the first run";
    BattlePanel::resultHooks = {};
    ShopHooks::hooks = {};
    HeroAttrHooks::hooks = {};
    GameLevelHooks::hooks = {};
    ForgeHooks::hooks = {};
    DailyHooks::hooks = {};
    UIManager::hooks = {};
    RegisterClientFeatures();
    for (const auto& s : slots) EXPECT_TRUE(s.filled()) << s.slot << " after the second run";
}
