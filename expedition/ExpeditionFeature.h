#pragma once

enum class FeaturePhase;

// expedition/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterExpeditionFeature(FeaturePhase phase);
