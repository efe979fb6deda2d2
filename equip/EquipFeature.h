#pragma once

enum class FeaturePhase;

// equip/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterEquipFeature(FeaturePhase phase);
