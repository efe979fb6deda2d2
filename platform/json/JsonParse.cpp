/*
 * Parses JSON text and turns the parser's exceptions into an empty result plus an optional
 * JsonError. Invalid UTF-8 is replaced before parsing, because nlohmann's parser rejects it.
 */
#include "platform/json/JsonParse.h"

#include "platform/text/Utf.h"

#include <nlohmann/json.hpp>

namespace plat {

std::string JsonError::Text() const { return what + " at offset " + std::to_string(offset); }

std::optional<nlohmann::json> JsonParse(std::string_view text, JsonError* error) {
    std::string clean;
    if (!Utf::IsValid(text)) {
        clean = Utf::Sanitize(text);
        // `text` now views `clean`, which is declared outside this block so that it lives through
        // the parse.
        text = clean;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        if (error) {
            // e.what() is "[json.exception.parse_error.101] parse error at line 1, column 5:
            // syntax error while parsing value - <reason>"; keep the reason only.
            std::string what = e.what();
            const auto cut = what.rfind(" - ");
            error->what = cut == std::string::npos ? what : what.substr(cut + 3);
            // nlohmann counts bytes from 1 and JsonError from 0, so byte 5 becomes offset 4.
            error->offset = e.byte > 0 ? e.byte - 1 : 0;
        }
    } catch (const std::exception& e) {
        if (error) {
            error->what = e.what();
            error->offset = 0;
        }
    }
    return std::nullopt;
}

} // namespace plat
