#pragma once
#include <string>
#include <string_view>

namespace plat {

// One attribute of a desktop keyring entry, made from a text of the credential store (a data
// folder's place, a user name), which may hold any bytes. The Secret Service takes only valid
// UTF-8 without NUL. Such a text keeps its attribute name and stays as it is, so the entries of
// earlier builds keep being found; any other goes under the name + "Hex", as two lowercase hex
// digits a byte. An entry carries one of the two names only, and a lookup asks for one, so an
// encoded text never meets a plain one, however alike they read.
struct KeyringAttribute {
    std::string name;
    std::string value;

    static KeyringAttribute Of(std::string_view name, std::string_view text);
    // Whether the Secret Service takes `text` as it is.
    static bool Plain(std::string_view text);
};

} // namespace plat
