#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct JsonError {
    std::string what;         // the parser's reason, e.g. "unexpected end of input"
    std::size_t offset = 0;   // byte offset in the text where it went wrong
    std::string Text() const; // "<what> at offset <offset>", for a log line
};

// Parses `text` without throwing. Bad text gives nullopt and, when asked, what and where.
// Invalid UTF-8 inside the text is read as U+FFFD, as the socket layer of a phone decodes it,
// rather than losing the whole message.
std::optional<nlohmann::json> JsonParse(std::string_view text, JsonError* error = nullptr);

} // namespace plat
