#pragma once

// What the activity windows start for the word-collect event.
namespace JiZiRequests {
// Asks for the event's state (the first window message while the event runs).
void SendAllData();
// After the event's window has ended, hands every leftover word and fragment in, and keeps
// what was handed in for the recycle notice. Nothing is sent while none is held.
void SendJiZiGuiQiPacket();
} // namespace JiZiRequests
