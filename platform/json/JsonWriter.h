#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace plat {

// The compact request text: no spaces or line breaks, keys in the order they were written,
// quote and backslash escaped, \b \f \n \r \t as their short escapes, and every other character
// outside printable ASCII (0x7F too) as \u with four lowercase hex digits; characters beyond
// the basic plane as a surrogate pair. Invalid UTF-8 is written as U+FFFD, never thrown.
class JsonWriter {
public:
    static std::string Write(const nlohmann::ordered_json& value);
    static std::string Write(const nlohmann::json& value);
    // Appends `text` as a quoted, escaped JSON string.
    static void AppendString(std::string& out, std::string_view text);
};

} // namespace plat
