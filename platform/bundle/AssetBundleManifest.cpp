#include "platform/bundle/AssetBundleManifest.h"

#include "platform/bundle/AssetBundle.h"
#include "platform/bundle/BundleLocator.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace plat {

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string_view origin) {
    auto fail = [&](const std::string& why) {
        Log::Error("bundle manifest rejected: " + std::string(origin) + " (" + why + ")");
        return std::nullopt;
    };
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("no JSON object");
    auto bundles = doc.find("bundles");
    if (bundles == doc.end() || !bundles->is_array()) return fail("no \"bundles\" list");

    AssetBundleManifest m;
    for (const auto& entry : *bundles) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            return fail("a bundle entry without a name");
        std::vector<std::string> deps;
        if (auto d = entry.find("dependencies"); d != entry.end()) {
            if (!d->is_array()) return fail("dependencies of " + entry["name"].get<std::string>() + " are no list");
            for (const auto& dep : *d) {
                if (!dep.is_string()) return fail("a dependency that is no text");
                deps.push_back(dep.get<std::string>());
            }
        }
        m.Add(entry["name"].get<std::string>(), std::move(deps));
    }
    for (const auto& missing : m.MissingBundles())
        Log::Error("bundle manifest names a missing bundle: " + std::string(origin) + " " + missing);
    return m;
}

std::optional<AssetBundleManifest> AssetBundleManifest::LoadFrom(AssetBundle& bundle) {
    auto asset = bundle.LoadAsset(kAssetName, AssetKind::Text);
    if (!asset) {
        Log::Error("bundle manifest asset missing: " + bundle.Label());
        return std::nullopt;
    }
    return Parse(asset->data, bundle.Label());
}

void AssetBundleManifest::Add(std::string bundleName, std::vector<std::string> dependencies) {
    for (auto& d : dependencies) d = BundleLocator::ToLower(d);
    bundleName = BundleLocator::ToLower(bundleName);
    auto it = std::find(order_.begin(), order_.end(), bundleName);
    if (it != order_.end()) {
        deps_[static_cast<size_t>(it - order_.begin())] = std::move(dependencies);
        return;
    }
    order_.push_back(std::move(bundleName));
    deps_.push_back(std::move(dependencies));
}

std::string AssetBundleManifest::ToJson() const {
    nlohmann::ordered_json doc;
    doc["format"] = 1;
    doc["bundles"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < order_.size(); ++i)
        doc["bundles"].push_back({{"name", order_[i]}, {"dependencies", deps_[i]}});
    return doc.dump(1);
}

const std::vector<std::string>* AssetBundleManifest::Deps(std::string_view name) const {
    const std::string key = BundleLocator::ToLower(name);
    auto it = std::find(order_.begin(), order_.end(), key);
    return it == order_.end() ? nullptr : &deps_[static_cast<size_t>(it - order_.begin())];
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    const auto* d = Deps(bundleName);
    return d ? *d : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    const std::string root = BundleLocator::ToLower(bundleName);
    std::vector<std::string> out;
    std::vector<std::string> path{root};
    std::function<void(const std::string&)> walk = [&](const std::string& name) {
        const auto* deps = Deps(name);
        if (!deps) return;
        for (const auto& dep : *deps) {
            if (std::find(path.begin(), path.end(), dep) != path.end()) {
                std::string chain;
                for (const auto& p : path) chain += p + " -> ";
                Log::Error("bundle dependency cycle: " + chain + dep);
                continue;
            }
            if (std::find(out.begin(), out.end(), dep) != out.end()) continue;
            out.push_back(dep);
            path.push_back(dep);
            walk(dep);
            path.pop_back();
        }
    };
    walk(root);
    return out;
}

std::vector<std::string> AssetBundleManifest::MissingBundles() const {
    std::vector<std::string> missing;
    for (const auto& deps : deps_)
        for (const auto& d : deps)
            if (std::find(order_.begin(), order_.end(), d) == order_.end() &&
                std::find(missing.begin(), missing.end(), d) == missing.end())
                missing.push_back(d);
    return missing;
}

} // namespace plat
