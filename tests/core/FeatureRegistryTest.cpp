#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DataPool.h"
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

// Idle, the toys do nothing: they stay registered for the pools the other tests make.
struct Script {
    bool on = false;
    std::optional<FeaturePhase> fillIn, readIn; // none: never

    Read how = Read::Call;
    std::vector<std::string> trace; // feature/phase of each call, as RegisteringPhase() tells it
    std::vector<const DataPool*> pools; // the pool each DataPool phase was given
    int got = 0;
};
Script script;

bool Trace(const char* feature, FeaturePhase phase) {
    if (!script.on) return false;
    const std::optional<FeaturePhase> now = RegisteringPhase();
    script.trace.push_back(std::string(feature) + "/" + (now && *now == phase ? FeaturePhaseName(phase) : "wrong phase"));
    if (phase == FeaturePhase::DataPool) script.pools.push_back(&FeatureDataPool());
    return true;
}

void Filler(FeaturePhase phase) {
    if (!Trace("Filler", phase) || phase != script.fillIn) return;
    // A filler that chains onto what was there reads the empty slot on purpose.
    EXPECT_FALSE(ToyHooks::hooks.level.Current());
    ToyHooks::hooks.level = [] { return 7; };
}

void Reader(FeaturePhase phase) {
    if (!Trace("Reader", phase) || phase != script.readIn) return;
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

const FeatureEntry reader{"Reader", &Reader}, filler{"Filler", &Filler};

// Both phases, as the client runs them: the list at start-up, then a pool made from it.
void RunBoth(const std::vector<FeatureEntry>& list) {
    RunFeatureRegistrations(list);
    DataPool pool(list);
}

class FeatureRegistryTest : public ::testing::Test {
protected:
    FeatureRegistryTest() {
        ToyHooks::hooks = {};
        script = {};
        script.on = true;
    }
    ~FeatureRegistryTest() override {
        ToyHooks::hooks = {};
        script = {};
    }
};

TEST_F(FeatureRegistryTest, EachPhaseRunsOverAllFeaturesBeforeTheNextAndALaterPhaseReadsAnEarlierOnesFilling) {
    EXPECT_FALSE(RegisteringPhase());
    // The reader comes first in the list: its DataPool phase still runs after every Components.
    for (Read how : {Read::Call, Read::Test, Read::Copy}) {
        script = {};
        script.on = true;
        script.how = how;
        script.fillIn = FeaturePhase::Components;
        script.readIn = FeaturePhase::DataPool;
        ToyHooks::hooks = {};
        RunBoth({reader, filler});
        EXPECT_EQ(script.got, how == Read::Test ? 1 : 7);
    }
    EXPECT_EQ(script.trace, (std::vector<std::string>{"Reader/Components", "Filler/Components", "Reader/DataPool",
                                                      "Filler/DataPool"}));
    EXPECT_FALSE(RegisteringPhase());
    EXPECT_THROW(FeatureDataPool(), std::logic_error);
    // A slot nobody filled is read only outside a run, where it is simply empty.
    EXPECT_FALSE(ToyHooks::hooks.shown);
}

// Every pool gets its rows from the features' DataPool phase, the pool made without a list from
// every feature registered so far, each once however often the list ran.
TEST_F(FeatureRegistryTest, EveryNewPoolIsFilledByTheRegisteredFeaturesEachOnceInTheOrderTheyFirstRan) {
    RunFeatureRegistrations({reader, filler});
    RunFeatureRegistrations({filler, reader});
    const std::vector<FeatureEntry>& kept = RegisteredFeatures();
    const auto at = [&](const FeatureEntry& e) {
        return std::find_if(kept.begin(), kept.end(), [&](const FeatureEntry& k) { return k.reg == e.reg; });
    };
    ASSERT_NE(at(reader), kept.end());
    EXPECT_LT(at(reader), at(filler));
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const FeatureEntry& k) { return k.reg == &Reader; }), 1);
    for (int i = 0; i < 2; ++i) {
        script.trace.clear();
        script.pools.clear();
        DataPool pool;
        EXPECT_EQ(script.trace, (std::vector<std::string>{"Reader/DataPool", "Filler/DataPool"}));
        EXPECT_EQ(script.pools, (std::vector<const DataPool*>{&pool, &pool}));
    }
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
        {"read a phase before the fill", P::DataPool, P::Components, Read::Call, false,
         {"Filler/Components", "Reader/Components"}, "an empty hook was called"},
        {"read in the same phase by an earlier feature", P::Components, P::Components, Read::Test, true,
         {"Reader/Components"}, "an empty hook was tested"},
        {"forwarded before the fill", P::DataPool, P::DataPool, Read::Copy, true,
         {"Reader/Components", "Filler/Components", "Reader/DataPool"}, "an empty hook was copied"},
        {"any other fault", P::Components, P::Components, Read::Throw, true, {"Reader/Components"},
         "table row 3 unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToyHooks::hooks = {};
        script = {};
        script.on = true;
        script.fillIn = c.fillIn;
        script.readIn = c.readIn;
        script.how = c.how;
        testsupport::LogCapture log;
        std::string what;
        try {
            RunBoth(c.readerFirst ? std::vector{reader, filler} : std::vector{filler, reader});
        } catch (const std::logic_error& e) {
            what = e.what();
        }
        const std::string named = std::string("Reader in phase ") + FeaturePhaseName(c.readIn) + ": ";
        EXPECT_NE(what.find(named + c.reason), std::string::npos) << what;
        // One error line for the fault (the pool a DataPool phase builds may log its settings).
        std::vector<std::string> faults;
        for (const std::string& e : log.Errors())
            if (e.starts_with("Feature registration")) faults.push_back(e);
        EXPECT_EQ(faults, std::vector<std::string>{what});
        EXPECT_EQ(script.trace, c.ran) << "nothing runs after the fault";
        EXPECT_EQ(script.got, 0);
        EXPECT_FALSE(RegisteringPhase());
    }
    // Once the run is over the same read is a plain read of an empty slot.
    EXPECT_FALSE(ToyHooks::hooks.level);
}

} // namespace
