#pragma once
#include <initializer_list>
#include <vector>

#include "ClientLayers.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"

namespace testsupport {

// Registers features as the client does, for a test that builds part of the client: their
// Components phase in list order, kept for the DataPool phase of every pool made from then on.
// `made`, a pool made before them (the fixture's game's, by default), gets the DataPool rows of
// those that were not registered yet; the models of its next reset come from their factories.
void RegisterFeatures(const std::vector<FeatureEntry>& features, DataPool* made = DataPool::instance);

// The lists one after the other, such as the entries of several layers:
// Join({ClientLayer::battle(), ClientLayer::pvp()}).
std::vector<FeatureEntry> Join(std::initializer_list<std::vector<FeatureEntry>> lists);

// The Components phase of each, called straight, outside a registration run: their components
// and the slots they fill, filled again where a scene or an earlier test emptied them. Nothing is
// kept for the DataPool phase.
void RegisterComponents(const std::vector<FeatureEntry>& features);

} // namespace testsupport
