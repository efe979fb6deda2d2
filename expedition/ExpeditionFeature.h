#pragma once

enum class FeaturePhase;

// expedition/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterExpeditionFeature(FeaturePhase phase);
