#include "platform/bundle/BundlePacker.h"

#include "platform/bundle/BuiltinResources.h"
#include "platform/bundle/BundleLocator.h"
#include "platform/bundle/BundleWriter.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

namespace plat {
namespace {

std::string AssetNameOf(std::string_view resourcePath) {
    size_t slash = resourcePath.find_last_of('/');
    std::string name(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    if (name.size() > 3 && name.ends_with(".ab")) name.resize(name.size() - 3);
    return name;
}

} // namespace

BundlePacker::BundlePacker(std::string resFolder, std::string outFolder)
    : res_(std::move(resFolder)), out_(std::move(outFolder)) {}

void BundlePacker::SetSigningKey(std::string privateKey) { key_ = std::move(privateKey); }

void BundlePacker::AddDependency(std::string_view bundleName, std::string_view dependency) {
    extraDeps_.emplace_back(BundleLocator::ToLower(bundleName), BundleLocator::ToLower(dependency));
}

bool BundlePacker::PackPath(std::string_view resourcePath) {
    if (!BundleLocator::IsSafeRelativePath(resourcePath)) {
        Log::Error("bundletool: path leaves the resource folder: " + std::string(resourcePath));
        return false;
    }
    BuiltinResources res(res_);
    auto asset = res.Load(resourcePath);
    if (!asset) {
        Log::Error("bundletool: no resource at " + std::string(resourcePath));
        return false;
    }
    const std::string bundleName = BundleLocator::BundleNameFor(resourcePath);
    const std::string assetName = AssetNameOf(resourcePath);
    BundleWriter writer;
    writer.Add(assetName, asset->kind, asset->data);
    if (key_ && asset->kind == AssetKind::Text) {
        auto sig = Crypto::Ed25519Sign(*key_, asset->data);
        if (!sig) {
            Log::Error("bundletool: signing failed (bad key?) for " + std::string(resourcePath));
            return false;
        }
        writer.Add(assetName + std::string(kSignatureAssetSuffix), AssetKind::Bytes, *sig);
    }
    if (!writer.WriteTo(BundleLocator::Join(out_, bundleName))) return false;
    if (std::find(bundles_.begin(), bundles_.end(), bundleName) == bundles_.end()) bundles_.push_back(bundleName);
    Log::Info("bundletool: " + std::string(resourcePath) + " -> " + bundleName);
    return true;
}

bool BundlePacker::PackFolder(std::string_view subFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root(res_);
    const fs::path start = subFolder.empty() ? root : root / subFolder;
    std::set<std::string> paths; // one resource path per set of files differing only by ending
    for (fs::recursive_directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string rel = it->path().lexically_relative(root).generic_string();
        if (auto s = ResourceSuffixOf(rel)) rel.resize(rel.size() - s->suffix.size());
        paths.insert(rel);
    }
    if (ec) {
        Log::Error("bundletool: cannot list " + start.string() + " (" + ec.message() + ")");
        return false;
    }
    bool ok = true;
    for (const auto& p : paths) ok = PackPath(p) && ok;
    return ok;
}

bool BundlePacker::Finish() {
    for (const auto& name : bundles_) {
        std::vector<std::string> deps;
        for (const auto& [b, d] : extraDeps_)
            if (b == name && std::find(deps.begin(), deps.end(), d) == deps.end()) deps.push_back(d);
        manifest_.Add(name, std::move(deps));
    }
    for (const auto& missing : manifest_.MissingBundles())
        Log::Error("bundletool: dependency on a bundle not packed: " + missing);

    BundleWriter writer;
    writer.Add(std::string(AssetBundleManifest::kAssetName), AssetKind::Text, manifest_.ToJson());
    const std::string manifestName(AssetBundleManifest::kBundleFileName);
    if (!writer.WriteTo(BundleLocator::Join(out_, manifestName))) return false;

    // No line ending after the last line: a reader taking lines would see an empty one.
    std::string list;
    for (const auto& name : bundles_) list += name + "\n";
    list += manifestName;
    const std::string listPath = BundleLocator::Join(out_, kFileListName);
    std::ofstream outFile(listPath, std::ios::binary | std::ios::trunc);
    outFile << list;
    if (!outFile) {
        Log::Error("bundletool: cannot write " + listPath);
        return false;
    }
    return true;
}

} // namespace plat
