#include "platform/device/CredentialStore.h"

#include "platform/device/Folders.h"
#include "platform/device/SecretKeyring.h"
#include "platform/device/StringMapFile.h"
#include "platform/runtime/Log.h"

#include <system_error>
#include <vector>

namespace plat {

namespace fs = std::filesystem;

namespace {
constexpr unsigned kOwnerOnly = 0600;
}

CredentialStore::CredentialStore(const Folders& folders, std::string_view fileName)
    : CredentialStore(folders, SecretKeyring::Current(), fileName) {}

CredentialStore::CredentialStore(const Folders& folders, SecretKeyring* keyring, std::string_view fileName) {
    const auto path = folders.Resolve(fileName);
    file_ = std::make_unique<StringMapFile>(path.value_or(""), "credential store", kOwnerOnly);
    if (!path) return;
    // The keyring is shared by every data folder of the user: the file's place keeps theirs apart.
    keyring_ = keyring;
    std::error_code ec;
    scope_ = fs::weakly_canonical(*path, ec).string();
    if (ec) scope_ = path->string();
    // A file that others can read (copied in, or made by hand) is closed to them at once.
    const auto perms = fs::status(*path, ec).permissions();
    if (!ec && fs::exists(*path) &&
        (perms & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
        fs::permissions(*path, fs::perms(kOwnerOnly), ec);
        if (ec)
            Log::Error("Cannot restrict the credential file " + path->string() + ": " + ec.message());
        else
            Log::Info("Restricted the credential file " + path->string() + " to its owner");
    }
    file_->Load();
    if (!keyring_ || file_->Entries().empty()) return;
    // Written while no keyring answered (or by an earlier build): moved now that one does.
    std::vector<std::pair<std::string, std::string>> waiting(file_->Entries().begin(), file_->Entries().end());
    size_t moved = 0;
    for (const auto& [user, password] : waiting)
        if (MoveToKeyring(user, password)) ++moved;
    Log::Info("Credential store: moved " + std::to_string(moved) + " of " + std::to_string(waiting.size()) +
              " saved passwords from the file into the desktop keyring");
}

CredentialStore::~CredentialStore() = default;

bool CredentialStore::MoveToKeyring(std::string_view userName, std::string_view password) {
    if (!keyring_->Store(scope_, userName, password)) return false;
    const auto back = keyring_->Lookup(scope_, userName);
    if (!back || *back != password) {
        Log::Error("Credential store: the desktop keyring did not give the password back as stored; the file "
                   "keeps its entry");
        return false;
    }
    if (file_->Get(userName).empty()) return true;
    if (!file_->Set(userName, "")) {
        Log::Error("Credential store: a password moved into the desktop keyring is still in the file");
        return false;
    }
    return true;
}

std::optional<std::string> CredentialStore::GetPassword(std::string_view userName) const {
    // An entry leaves the file only once the keyring holds it, so one still there is newer than
    // whatever the keyring has: written while no keyring answered, or when it refused it.
    std::string inFile = file_->Get(userName);
    if (!inFile.empty() || !keyring_) return inFile;
    return keyring_->Lookup(scope_, userName);
}

bool CredentialStore::SetPassword(std::string_view userName, std::string_view password) {
    if (!keyring_) return file_->Set(userName, password);
    if (password.empty()) {
        const bool forgotten = keyring_->Remove(scope_, userName);
        return file_->Set(userName, "") && forgotten;
    }
    if (MoveToKeyring(userName, password)) return true;
    Log::Error("Credential store: the desktop keyring did not keep a password; it is kept in the owner-only file");
    return file_->Set(userName, password);
}

} // namespace plat
