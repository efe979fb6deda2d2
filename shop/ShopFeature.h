#pragma once

enum class FeaturePhase;

// shop/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterShopFeature(FeaturePhase phase);
