#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class Folders;
class StringMapFile;

// Saved passwords, keyed by user name, in their own file readable by the owner only (0600).
// Nothing here ever writes a password or a user name to the log. Main thread only.
class CredentialStore {
public:
    static constexpr std::string_view kFileName = "credentials.json";

    explicit CredentialStore(const Folders& folders, std::string_view fileName = kFileName);
    ~CredentialStore();

    // Empty when no password is saved for the user.
    std::string GetPassword(std::string_view userName) const;
    // An empty password forgets the user's entry. False when it could not be stored on disk.
    bool SetPassword(std::string_view userName, std::string_view password);

private:
    std::unique_ptr<StringMapFile> file_;
};

} // namespace plat
