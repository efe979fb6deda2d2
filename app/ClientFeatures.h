#pragma once
#include <vector>

#include "core/FeatureRegistry.h"

// The one list of what the client registers at start-up: the platform's and core's components,
// the start-up services, the UI, and every feature (its model factories, routes and components).
// The desktop host and the fuzz targets both run it, so a feature listed here has its server
// messages fuzzed as soon as it lands.
void RegisterClientFeatures();

// Every feature folder's registration entry, in the order they run in each phase.
const std::vector<FeatureEntry>& ClientFeatureList();
