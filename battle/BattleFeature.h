#pragma once

enum class FeaturePhase;

// battle/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterBattleFeature(FeaturePhase phase);
