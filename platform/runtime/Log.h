#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// One plain line per call, normal or error. Tests install a sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(bool isError, std::string_view line)>;

    static void Info(std::string_view line);
    static void Error(std::string_view line);

    // Replaces the sink (nullptr restores stderr/stdout output). Returns the previous sink.
    static Sink SetSink(Sink sink);
};

} // namespace plat
