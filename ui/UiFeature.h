#pragma once

enum class FeaturePhase;

// ui/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterUiFeature(FeaturePhase phase);
