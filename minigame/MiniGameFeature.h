#pragma once

enum class FeaturePhase;

// minigame/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterMiniGameFeature(FeaturePhase phase);
