#pragma once

enum class FeaturePhase;

// herocraft/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterHeroCraftFeature(FeaturePhase phase);
