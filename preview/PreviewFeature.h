#pragma once

enum class FeaturePhase;

// preview/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterPreviewFeature(FeaturePhase phase);
