#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Hook.h"

namespace plat {
class AudioClip;
class GameObject;
struct Asset;
} // namespace plat

// How the core's helpers reach the asset loader, which lives in the layer above the core: that
// layer installs its loading operations at start-up. Until it does (and in tests that install
// nothing), assets come from the built-in resources of the shipped folder.
class AssetSource {
public:
    using AssetPtr = std::shared_ptr<const plat::Asset>;
    struct Hooks {
        // The asset at a resource path, or none.
        Hook<AssetPtr(const std::string& path)> load;
        // The prototype of the template at a resource path, or none.
        Hook<const plat::GameObject*(const std::string& path)> loadTemplate;
    };

    // Empty hooks: back to the built-in resources.
    static void Install(Hooks hooks);

    static AssetPtr Load(const std::string& path);
    static const plat::GameObject* LoadTemplate(const std::string& path);
    // A clip asset as a sound clip; none for anything else.
    static std::shared_ptr<const plat::AudioClip> LoadClip(const std::string& path);
    // A text asset's text; none for anything else.
    static std::optional<std::string> LoadText(const std::string& path);

    // The built-in resources only (never bundles), from the shipped folder.
    static AssetPtr LoadBuiltin(const std::string& path);
};
