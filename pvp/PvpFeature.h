#pragma once

enum class FeaturePhase;

// pvp/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterPvpFeature(FeaturePhase phase);
