#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/FeatureRegistry.h"
#include "core/Hook.h"
#include "support/LogCapture.h"

namespace {

// Two toy features: Filler fills a slot that Reader reads, each in the phase the case picks.
struct ToyHooks {
    Hook<int()> level;
    Hook<void(int)> shown;
    static ToyHooks hooks;
};
ToyHooks ToyHooks::hooks;

enum class Read { Call, Test, Copy, Throw };

struct Script {
    FeaturePhase fillIn = FeaturePhase::Panels;
    FeaturePhase readIn = FeaturePhase::CrossFeature;
    Read how = Read::Call;
    std::vector<std::string> trace; // feature/phase of each call, as RegisteringPhase() tells it
    int got = 0;
};
Script script;

void Trace(const char* feature, FeaturePhase phase) {
    const std::optional<FeaturePhase> now = RegisteringPhase();
    script.trace.push_back(std::string(feature) + "/" + (now && *now == phase ? FeaturePhaseName(phase) : "wrong phase"));
}

void Filler(FeaturePhase phase) {
    Trace("Filler", phase);
    if (phase != script.fillIn) return;
    // A filler that chains onto what was there reads the empty slot on purpose.
    EXPECT_FALSE(ToyHooks::hooks.level.Current());
    ToyHooks::hooks.level = [] { return 7; };
}

void Reader(FeaturePhase phase) {
    Trace("Reader", phase);
    if (phase != script.readIn) return;
    switch (script.how) {
    case Read::Call: script.got = ToyHooks::hooks.level(); break;
    case Read::Test: script.got = ToyHooks::hooks.level ? 1 : -1; break;
    case Read::Copy: {
        const Hook<int()> copy = ToyHooks::hooks.level;
        script.got = copy ? copy() : -1;
        break;
    }
    case Read::Throw: throw std::runtime_error("table row 3 unreadable");
    }
}

class FeatureRegistryTest : public ::testing::Test {
protected:
    FeatureRegistryTest() {
        ToyHooks::hooks = {};
        script = {};
    }
    ~FeatureRegistryTest() override { ToyHooks::hooks = {}; }
};

TEST_F(FeatureRegistryTest, EachPhaseRunsOverAllFeaturesBeforeTheNextAndALaterPhaseReadsAnEarlierOnesFilling) {
    EXPECT_FALSE(RegisteringPhase());
    // The reader comes first in the list: its CrossFeature phase still runs after every Panels.
    for (Read how : {Read::Call, Read::Test, Read::Copy}) {
        script = {};
        script.how = how;
        ToyHooks::hooks = {};
        RunFeatureRegistrations({{"Reader", &Reader}, {"Filler", &Filler}});
        EXPECT_EQ(script.got, how == Read::Test ? 1 : 7);
    }
    EXPECT_EQ(script.trace, (std::vector<std::string>{"Reader/ModelsAndRoutes", "Filler/ModelsAndRoutes", "Reader/Panels",
                                                      "Filler/Panels", "Reader/CrossFeature", "Filler/CrossFeature"}));
    EXPECT_FALSE(RegisteringPhase());
    // A slot nobody filled is read only outside a run, where it is simply empty.
    EXPECT_FALSE(ToyHooks::hooks.shown);
}

TEST_F(FeatureRegistryTest, AnEmptySlotReadBeforeItsFillerRanFailsNamingTheReaderAndItsPhase) {
    using P = FeaturePhase;
    const struct Case {
        const char* what;
        P fillIn, readIn;
        Read how;
        bool readerFirst;
        std::vector<std::string> ran; // up to the fault
        std::string reason;
    } cases[] = {
        {"read a phase before the fill", P::CrossFeature, P::Panels, Read::Call, false,
         {"Filler/ModelsAndRoutes", "Reader/ModelsAndRoutes", "Filler/Panels", "Reader/Panels"}, "an empty hook was called"},
        {"read in the same phase by an earlier feature", P::Panels, P::Panels, Read::Test, true,
         {"Reader/ModelsAndRoutes", "Filler/ModelsAndRoutes", "Reader/Panels"}, "an empty hook was tested"},
        {"forwarded before the fill", P::CrossFeature, P::CrossFeature, Read::Copy, true,
         {"Reader/ModelsAndRoutes", "Filler/ModelsAndRoutes", "Reader/Panels", "Filler/Panels", "Reader/CrossFeature"},
         "an empty hook was copied"},
        {"any other fault", P::Panels, P::ModelsAndRoutes, Read::Throw, true, {"Reader/ModelsAndRoutes"},
         "table row 3 unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToyHooks::hooks = {};
        script = {};
        script.fillIn = c.fillIn;
        script.readIn = c.readIn;
        script.how = c.how;
        const FeatureEntry reader{"Reader", &Reader}, filler{"Filler", &Filler};
        testsupport::LogCapture log;
        std::string what;
        try {
            RunFeatureRegistrations(c.readerFirst ? std::vector{reader, filler} : std::vector{filler, reader});
        } catch (const std::logic_error& e) {
            what = e.what();
        }
        const std::string named = std::string("Reader in phase ") + FeaturePhaseName(c.readIn) + ": ";
        EXPECT_NE(what.find(named + c.reason), std::string::npos) << what;
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0], what);
        EXPECT_EQ(script.trace, c.ran) << "nothing runs after the fault";
        EXPECT_EQ(script.got, 0);
        EXPECT_FALSE(RegisteringPhase());
    }
    // Once the run is over the same read is a plain read of an empty slot.
    EXPECT_FALSE(ToyHooks::hooks.level);
}

} // namespace
