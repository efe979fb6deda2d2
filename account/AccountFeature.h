#pragma once

enum class FeaturePhase;

// account/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterAccountFeature(FeaturePhase phase);
