#pragma once
#include <any>
#include <string>

#include "ui/panels/PANEL_ID.h"

class PanelArgs;
namespace plat {
class GameObject;
}

// What the arena screens do to the world outside them beyond the screen kit: bus events and
// panels opened by id.
namespace ArenaActions {
void Raise(int eventId, const std::any& arg);
plat::GameObject* Open(PANEL_ID id);
// The panel opened with the record it reads (its owner's XArgs).
plat::GameObject* Open(PANEL_ID id, const PanelArgs& args);
void Close(PANEL_ID id);
} // namespace ArenaActions
