#include "platform/bundle/BuiltinResources.h"

#include "platform/bundle/BundleLocator.h"
#include "platform/runtime/Log.h"

#include <fstream>
#include <sstream>

namespace plat {

BuiltinResources::BuiltinResources(std::string resFolder) : folder_(std::move(resFolder)) {}

std::optional<std::string> BuiltinResources::FileOf(std::string_view resourcePath) const {
    if (!BundleLocator::IsSafeRelativePath(resourcePath)) {
        Log::Error("resource path leaves the resource folder, refused: " + std::string(resourcePath));
        return std::nullopt;
    }
    const std::string base = BundleLocator::Join(folder_, resourcePath);
    for (const auto& s : ResourceSuffixes()) {
        std::string candidate = base + std::string(s.suffix);
        if (BundleLocator::FileExists(candidate)) return candidate;
    }
    if (BundleLocator::FileExists(base)) return base;
    return std::nullopt;
}

std::shared_ptr<const Asset> BuiltinResources::Load(std::string_view resourcePath) const {
    auto file = FileOf(resourcePath);
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!in || in.bad()) {
        Log::Error("resource cannot be read: " + *file);
        return nullptr;
    }
    auto asset = std::make_shared<Asset>();
    size_t slash = resourcePath.find_last_of('/');
    asset->name = std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    auto suffix = ResourceSuffixOf(*file);
    asset->kind = suffix ? suffix->kind : AssetKind::Bytes;
    asset->data = std::move(ss).str();
    return asset;
}

} // namespace plat
