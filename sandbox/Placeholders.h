#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sandbox {

// Values that scripted replies may name. A text that is exactly "$now" becomes the number of
// milliseconds since the epoch, "$start" the same at the sandbox's start (so a window written with
// it stays where it is however often the client asks), "$key" the connection's session key, "$inc:NAME" the next value
// of counter NAME (1, 2, ...), "$req:NAME" the value of field NAME of the request being answered
// (null when it has none). Inside a longer text, "$now" and "$key" are replaced as text.
struct PlaceholderValues {
    std::int64_t nowMs = 0;
    std::optional<std::int64_t> startMs;                     // none: "$start..." stays as written
    const std::string* key = nullptr;                       // none: "$key" stays as written
    std::function<std::int64_t(const std::string&)> counter; // none: "$inc:..." stays as written
    const nlohmann::json* request = nullptr;                 // none: "$req:..." stays as written
};

void ExpandPlaceholders(nlohmann::json& value, const PlaceholderValues& values);

std::int64_t NowMs();

} // namespace sandbox
