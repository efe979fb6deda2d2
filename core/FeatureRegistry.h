#pragma once
#include <optional>
#include <vector>

class DataPool;

// The steps of a feature's registration:
// - Components: its components, named messages and script bindings, and what it fills in the
//   slots of the layers below it. Run by RunFeatureRegistrations over the whole list, in list
//   order, so a feature reads at registration only slots that a feature before it filled.
// - DataPool: into one new DataPool (FeatureDataPool()), after every Components step: its model
//   factories, routes, reset steps, start requests and the pool's hooks. Run by the DataPool's
//   constructor, once per pool, so a pool made again (a test, a new session) gets its rows again.
enum class FeaturePhase { Components, DataPool };

const char* FeaturePhaseName(FeaturePhase phase);

// One feature folder's registration: its Register<Feature> function, called once per phase.
struct FeatureEntry {
    const char* name;
    void (*reg)(FeaturePhase phase);
};

// Runs the Components phase over the features in list order and keeps those not kept before (by
// their function, in the order first run) for the DataPool phase of every DataPool made from then
// on. A fault in a feature's phase (an exception, among them an empty Hook read: see core/Hook.h)
// is logged naming the feature and the phase and thrown on as std::logic_error; nothing after it
// runs.
void RunFeatureRegistrations(const std::vector<FeatureEntry>& features);

// The features run so far in this process, in the order they first ran.
const std::vector<FeatureEntry>& RegisteredFeatures();

// Runs the DataPool phase of `features` in list order into `pool`, with the same fault report.
void RunDataPoolRegistrations(DataPool& pool, const std::vector<FeatureEntry>& features);

// The pool being filled in the DataPool phase; outside that phase it throws std::logic_error.
DataPool& FeatureDataPool();

// The phase being run, on the thread that runs it; none outside a run.
std::optional<FeaturePhase> RegisteringPhase();
