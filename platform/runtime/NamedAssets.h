#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace plat {

// Loaded assets of one type (clips, skeleton data, materials) by their asset path, so that a
// component can declare the asset as a plain path field: a template names it, a clone copies the
// path and finds the very same object again. The table holds the assets weakly; what nobody
// holds any more is loaded anew through the loader the host installs (none: not found).
// Main thread only.
template <class T>
class NamedAssets {
public:
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    static void Put(const std::string& path, const std::shared_ptr<T>& asset) {
        if (!path.empty() && asset) Table()[path] = asset;
    }
    // The live asset of that path, else what the loader gives (remembered), else nullptr.
    static std::shared_ptr<T> Find(const std::string& path) {
        if (path.empty()) return nullptr;
        auto& t = Table();
        auto it = t.find(path);
        if (it != t.end()) {
            if (auto live = it->second.lock()) return live;
            t.erase(it);
        }
        Loader& loader = LoaderSlot();
        if (!loader) return nullptr;
        std::shared_ptr<T> loaded = loader(path);
        Put(path, loaded);
        return loaded;
    }
    // Replaces the loader (an empty one: lookups find live assets only).
    static void SetLoader(Loader loader) { LoaderSlot() = std::move(loader); }
    static void Clear() {
        Table().clear();
        LoaderSlot() = nullptr;
    }

private:
    static std::map<std::string, std::weak_ptr<T>>& Table() {
        static std::map<std::string, std::weak_ptr<T>> table;
        return table;
    }
    static Loader& LoaderSlot() {
        static Loader loader;
        return loader;
    }
};

} // namespace plat
