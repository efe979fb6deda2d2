#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace sandbox {

// Thread-safe list of recorded requests, one JSON line each, optionally mirrored to a file.
class RequestLog {
public:
    explicit RequestLog(std::string filePath = {});

    void Add(std::string line);
    std::vector<std::string> Lines() const;
    std::size_t Size() const;
    // Waits until at least `count` lines were recorded; false when the timeout passed first.
    bool WaitForSize(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    std::string filePath_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> lines_;
};

} // namespace sandbox
