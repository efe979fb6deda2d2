#pragma once

enum class FeaturePhase;

// pvp/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterPvpFeature(FeaturePhase phase);
