#pragma once
class DataPool;

// The currency shops: the shop state's model and routes (as a player-data registration), their
// screens, and the slots they fill below (the forge's set catalogue, the red dots' shop reads).
void RegisterStoreModels(DataPool& pool);
void RegisterStore();
