#pragma once

enum class FeaturePhase;

// shop/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterShopFeature(FeaturePhase phase);
