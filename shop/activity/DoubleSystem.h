#pragma once

class ActiveXueJingModel;

// The nine double-reward features by type: the title the lists show and where their go button
// leads. Type 6 (the main-line campaign) has no panel: it switches the main screen to battle.
namespace DoubleSystem {
// The player's window model, or null before the player data exists.
const ActiveXueJingModel* Model();
// Whether the double-reward window of `type` is open now (-1: any); false without a model.
bool IsOpen(int type);
// "【每日副本】" ... for 0..8; empty otherwise.
const char* Title(int type);
// Opens the type's feature; false for a type outside 0..8.
bool Go(int type);
} // namespace DoubleSystem
