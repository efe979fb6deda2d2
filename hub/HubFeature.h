#pragma once

enum class FeaturePhase;

// hub/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterHubFeature(FeaturePhase phase);
