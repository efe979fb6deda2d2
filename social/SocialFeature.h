#pragma once

enum class FeaturePhase;

// social/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterSocialFeature(FeaturePhase phase);
