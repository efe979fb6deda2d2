#pragma once

namespace plat {
class ComponentRegistry;
} // namespace plat

// The UI layer's part of the start-up wiring, listed with the other layers' registrations by the
// host: the open-system model and its route in the player-data root, and the panel manager's
// view of the root object and player data (build facts, rebirths, campaign progress, the model).
// Call once, before the root object is made.
void RegisterUiFeature();

// The shared widgets and list cells that panel templates place (tabs, check boxes, progress
// bars, drag-list cells). RegisterUiComponents calls it.
void RegisterUiWidgetComponents(plat::ComponentRegistry& registry);
