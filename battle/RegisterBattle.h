#pragma once

// The battle feature's wiring: each pd 1011 becomes a record in the player data's queue, and a
// record the campaign screen does not replay itself (any type but 1, 16, 20 and 21) opens the
// full-screen battle panel. The host calls it once at start-up.
void RegisterBattleFeature();
