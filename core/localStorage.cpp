/*
 * Holds one process-wide preference store together with the folders it was opened on. Install
 * replaces both, and setItem and getItem use whichever store is current at the time of the call.
 * The file operations bypass the store and forward straight to Tools.
 */
#include "core/localStorage.h"

#include "core/Tools.h"
#include "platform/device/Folders.h"
#include "platform/device/PreferenceStore.h"
#include "platform/runtime/Log.h"

namespace {
struct Installed {
    const plat::Folders* folders = nullptr;
    std::unique_ptr<plat::PreferenceStore> store;
};
Installed& Current() {
    static Installed installed;
    return installed;
}
} // namespace

void localStorage::Install(const plat::Folders* folders) {
    Installed& c = Current();
    // The old store is destroyed before the new one opens, so the two never coexist, even when the
    // same folders are installed again.
    c.store.reset();
    // Only the pointer is kept, so the caller's Folders must outlive its installation.
    c.folders = folders;
    if (folders) c.store = std::make_unique<plat::PreferenceStore>(*folders);
}

const plat::Folders* localStorage::folders() { return Current().folders; }

void localStorage::setItem(std::string_view key, std::string_view value) {
    if (!Current().store) {
        plat::Log::Error("Preference " + std::string(key) + " not stored: no preference store");
        return;
    }
    Current().store->Set(key, value);
}

std::string localStorage::getItem(std::string_view key) {
    return Current().store ? Current().store->Get(key) : std::string();
}

bool localStorage::CreateFile(std::string_view path, std::string_view filename, std::string_view info) {
    return Tools::CreateFile(path, filename, info);
}

bool localStorage::DeleteFile(std::string_view path, std::string_view name) { return Tools::DeleteFile(path, name); }

std::vector<std::string> localStorage::LoadFile(std::string_view path, std::string_view name) {
    return Tools::LoadFile(path, name);
}
