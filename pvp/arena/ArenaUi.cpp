/*
 * Passes an event on to the shared event bus; without a bus nothing happens.
 */
#include "pvp/arena/ArenaUi.h"

#include "core/EventCenter.h"

void ArenaUi::Raise(int eventId, const std::any& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(eventId, arg);
}
