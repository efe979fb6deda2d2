/*
 * Runs a list of feature functions for one phase and tells the code they call which phase and pool
 * they run under. Both public runs check the list and then go through RunPhase, which sets the
 * thread's current record before each feature. CheckEmptyRead, FeatureDataPool and
 * RegisteringPhase answer from that record, so they see a run only on its own thread. After a
 * Components run without a fault, its entries join the process-wide list.
 */
#include "core/FeatureRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Hook.h"
#include "platform/runtime/Log.h"

namespace {

// The feature and phase being run, per thread: a slot read on another thread is not a read of
// the registration.
struct Registering {
    const char* feature = nullptr;
    std::optional<FeaturePhase> phase;
    DataPool* pool = nullptr;
};
thread_local Registering current;

std::vector<FeatureEntry>& Kept() {
    static std::vector<FeatureEntry> features;
    return features;
}

// Clears the run's state however the run ends.
struct RunScope {
    RunScope() = default;
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope() { current = {}; }
};

[[noreturn]] void Fail(const std::string& why) {
    const std::string text = "Feature registration: " + why;
    plat::Log::Error(text);
    throw std::logic_error(text);
}

void CheckList(const std::vector<FeatureEntry>& features) {
    // Tested before RunPhase is entered, so the outer run's record is not overwritten.
    if (current.phase)
        Fail(std::string("a run was started inside ") + current.feature + " in phase " + FeaturePhaseName(*current.phase));
    // The whole list is checked first, so a bad last entry stops the run before the first feature
    // has been called.
    for (size_t i = 0; i < features.size(); ++i)
        if (!features[i].name || !*features[i].name || !features[i].reg)
            Fail("entry " + std::to_string(i) + " lacks a name or a function");
}

void RunPhase(FeaturePhase phase, const std::vector<FeatureEntry>& features, DataPool* pool) {
    RunScope scope;
    for (const FeatureEntry& feature : features) {
        current = {feature.name, phase, pool};
        const auto where = [&] { return std::string(feature.name) + " in phase " + FeaturePhaseName(phase) + ": "; };
        try {
            feature.reg(phase);
        } catch (const std::exception& e) {
            // Fail throws out of the loop: later features do not run, while what earlier ones
            // registered stays.
            Fail(where() + e.what());
        } catch (...) {
            Fail(where() + "an exception of unknown type");
        }
    }
}

} // namespace

const char* FeaturePhaseName(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: return "Components";
    case FeaturePhase::DataPool: return "DataPool";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}

void HookBase::CheckEmptyRead(const char* how, const char* slot) {
    // Outside a run an empty read raises nothing here.
    if (!current.phase) return;
    // RunPhase catches this and adds the feature and phase to the text.
    throw std::logic_error(std::string("an empty hook was ") + how + " (" + slot +
                           "): it is filled in a later phase or by a later feature");
}

void RunFeatureRegistrations(const std::vector<FeatureEntry>& features) {
    CheckList(features);
    RunPhase(FeaturePhase::Components, features, nullptr);
    std::vector<FeatureEntry>& kept = Kept();
    // Matched by function, not name: running the same function again repeats its Components step
    // but adds no second entry.
    for (const FeatureEntry& feature : features)
        if (std::none_of(kept.begin(), kept.end(), [&](const FeatureEntry& k) { return k.reg == feature.reg; }))
            kept.push_back(feature);
}

const std::vector<FeatureEntry>& RegisteredFeatures() { return Kept(); }

void RunDataPoolRegistrations(DataPool& pool, const std::vector<FeatureEntry>& features) {
    CheckList(features);
    RunPhase(FeaturePhase::DataPool, features, &pool);
}

DataPool& FeatureDataPool() {
    if (current.phase != FeaturePhase::DataPool || !current.pool)
        throw std::logic_error("the feature DataPool was asked for outside the DataPool phase");
    return *current.pool;
}

std::optional<FeaturePhase> RegisteringPhase() { return current.phase; }
