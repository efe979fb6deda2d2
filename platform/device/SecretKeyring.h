#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// A keyring of the desktop that keeps secrets for the app (the Secret Service on Linux), as the
// credential store needs it. `scope` keeps apart the entries of two data folders that share the
// keyring; `userName` keys an entry within it. Main thread only.
class SecretKeyring {
public:
    virtual ~SecretKeyring() = default;

    // The entry's password, "" when the keyring holds none, nullopt when it could not answer.
    virtual std::optional<std::string> Lookup(std::string_view scope, std::string_view userName) = 0;
    // Replaces the entry. False when the keyring did not take it.
    virtual bool Store(std::string_view scope, std::string_view userName, std::string_view password) = 0;
    // A missing entry is no error.
    virtual bool Remove(std::string_view scope, std::string_view userName) = 0;

    // The keyring the host installed, or nullptr: then saved passwords stay in the owner-only
    // file. Nothing installs one by itself, so tests never reach the user's real keyring.
    static SecretKeyring* Current();
    // nullptr uninstalls. The host keeps what it installs alive.
    static void Install(SecretKeyring* keyring);
};

} // namespace plat
