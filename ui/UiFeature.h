#pragma once

enum class FeaturePhase;

// ui/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterUiFeature(FeaturePhase phase);
