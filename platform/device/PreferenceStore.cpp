#include "platform/device/PreferenceStore.h"

#include "platform/device/Folders.h"
#include "platform/device/StringMapFile.h"

namespace plat {

PreferenceStore::PreferenceStore(const Folders& folders, std::string_view fileName) {
    // A refused name is logged by Resolve; the store then lives in memory only.
    const auto path = folders.Resolve(fileName);
    file_ = std::make_unique<StringMapFile>(path.value_or(""), "preference store", 0644);
    if (path) file_->Load();
}

PreferenceStore::~PreferenceStore() = default;

std::string PreferenceStore::Get(std::string_view key) const { return file_->Get(key); }

bool PreferenceStore::Set(std::string_view key, std::string_view value) { return file_->Set(key, value); }

void PreferenceStore::SetInterruptBeforeRename(AtomicFile::InterruptHook hook) {
    file_->SetInterruptBeforeRename(std::move(hook));
}

} // namespace plat
