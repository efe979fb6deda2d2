#pragma once

enum class FeaturePhase;

// campaign/'s one registration entry: app/ lists it and runs it once per phase (core/FeatureRegistry.h).
void RegisterCampaignFeature(FeaturePhase phase);
