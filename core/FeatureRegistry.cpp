#include "core/FeatureRegistry.h"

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
};
thread_local Registering current;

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

} // namespace

const char* FeaturePhaseName(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes: return "ModelsAndRoutes";
    case FeaturePhase::Panels: return "Panels";
    case FeaturePhase::CrossFeature: return "CrossFeature";
    }
    return "?";
}

void HookBase::CheckEmptyRead(const char* how, const char* slot) {
    if (!current.phase) return;
    throw std::logic_error(std::string("an empty hook was ") + how + " (" + slot +
                           "): it is filled in a later phase or by a later feature");
}

void RunFeatureRegistrations(const std::vector<FeatureEntry>& features) {
    if (current.phase)
        Fail(std::string("a run was started inside ") + current.feature + " in phase " + FeaturePhaseName(*current.phase));
    for (size_t i = 0; i < features.size(); ++i)
        if (!features[i].name || !*features[i].name || !features[i].reg)
            Fail("entry " + std::to_string(i) + " lacks a name or a function");
    RunScope scope;
    for (FeaturePhase phase : {FeaturePhase::ModelsAndRoutes, FeaturePhase::Panels, FeaturePhase::CrossFeature}) {
        for (const FeatureEntry& feature : features) {
            current = {feature.name, phase};
            const auto where = [&] { return std::string(feature.name) + " in phase " + FeaturePhaseName(phase) + ": "; };
            try {
                feature.reg(phase);
            } catch (const std::exception& e) {
                Fail(where() + e.what());
            } catch (...) {
                Fail(where() + "an exception of unknown type");
            }
        }
    }
}

std::optional<FeaturePhase> RegisteringPhase() { return current.phase; }
