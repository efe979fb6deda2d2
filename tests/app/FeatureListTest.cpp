#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// The layers with an entry, as the build lists them from CMakeLists.txt.
const std::vector<std::string> kLayersWithEntry = {
#define CLIENT_FEATURE(folder, Name) #folder,
#include "ClientFeatureList.inc"
#undef CLIENT_FEATURE
};

TEST_F(FeatureListTest, EveryFolderWithAnEntryRegistersOnceInTheLayersOrderAndTheWholeListRunsWithTheCheckOn) {
    std::vector<std::string> names;
    for (const FeatureEntry& f : ClientFeatureList()) names.push_back(f.name);
    EXPECT_EQ(names, kLayersWithEntry);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // An entry in a folder that the layers leave out would be neither built nor run.
    for (const auto& folder : std::filesystem::directory_iterator(CLIENT_SOURCE_DIR)) {
        if (!folder.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = file.path().filename().string();
            if (name.size() > 11 && name.ends_with("Feature.cpp")) {
                EXPECT_NE(std::find(names.begin(), names.end(), folder.path().filename().string()), names.end()) << name;
            }
        }
    }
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
