#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The main role's talents: the model and its route (pd 1077, ahead of whatever else follows
// the message), the screens and cells, and the hooks through which lower layers read the
// talents' bonuses.
void RegisterTalent(plat::ComponentRegistry& registry);
// The model part alone, for a player-data root made in tests.
void RegisterTalentModels(DataPool& pool);
