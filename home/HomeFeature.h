#pragma once

enum class FeaturePhase;

// home/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterHomeFeature(FeaturePhase phase);
