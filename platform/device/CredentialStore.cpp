#include "platform/device/CredentialStore.h"

#include "platform/device/Folders.h"
#include "platform/device/StringMapFile.h"
#include "platform/runtime/Log.h"

#include <system_error>

namespace plat {

namespace fs = std::filesystem;

namespace {
constexpr unsigned kOwnerOnly = 0600;
}

CredentialStore::CredentialStore(const Folders& folders, std::string_view fileName) {
    const auto path = folders.Resolve(fileName);
    file_ = std::make_unique<StringMapFile>(path.value_or(""), "credential store", kOwnerOnly);
    if (!path) return;
    // A file that others can read (copied in, or made by hand) is closed to them at once.
    std::error_code ec;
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
}

CredentialStore::~CredentialStore() = default;

std::string CredentialStore::GetPassword(std::string_view userName) const { return file_->Get(userName); }

bool CredentialStore::SetPassword(std::string_view userName, std::string_view password) {
    return file_->Set(userName, password);
}

} // namespace plat
