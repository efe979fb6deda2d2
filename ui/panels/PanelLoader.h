#pragma once
#include <string>

namespace plat {
class GameObject;
class TemplateCache;
} // namespace plat

// Where the UI's templates come from. The host (or a test) installs the cache it built over its
// resource folders and bundles; without one, templates are read from the folder "res" under the
// working directory.
class PanelLoader {
public:
    static void SetCache(plat::TemplateCache* cache);
    static plat::TemplateCache& Cache();
    // A live copy of the template under parent at local position zero and unit scale; nullptr
    // (logged by the cache) when it cannot be loaded.
    static plat::GameObject* Instantiate(const std::string& path, plat::GameObject* parent);
};
