#include "sandbox/RequestLog.h"

#include "platform/runtime/Log.h"

#include <fstream>

namespace sandbox {

RequestLog::RequestLog(std::string filePath) : filePath_(std::move(filePath)) {}

void RequestLog::Add(std::string line) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!filePath_.empty()) {
        std::ofstream out(filePath_, std::ios::app | std::ios::binary);
        if (out) out << line << '\n';
        else plat::Log::Error("sandbox: cannot append to request log " + filePath_);
    }
    lines_.push_back(std::move(line));
    changed_.notify_all();
}

std::vector<std::string> RequestLog::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

std::size_t RequestLog::Size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_.size();
}

bool RequestLog::WaitForSize(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return lines_.size() >= count; });
}

} // namespace sandbox
