/*
 * Two stateless checks for result popups, one on an event's argument and one on the pool's last
 * tip data.
 */
#include "pvp/battlefield/events/ZhanChangResultGate.h"

#include "core/DataPool.h"

namespace ZhanChangResultGate {

bool IsStateMessage(const EventParam& arg) { return arg.has_value(); }

bool IsRefusalOf(int pktId) {
    const DataPool* pool = DataPool::instance;
    return pool && pool->tipData.requestId == pktId;
}

} // namespace ZhanChangResultGate
