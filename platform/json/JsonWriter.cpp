/*
 * Serialises a JSON tree into compact, pure ASCII text. Both Write overloads start an empty string
 * and pass it to WriteValue, which recurses through objects and arrays and appends to that one
 * string. Keys and string values go through AppendString, so they are escaped by the same rules.
 */
#include "platform/json/JsonWriter.h"

#include "platform/text/Utf.h"

#include <nlohmann/json.hpp>

namespace plat {

namespace {

void AppendUnit(std::string& out, unsigned unit) {
    static const char* kHex = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// A template because json and ordered_json are separate types. Member order is the container's
// own: sorted by key for json, insertion order for ordered_json.
template <typename Json>
void WriteValue(std::string& out, const Json& v) {
    switch (v.type()) {
    case nlohmann::json::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first) out += ',';
            first = false;
            JsonWriter::AppendString(out, it.key());
            out += ':';
            WriteValue(out, it.value());
        }
        out += '}';
        break;
    }
    case nlohmann::json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& e : v) {
            if (!first) out += ',';
            first = false;
            WriteValue(out, e);
        }
        out += ']';
        break;
    }
    case nlohmann::json::value_t::string:
        JsonWriter::AppendString(out, v.template get_ref<const std::string&>());
        break;
    // dump() would write <discarded> here, which is not JSON.
    case nlohmann::json::value_t::discarded:
        out += "null";
        break;
    default:  // numbers, booleans, null: nlohmann's own forms (shortest round-trip floats)
        out += v.dump();
        break;
    }
}

} // namespace

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        // Decode moves `pos` past the character it read, which is why the loop header has no step.
        const char32_t cp = Utf::Decode(text, pos);
        switch (cp) {
        // The continue belongs to the for loop, so a short escape skips the general cases below
        // the switch.
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (cp >= 0x20 && cp <= 0x7E) {
            out += static_cast<char>(cp);
        } else if (cp >= 0x10000) {
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, static_cast<unsigned>(cp));
        }
    }
    out += '"';
}

std::string JsonWriter::Write(const nlohmann::ordered_json& value) {
    std::string out;
    WriteValue(out, value);
    return out;
}

std::string JsonWriter::Write(const nlohmann::json& value) {
    std::string out;
    WriteValue(out, value);
    return out;
}

} // namespace plat
