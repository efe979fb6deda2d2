#pragma once

// The camp war: its model and routes, its start requests, its screens' components, and what
// the main screen and the red dots read of it.
void RegisterCampWar();
