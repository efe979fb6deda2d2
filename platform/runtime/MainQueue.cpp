/*
 * Collects functions from other threads under a mutex and runs them in posting order on the thread
 * that calls Drain.
 */
#include "platform/runtime/MainQueue.h"

namespace plat {

MainQueue& MainQueue::Instance() {
    static MainQueue q;
    return q;
}

void MainQueue::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainQueue::Drain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_.empty()) return;
        // Swapping lets the functions run unlocked, so they may call Post themselves.
        running_.swap(pending_);
    }
    for (auto& fn : running_) fn();
    running_.clear();
}

bool MainQueue::Empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}

} // namespace plat
