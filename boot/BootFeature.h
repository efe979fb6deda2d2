#pragma once

enum class FeaturePhase;

// boot/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterBootFeature(FeaturePhase phase);
