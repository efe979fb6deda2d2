#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class AssetBundle;

// Which bundles exist and which each one needs. Stored as the text asset "AssetBundleManifest" of
// the bundle file "AssetBundle":
//   { "format": 1, "bundles": [ { "name": "ui/a.ab", "dependencies": ["common.ab"] }, ... ] }
// Bundle names are lower case (lookups lower-case their argument too).
class AssetBundleManifest {
public:
    static constexpr std::string_view kBundleFileName = "AssetBundle";
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    // None, logged with `origin`, when the text is no manifest. Dependencies on bundles the
    // manifest does not list are logged here and kept (loading them simply finds no file).
    static std::optional<AssetBundleManifest> Parse(std::string_view json, std::string_view origin);
    static std::optional<AssetBundleManifest> LoadFrom(AssetBundle& bundle);

    void Add(std::string bundleName, std::vector<std::string> dependencies);
    std::string ToJson() const;

    const std::vector<std::string>& GetAllAssetBundles() const { return order_; }
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    // Every level, depth first in listed order, each name once, never the bundle itself. A cycle
    // is logged and ends the walk along it.
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
    // Dependencies named that the manifest does not list as bundles.
    std::vector<std::string> MissingBundles() const;

private:
    const std::vector<std::string>* Deps(std::string_view name) const;

    std::vector<std::string> order_;
    std::vector<std::vector<std::string>> deps_;
};

} // namespace plat
