#pragma once

enum class FeaturePhase;

// equip/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterEquipFeature(FeaturePhase phase);
