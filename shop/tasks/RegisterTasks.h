#pragma once

// The daily tasks: their model and route, the task tab's red-dot read, the task views.
void RegisterTasks();

namespace plat {
class ComponentRegistry;
}
// The daily hub's tab components (tasks and activities) alone, for scenes that load the hub without the shop.
void RegisterTaskViews(plat::ComponentRegistry& r);
