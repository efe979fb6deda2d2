/*
 * Makes syncs wait, and if wanted fail, under the control of a test. The wrappers call the static
 * Fails, which has no object at hand, so the state is global and guarded by one mutex. The
 * constructor resets it, Release opens the gate, and the destructor waits until the last sync has
 * left.
 */
#include "SyncHold.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::mutex mutex;
std::condition_variable released;
SyncHold* hold = nullptr;
std::thread::id frameThread;
int waiting = 0;
int onFrameThread = 0;
bool open = false;
bool failing = false;

} // namespace

SyncHold::SyncHold() {
    std::lock_guard lock(mutex);
    hold = this;
    frameThread = std::this_thread::get_id();
    waiting = onFrameThread = 0;
    open = failing = false;
}

SyncHold::~SyncHold() {
    // Release locks the same non-recursive mutex, so it has to run before the lock below is taken.
    Release();
    std::unique_lock lock(mutex);
    // A sync still between its wake-up and its return reads the hold's state.
    released.wait(lock, [] { return waiting == 0; });
    hold = nullptr;
}

bool SyncHold::Holding() const {
    std::lock_guard lock(mutex);
    return waiting > 0;
}

int SyncHold::OnFrameThread() const {
    std::lock_guard lock(mutex);
    return onFrameThread;
}

void SyncHold::Release(bool fail) {
    {
        std::lock_guard lock(mutex);
        // The first release decides: after Release(true), the destructor's plain Release does not
        // turn failure off.
        if (open) return;
        open = true;
        failing = fail;
    }
    released.notify_all();
}

bool SyncHold::Fails(bool wholeSystem) {
    std::unique_lock lock(mutex);
    if (!hold) return false;
    if (std::this_thread::get_id() == frameThread) {
        if (wholeSystem) ++onFrameThread;
        return false;
    }
    if (wholeSystem) {
        ++waiting;
        released.wait(lock, [] { return open; });
        --waiting;
        // The destructor waits on this same condition for the count to reach 0.
        released.notify_all();
    }
    // Calls that are not whole-system skip the wait, and fail only after a failing release.
    if (!open || !failing) return false;
    errno = EIO;
    return true;
}
