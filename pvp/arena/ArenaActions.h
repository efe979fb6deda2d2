#pragma once
#include <any>
#include <string>

#include "ui/panels/PANEL_ID.h"

class BasePacket;
namespace plat {
class GameObject;
}

// What the arena screens do to the world outside them: requests, tips, sounds, bus events,
// panels opened by id.
namespace ArenaActions {
void Send(BasePacket& pkt);
void Tip(const std::string& text);
void Sound(const std::string& name);
void Raise(int eventId, const std::any& arg);
plat::GameObject* Open(PANEL_ID id);
void Close(PANEL_ID id);
} // namespace ArenaActions
