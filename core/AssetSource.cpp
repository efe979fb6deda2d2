#include "core/AssetSource.h"

#include "core/localStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/bundle/Asset.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/device/Folders.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/templates/TemplateCache.h"

namespace {
AssetSource::Hooks& Installed() {
    static AssetSource::Hooks hooks;
    return hooks;
}

std::string BuiltinFolder() {
    const plat::Folders* f = localStorage::folders();
    return f ? f->ShippedFolder().string() : std::string("res");
}

// Built-in templates, kept by path like every other prototype; dropped when hooks change.
plat::TemplateCache& BuiltinTemplates() {
    static plat::TemplateCache cache([](const std::string& path) -> std::optional<std::string> {
        AssetSource::AssetPtr asset = AssetSource::LoadBuiltin(path);
        if (!asset || asset->kind != plat::AssetKind::Template) return std::nullopt;
        return asset->data;
    });
    return cache;
}
} // namespace

void AssetSource::Install(Hooks hooks) {
    Installed() = std::move(hooks);
    BuiltinTemplates().Clear();
}

AssetSource::AssetPtr AssetSource::LoadBuiltin(const std::string& path) {
    return plat::BuiltinResources(BuiltinFolder()).Load(path);
}

AssetSource::AssetPtr AssetSource::Load(const std::string& path) {
    return Installed().load ? Installed().load(path) : LoadBuiltin(path);
}

const plat::GameObject* AssetSource::LoadTemplate(const std::string& path) {
    if (Installed().loadTemplate) return Installed().loadTemplate(path);
    // Prototypes read from another shipped folder are not this one's.
    static std::string cachedFolder;
    if (cachedFolder != BuiltinFolder()) {
        BuiltinTemplates().Clear();
        cachedFolder = BuiltinFolder();
    }
    if (!LoadBuiltin(path)) return nullptr; // no error line from the cache: the caller names what is missing
    return BuiltinTemplates().Load(path);
}

std::shared_ptr<const plat::AudioClip> AssetSource::LoadClip(const std::string& path) {
    // A clip still held by a source or list is the same object, not a second copy.
    if (auto live = plat::NamedAssets<plat::AudioClip>::Find(path)) return live;
    AssetPtr asset = Load(path);
    if (!asset || asset->kind != plat::AssetKind::Clip) return nullptr;
    return plat::AudioClip::FromBytes(path, asset->data);
}

std::optional<std::string> AssetSource::LoadText(const std::string& path) {
    AssetPtr asset = Load(path);
    if (!asset || asset->kind != plat::AssetKind::Text) return std::nullopt;
    return asset->data;
}
