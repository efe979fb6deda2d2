#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ClientFeatures.h"
#include "core/FeatureRegistry.h"
#include "support/LogCapture.h"
#include "ui/panels/UIManager.h"

namespace {

// A feature that reads a slot the squads fill (the squad name the UI layer shows), in the phase
// the test gives it: what a feature reading another feature's slot too early looks like.
FeaturePhase probePhase = FeaturePhase::CrossFeature;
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
    ~FeatureListTest() override { UIManager::hooks = {}; }
};

} // namespace

TEST_F(FeatureListTest, EveryFeatureFolderRegistersOnceAndTheWholeListRunsWithTheCheckOn) {
    std::set<std::string> names;
    for (const FeatureEntry& f : ClientFeatureList()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    for (const char* folder : {"ui", "account", "boot", "equip", "hero", "battle", "campaign", "hub", "herocraft", "shop",
                               "social", "pvp", "squad", "expedition", "minigame", "home", "preview"})
        EXPECT_TRUE(names.count(folder)) << folder;
    UIManager::hooks = {};
    EXPECT_NO_THROW(RegisterClientFeatures());
    EXPECT_TRUE(UIManager::hooks.squadName);
}

// The squads fill the slot in their first phase: a reader in the last phase of any place in the
// list finds it filled; a reader listed before the squads that reads it in the first phase gets a
// loud failure at start-up naming itself and the phase, not an empty slot for good.
TEST_F(FeatureListTest, AFeatureThatReadsASlotBeforeItsFillerRanFailsNamingItselfAndThePhase) {
    struct Case {
        bool first;
        FeaturePhase phase;
        bool fails;
    };
    for (const Case& c : {Case{true, FeaturePhase::CrossFeature, false}, Case{false, FeaturePhase::ModelsAndRoutes, false},
                          Case{true, FeaturePhase::ModelsAndRoutes, true}}) {
        SCOPED_TRACE(std::string(c.first ? "first, " : "last, ") + FeaturePhaseName(c.phase));
        UIManager::hooks = {};
        probePhase = c.phase;
        probeSawName = false;
        testsupport::LogCapture log;
        if (c.fails) {
            EXPECT_THROW(RunFeatureRegistrations(WithProbe(c.first)), std::logic_error);
            EXPECT_TRUE(log.Contains("Feature registration: probe in phase ModelsAndRoutes"));
        } else {
            EXPECT_NO_THROW(RunFeatureRegistrations(WithProbe(c.first)));
            EXPECT_TRUE(probeSawName);
        }
    }
}
