#pragma once

namespace plat {
class ComponentRegistry;
}

// The campaign layer's components and what it hands the battle layer below (the damage
// statistics the result screen opens). The host calls it once at start-up.
void RegisterCampaignFeature(plat::ComponentRegistry& registry);
