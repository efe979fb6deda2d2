#pragma once
#include <cstdint>
#include <string>

// What the shop's dialogs ask of the game root: the diamonds held.
namespace ShopActions {
int64_t Diamonds();
} // namespace ShopActions
