#pragma once

enum class FeaturePhase;

// squad/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterSquadFeature(FeaturePhase phase);
