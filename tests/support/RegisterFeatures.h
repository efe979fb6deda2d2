#pragma once
#include <vector>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"

namespace testsupport {

// Registers features as the client does, for a test that builds part of the client: their
// Components phase in list order, kept for the DataPool phase of every pool made from then on.
// `made`, a pool made before them (the fixture's game's, by default), gets the DataPool rows of
// those that were not registered yet; the models of its next reset come from their factories.
void RegisterFeatures(const std::vector<FeatureEntry>& features, DataPool* made = DataPool::instance);

} // namespace testsupport
