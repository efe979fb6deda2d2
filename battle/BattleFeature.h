#pragma once

enum class FeaturePhase;

// battle/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterBattleFeature(FeaturePhase phase);
