#pragma once

enum class FeaturePhase;

// home/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterHomeFeature(FeaturePhase phase);
