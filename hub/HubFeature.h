#pragma once

enum class FeaturePhase;

// hub/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterHubFeature(FeaturePhase phase);
