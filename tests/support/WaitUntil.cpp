/*
 * Polls a condition on the calling thread, draining the main queue before each check and marking
 * the drain with a per-thread flag.
 */
#include "support/WaitUntil.h"

#include "platform/runtime/MainQueue.h"

#include <thread>

namespace testsupport {

namespace {
thread_local bool draining = false;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        draining = true;
        plat::MainQueue::Instance().Drain();
        draining = false;
        // Checked before the deadline, so even a zero limit gets one drain and one check.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::yield();
    }
}

bool InMainDrain() { return draining; }

} // namespace testsupport
