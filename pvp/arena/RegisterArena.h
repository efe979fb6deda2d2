#pragma once

// The ranked arena: its model and routes, its start request, its screens, and what it fills
// in the layers below (the red dots, the daily hub's attack count, the battle result).
void RegisterArena();
