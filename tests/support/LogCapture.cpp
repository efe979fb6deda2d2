/*
 * Installs a log sink for the object's lifetime that copies each line; errors land in both lists.
 * Nested captures must end in reverse order, since each puts back the sink it found.
 */
#include "support/LogCapture.h"

#include "platform/runtime/Log.h"

#include <mutex>

namespace testsupport {

namespace {
// One lock shared by all captures, as lines may come from other threads.
std::mutex captureMutex;
}

LogCapture::LogCapture() {
    previous_ = plat::Log::SetSink([this](bool isError, std::string_view line) {
        std::lock_guard<std::mutex> lock(captureMutex);
        lines_.emplace_back(line);
        if (isError) errors_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    plat::Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(captureMutex);
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(captureMutex);
    lines_.clear();
    errors_.clear();
}

} // namespace testsupport
