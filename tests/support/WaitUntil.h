#pragma once
#include <chrono>
#include <functional>

namespace testsupport {

// Drains the main-thread queue and yields until `done` holds or `limit` passes; returns done().
// Used instead of sleeps wherever a real socket or thread is involved.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

// True while WaitUntil is draining the main queue on this thread: callbacks that must run
// during the frame's drain can assert it.
bool InMainDrain();

} // namespace testsupport
