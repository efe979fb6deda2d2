#pragma once

enum class FeaturePhase;

// minigame/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterMiniGameFeature(FeaturePhase phase);
