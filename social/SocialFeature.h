#pragma once

enum class FeaturePhase;

// social/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterSocialFeature(FeaturePhase phase);
