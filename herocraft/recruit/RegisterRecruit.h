#pragma once

namespace plat {
class ComponentRegistry;
}
class DataPool;

// Recruitment, its results, the new-hero pop-ups, the box contents and the synthesis hall: their
// models and routes (pd 1035, 1074, 1092), the pop-up queue's start and reset, the panels.
void RegisterRecruit(plat::ComponentRegistry& registry);
// The models, routes and hooks alone, for one player-data root.
void RegisterRecruitModels(DataPool& pool);
