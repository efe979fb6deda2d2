#pragma once

enum class FeaturePhase;

// herocraft/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterHeroCraftFeature(FeaturePhase phase);
