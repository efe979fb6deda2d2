#pragma once
#include "platform/bundle/Asset.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A bundle file: a zip archive whose entries are its assets in stored order. An entry's name is
// the asset name followed by "." and its kind's word (see AssetKindName): "Hero.text",
// "MainPanel.template", "luatable.sig.bytes". The kind is the part after the last dot, so asset
// names may hold dots themselves. The whole file is read into memory when opened, so a copy that
// the hot update writes over it later in the run never disturbs an open bundle.
class AssetBundle {
public:
    // None, with the reason logged, when the file is missing, unreadable or no valid zip.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::unique_ptr<AssetBundle> LoadFromMemory(std::string bytes, const std::string& label);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Label() const;
    const std::vector<std::string>& GetAllAssetNames() const;
    bool Contains(std::string_view name) const;
    std::optional<AssetKind> KindOf(std::string_view name) const;

    // None when the name is missing or of another kind (quietly: callers fall back), or when the
    // entry cannot be read (logged). Each call reads the entry again.
    std::shared_ptr<const Asset> LoadAsset(std::string_view name, AssetKind kind);
    std::shared_ptr<const Asset> LoadAsset(std::string_view name);

    // Closes the archive; later loads answer none. With unloadAllLoadedObjects the assets handed
    // out so far are emptied and marked not alive as well; without it they stay usable.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const;

private:
    struct Impl;
    explicit AssetBundle(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
