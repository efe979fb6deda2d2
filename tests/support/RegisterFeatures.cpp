/*
 * Registers features for tests, telling new entries from known ones by their `reg` function.
 */
#include "support/RegisterFeatures.h"

#include <algorithm>

namespace testsupport {

void RegisterFeatures(const std::vector<FeatureEntry>& features, DataPool* made) {
    // Collected before the run below, which adds to the list `kept` refers to; filtering
    // afterwards would find nothing new, and `made` would miss its rows.
    std::vector<FeatureEntry> fresh;
    const std::vector<FeatureEntry>& kept = RegisteredFeatures();
    for (const FeatureEntry& f : features)
        if (std::none_of(kept.begin(), kept.end(), [&](const FeatureEntry& k) { return k.reg == f.reg; }))
            fresh.push_back(f);
    RunFeatureRegistrations(features);
    if (made && !fresh.empty()) RunDataPoolRegistrations(*made, fresh);
}

std::vector<FeatureEntry> Join(std::initializer_list<std::vector<FeatureEntry>> lists) {
    std::vector<FeatureEntry> all;
    for (const std::vector<FeatureEntry>& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void RegisterComponents(const std::vector<FeatureEntry>& features) {
    // Goes round the registry, so a repeated call runs `reg` again.
    for (const FeatureEntry& f : features) f.reg(FeaturePhase::Components);
}

} // namespace testsupport
