/*
 * Sends each line to the installed sink or, without one, to stderr for errors and stdout for the
 * rest, under one mutex so lines do not mix.
 */
#include "platform/runtime/Log.h"

#include <cstdio>
#include <mutex>

namespace plat {
namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
void Write(bool isError, std::string_view line) {
    std::lock_guard<std::mutex> lock(LogMutex());
    if (auto& sink = CurrentSink()) {
        // The lock is still held here, so a sink must not log or call SetSink itself.
        sink(isError, line);
        return;
    }
    std::FILE* out = isError ? stderr : stdout;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}
} // namespace

void Log::Info(std::string_view line) { Write(false, line); }
void Log::Error(std::string_view line) { Write(true, line); }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

} // namespace plat
