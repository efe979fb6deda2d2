#pragma once

class DataPool;

// The aeroplane mini-game: the data root's factory and its route (pd 2004), the last start
// request (2016), the hub's copy of the entry hint, and the panels' components.
void RegisterMiniGame();
// The model part alone, for a player-data root made in tests.
void RegisterMiniGameModels(DataPool& pool);
