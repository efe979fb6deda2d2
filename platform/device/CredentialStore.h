#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Folders;
class SecretKeyring;
class StringMapFile;

// Saved passwords, keyed by user name. With a desktop keyring they are kept there; without one
// (headless, CI) in their own file readable by the owner only (0600). An entry found in the file
// while a keyring answers moves into it, and leaves the file only once the keyring gives it back
// unchanged, so no step of the move can lose it. Nothing here ever writes a password or a user
// name to the log. Main thread only.
class CredentialStore {
public:
    static constexpr std::string_view kFileName = "credentials.json";

    // With the keyring the host installed (SecretKeyring::Current), if any.
    explicit CredentialStore(const Folders& folders, std::string_view fileName = kFileName);
    // `keyring` may be nullptr: the file alone.
    CredentialStore(const Folders& folders, SecretKeyring* keyring, std::string_view fileName = kFileName);
    ~CredentialStore();

    // "" when no password is saved for the user; nullopt when the desktop keyring did not answer
    // (locked, or its daemon gone), so a saved password may be there but cannot be read now.
    std::optional<std::string> GetPassword(std::string_view userName) const;
    // An empty password forgets the user's entry. False when it could be stored nowhere.
    bool SetPassword(std::string_view userName, std::string_view password);

private:
    bool MoveToKeyring(std::string_view userName, std::string_view password);

    std::unique_ptr<StringMapFile> file_;
    SecretKeyring* keyring_ = nullptr;
    std::string scope_;
};

} // namespace plat
