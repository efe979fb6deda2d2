#pragma once

enum class FeaturePhase;

// campaign/'s one registration entry: app/ lists it; it runs in each phase of core/FeatureRegistry.h.
void RegisterCampaignFeature(FeaturePhase phase);
