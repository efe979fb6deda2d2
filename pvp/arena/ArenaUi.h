#pragma once
#include <any>

// What the arena screens do to the world outside them beyond the screen kit: bus events.
namespace ArenaUi {
void Raise(int eventId, const std::any& arg);
} // namespace ArenaUi
