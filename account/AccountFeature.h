#pragma once

enum class FeaturePhase;

// account/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterAccountFeature(FeaturePhase phase);
