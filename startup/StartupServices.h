#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the start-up layer's services with the root object (object pools, the table pool
// reading through the asset loader), routes the core's asset and play-list lookups through
// this layer and binds what scripts reach of it. Call once before the root object is made.
void RegisterStartupServices();

// The start-up layer's scene components (asset loader, first-run copy, updater, the scripts'
// object container) for templates.
void RegisterStartupComponents(plat::ComponentRegistry& registry);
