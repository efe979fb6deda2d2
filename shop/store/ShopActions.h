#pragma once
#include <cstdint>
#include <string>

class BasePacket;

// What the shop's dialogs ask of the game root: send, tip, the diamonds held.
namespace ShopActions {
void Send(BasePacket& pkt);
void Tip(const std::string& text);
int64_t Diamonds();
} // namespace ShopActions
