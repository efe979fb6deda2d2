#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/bundle/Asset.h"
#include "platform/bundle/AssetBundleManifest.h"

namespace plat {
class AssetBundle;
class Folders;
class GameObject;
class SceneLoad;
class TemplateCache;
} // namespace plat

// The bundle cache, the template cache, the manifest and the two bundle folders; static state
// only. Bundles stay open for the whole run once loaded (a copy downloaded later in the run is
// first used after a restart).
class BundleResManager {
public:
    static std::string shippedBundleFolder;
    static std::string writableBundleFolder;
    static std::optional<plat::AssetBundleManifest> assetBundleManifest;
    // By lower-case bundle file name with its ".ab" ending.
    static std::map<std::string, std::unique_ptr<plat::AssetBundle>> assetBundles;
    // By template name as given; the prototypes are owned by the template builder.
    static std::map<std::string, const plat::GameObject*> templates;

    // What the resource manager runs at creation: sets the two folders from the platform's
    // folders (the shipped one also holds the built-in resources).
    static void Init(const plat::Folders* folders);
    static const plat::Folders* folders();
    // The built-in resources folder (the shipped folder).
    static std::string BuiltinFolder();

    static void LoadManifest();
    static plat::AssetBundle* LoadAssetBundle(const std::string& assetBundleName);
    static plat::AssetBundle* LoadAssetBundleImmediate(const std::string& assetBundleName);
    static std::string GetAssetBundleFilePath(const std::string& assetBundleName);
    static std::string GetAssetBundleManifestPath();
    static std::string GetFilePath(const std::string& filename);

    static std::shared_ptr<const plat::Asset> LoadRes(const std::string& abName, const std::string& resName,
                                                      plat::AssetKind kind);
    static const plat::GameObject* LoadTemplate(const std::string& abName, const std::string& templateName);
    static const plat::GameObject* GetTemplate(const std::string& templateName);

    // The bundle handed back through `ab` stays in the bundle cache. Scene bundles hold the scene's name as a scene asset; the scene itself is one the runtime
    // knows by that name.
    static void LoadScene(const std::string& sceneName);
    static std::shared_ptr<plat::SceneLoad> LoadSceneAsync(const std::string& sceneName,
                                                           plat::AssetBundle*& ab);

    static void UnloadAll(bool unloadTrue);

    // Builds templates from their text found the way every resource is (bundle, then built in),
    // and caches the prototypes.
    static plat::TemplateCache& TemplateBuilder();

private:
    static void SetFolders();
};
