#include "platform/device/KeyringAttribute.h"

#include "platform/text/Utf.h"

namespace plat {

bool KeyringAttribute::Plain(std::string_view text) {
    // A NUL would cut the C string the library is handed, so two names would share an entry.
    return text.find('\0') == std::string_view::npos && Utf::IsValid(text);
}

KeyringAttribute KeyringAttribute::Of(std::string_view name, std::string_view text) {
    if (Plain(text)) return {std::string(name), std::string(text)};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return {std::string(name) + "Hex", std::move(hex)};
}

} // namespace plat
