#pragma once

enum class FeaturePhase;

// preview/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterPreviewFeature(FeaturePhase phase);
