#pragma once

enum class FeaturePhase;

// squad/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterSquadFeature(FeaturePhase phase);
