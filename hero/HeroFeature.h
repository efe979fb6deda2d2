#pragma once

enum class FeaturePhase;

// hero/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterHeroFeature(FeaturePhase phase);
