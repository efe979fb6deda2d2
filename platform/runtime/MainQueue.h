#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace plat {

// The one way for another thread to reach game state: queue a function, and the frame runs it
// on the main thread. Network completions and socket callbacks all come through here.
class MainQueue {
public:
    static MainQueue& Instance();

    void Post(std::function<void()> fn);
    // Runs everything queued before the call; work posted while draining waits for the next drain.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

} // namespace plat
