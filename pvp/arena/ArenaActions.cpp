/*
 * Forwards an event to the global event bus and drops it when no bus exists.
 */
#include "pvp/arena/ArenaActions.h"

#include "core/EventCenter.h"

void ArenaActions::Raise(int eventId, const std::any& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(eventId, arg);
}
