#pragma once

enum class FeaturePhase;

// boot/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterBootFeature(FeaturePhase phase);
