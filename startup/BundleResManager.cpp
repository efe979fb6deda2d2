/*
 * Finds bundles in the writable or shipped folder, opens them once and serves assets, templates
 * and scenes from them. Init sets the folders, on which every path here is built; LoadManifest
 * then supplies the dependency lists that LoadAssetBundle follows. Without a manifest, bundles
 * still load, but no dependencies are pulled in. LoadTemplate passes a bundled template's text to
 * the shared builder and remembers the prototype by name. All of this is static state without
 * locking.
 */
#include "startup/BundleResManager.h"

#include <set>

#include "platform/bundle/AssetBundle.h"
#include "platform/bundle/BundleLocator.h"
#include "platform/device/Folders.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/TemplateCache.h"
#include "startup/PathHelper.h"
#include "startup/ResourceManager.h"

using plat::BundleLocator;

std::string BundleResManager::shippedBundleFolder;
std::string BundleResManager::writableBundleFolder;
std::optional<plat::AssetBundleManifest> BundleResManager::assetBundleManifest;
std::map<std::string, std::unique_ptr<plat::AssetBundle>> BundleResManager::assetBundles;
std::map<std::string, const plat::GameObject*> BundleResManager::templates;

namespace {
const plat::Folders*& InstalledFolders() {
    static const plat::Folders* folders = nullptr;
    return folders;
}

// Names whose dependency walk is running, so that a cycle in the manifest ends.
std::set<std::string>& Walking() {
    static std::set<std::string> names;
    return names;
}

// The text the template builder is reading right now, by template name.
std::map<std::string, std::string>& PendingTemplates() {
    static std::map<std::string, std::string> texts;
    return texts;
}
} // namespace

void BundleResManager::Init(const plat::Folders* folders) {
    InstalledFolders() = folders;
    SetFolders();
}

const plat::Folders* BundleResManager::folders() { return InstalledFolders(); }

std::string BundleResManager::BuiltinFolder() {
    const plat::Folders* f = InstalledFolders();
    return f ? f->ShippedFolder().string() : std::string("res");
}

void BundleResManager::SetFolders() {
    const plat::Folders* f = InstalledFolders();
    // With no platform folders installed, both paths keep their earlier values.
    if (!f) return;
    shippedBundleFolder = BundleLocator::Join(f->ShippedFolder().string(), PathHelper::SHIPPED_ABPATH);
    writableBundleFolder = BundleLocator::Join(f->DataFolder().string(), PathHelper::PERSISTENT_ABPATH);
}

void BundleResManager::LoadManifest() {
    SetFolders();
    const std::string path = GetAssetBundleManifestPath();
    auto bundle = plat::AssetBundle::LoadFromFile(path);
    std::optional<plat::AssetBundleManifest> manifest;
    if (bundle) manifest = plat::AssetBundleManifest::LoadFrom(*bundle);
    // On failure an earlier manifest stays in force, since the new one is moved in just after this
    // check.
    if (!manifest) {
        plat::Log::Info("-->总清单文件未加载成功，路径是：" + path);
        return;
    }
    assetBundleManifest = std::move(manifest);
    bundle->Unload(false);
}

// Opens the bundle first and its dependencies after it. A name already cached returns at once,
// without another walk. The dependencies are followed even when the bundle's own file could not be
// opened, so a null result does not mean that nothing was loaded.
plat::AssetBundle* BundleResManager::LoadAssetBundle(const std::string& assetBundleName) {
    const std::string name = BundleLocator::ToLower(assetBundleName);
    if (auto it = assetBundles.find(name); it != assetBundles.end()) return it->second.get();
    plat::AssetBundle* bundle = LoadAssetBundleImmediate(name);
    // The cache ends most cycles, but a bundle that failed to open is never cached. If a needs b,
    // b needs a, and a has no file, the walk comes back to a; the insert fails there and the
    // recursion stops.
    if (assetBundleManifest && Walking().insert(name).second) {
        for (const std::string& dep : assetBundleManifest->GetAllDependencies(name)) LoadAssetBundle(dep);
        Walking().erase(name);
    }
    return bundle;
}

// Opens this one bundle without its dependencies. Failures are not cached, so a file that appears
// later is found by a later call.
plat::AssetBundle* BundleResManager::LoadAssetBundleImmediate(const std::string& assetBundleName) {
    const std::string name = BundleLocator::ToLower(assetBundleName);
    if (auto it = assetBundles.find(name); it != assetBundles.end()) return it->second.get();
    // A name from a downloaded manifest must not reach outside the bundle folders.
    if (!BundleLocator::IsSafeRelativePath(name)) {
        plat::Log::Error("bundle name leaves its folder, refused: " + name);
        return nullptr;
    }
    const std::string path = GetAssetBundleFilePath(name);
    if (!BundleLocator::FileExists(path)) return nullptr;
    auto bundle = plat::AssetBundle::LoadFromFile(path);
    if (!bundle) return nullptr;
    // Taken before the move, which leaves the local pointer empty.
    plat::AssetBundle* raw = bundle.get();
    assetBundles[name] = std::move(bundle);
    return raw;
}

std::string BundleResManager::GetAssetBundleFilePath(const std::string& assetBundleName) {
    const std::string name = BundleLocator::ToLower(assetBundleName);
    // Empty (no file) for a name that would leave the bundle folders.
    return BundleLocator::Locate(writableBundleFolder, shippedBundleFolder, name).value_or(std::string());
}

std::string BundleResManager::GetAssetBundleManifestPath() { return GetFilePath(std::string(plat::AssetBundleManifest::kBundleFileName)); }

// The writable copy wins over the shipped one. The shipped path is returned without checking that
// the file exists, so the caller must handle a failed open.
std::string BundleResManager::GetFilePath(const std::string& filename) {
    const std::string writable = BundleLocator::Join(writableBundleFolder, filename);
    if (BundleLocator::FileExists(writable)) return writable;
    return BundleLocator::Join(shippedBundleFolder, filename);
}

std::shared_ptr<const plat::Asset> BundleResManager::LoadRes(const std::string& abName, const std::string& resName,
                                                             plat::AssetKind kind) {
    std::string name = abName;
    // Lets callers leave out the ending: "UI/Login" and "UI/Login.ab" both become "ui/login.ab",
    // the form the bundle cache is keyed by.
    if (name.find(".ab") == std::string::npos) name += ".ab";
    name = BundleLocator::ToLower(name);
    plat::AssetBundle* bundle = LoadAssetBundle(name);
    return bundle ? bundle->LoadAsset(resName, kind) : nullptr;
}

plat::TemplateCache& BundleResManager::TemplateBuilder() {
    // Includes inside a bundled template are found the way every other resource is.
    static plat::TemplateCache builder([](const std::string& path) -> std::optional<std::string> {
        auto& pending = PendingTemplates();
        // The template being loaded is answered from its bundle text here; other paths go to the
        // resource manager.
        if (auto it = pending.find(path); it != pending.end()) return it->second;
        return ResourceManager::TemplateText(path);
    });
    return builder;
}

// The cache is asked by template name alone, so abName does not matter once a template of that
// name has been built.
const plat::GameObject* BundleResManager::LoadTemplate(const std::string& abName, const std::string& templateName) {
    if (auto it = templates.find(templateName); it != templates.end()) return it->second;
    plat::AssetBundle* bundle = nullptr;
    if (auto it = assetBundles.find(abName); it != assetBundles.end()) bundle = it->second.get();
    else bundle = LoadAssetBundle(abName);
    if (!bundle) return nullptr;
    auto asset = bundle->LoadAsset(templateName, plat::AssetKind::Template);
    if (!asset) return nullptr;
    // The text must be in place before Load, because the builder asks for it by name through its
    // callback. It is removed afterwards, so the map holds texts just while they are being built.
    PendingTemplates()[templateName] = asset->data;
    const plat::GameObject* proto = TemplateBuilder().Load(templateName);
    PendingTemplates().erase(templateName);
    if (proto) templates[templateName] = proto;
    return proto;
}

// Looks in the cache and loads nothing; null means LoadTemplate has not yet succeeded for this
// name.
const plat::GameObject* BundleResManager::GetTemplate(const std::string& templateName) {
    auto it = templates.find(templateName);
    return it == templates.end() ? nullptr : it->second;
}

void BundleResManager::LoadScene(const std::string& sceneName) {
    // Opened before the runtime is asked for the scene, so its content is available to the load.
    plat::AssetBundle* bundle = LoadAssetBundle(sceneName + ".ab");
    if (plat::Runtime* rt = plat::Runtime::Current()) rt->LoadScene(sceneName);
    if (bundle) bundle->Unload(false);
}

std::shared_ptr<plat::SceneLoad> BundleResManager::LoadSceneAsync(const std::string& sceneName, plat::AssetBundle*& ab) {
    // The file check comes first because LoadAssetBundle would walk the dependencies even of a
    // missing bundle. With no file, ab is null and the scene is still requested from the runtime
    // by name.
    ab = BundleLocator::FileExists(GetAssetBundleFilePath(sceneName + ".ab")) ? LoadAssetBundle(sceneName + ".ab")
                                                                             : nullptr;
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? rt->LoadSceneAsync(sceneName) : nullptr;
}

void BundleResManager::UnloadAll(bool unloadTrue) {
    // These are plain pointers to prototypes the builder owns, so they go before the builder is
    // cleared. Bundle pointers handed out earlier dangle once the cache is emptied below.
    templates.clear();
    TemplateBuilder().Clear();
    for (auto& [name, bundle] : assetBundles) bundle->Unload(unloadTrue);
    assetBundles.clear();
}
