#pragma once

// The plane war: its model and routes, its start requests, what the main hub and the red dots
// read of it, and its screens.
void RegisterPlaneWar();
