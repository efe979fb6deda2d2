#pragma once

enum class FeaturePhase;

// hero/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterHeroFeature(FeaturePhase phase);
