#pragma once
#include <cstdint>
#include <string>

// What the shop's dialogs ask of the game root: the diamonds held, the server's answer.
namespace ShopActions {
int64_t Diamonds();
// The generic result just received (pd 1004) turns request `pktId` down: it answers that
// request with anything but a reward. Its tip is the panel manager's.
bool Refused(int pktId);
} // namespace ShopActions
