#pragma once
#include "core/CallBack.h"

// When an event's result popup may close: on the server's next real state message (a screen
// that raises the state event with no message does not count), or on a generic result message
// answering the event request, which is how the server refuses one.
namespace ZhanChangResultGate {
bool IsStateMessage(const EventParam& arg);
bool IsRefusalOf(int pktId);
} // namespace ZhanChangResultGate
