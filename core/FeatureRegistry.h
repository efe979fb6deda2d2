#pragma once
#include <optional>
#include <vector>

// The steps of a feature's registration. Every feature's first phase runs before any feature's
// second, and so on, so a phase may read what any feature did in an earlier phase:
// - ModelsAndRoutes: its models, routes, components and start requests;
// - Panels: its panels and what they need of its own slots;
// - CrossFeature: what reads or fills other features' slots.
enum class FeaturePhase { ModelsAndRoutes, Panels, CrossFeature };

const char* FeaturePhaseName(FeaturePhase phase);

// One feature folder's registration: its Register<Feature> function, called once per phase.
struct FeatureEntry {
    const char* name;
    void (*reg)(FeaturePhase phase);
};

// Runs the phases in order over the features in list order. A fault in a feature's phase (an
// exception, among them an empty Hook read: see core/Hook.h) is logged naming the feature and
// the phase and thrown on as std::logic_error; nothing after it runs.
void RunFeatureRegistrations(const std::vector<FeatureEntry>& features);

// The phase being run, on the thread that runs it; none outside a run.
std::optional<FeaturePhase> RegisteringPhase();
