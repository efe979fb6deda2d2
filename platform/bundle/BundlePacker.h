#pragma once
#include "platform/bundle/AssetBundleManifest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Builds bundle files from res/: one bundle per resource path, named by
// BundleLocator::BundleNameFor and holding that one asset (named after the path's last part,
// without a ".ab" ending), then the manifest bundle and the shipped file list. With a signing key,
// every text asset gets its signature asset beside it (see kSignatureAssetSuffix), written after
// it so that the text stays the bundle's first asset.
class BundlePacker {
public:
    static constexpr std::string_view kFileListName = "AssetBundle_FileList.json";

    BundlePacker(std::string resFolder, std::string outFolder);

    // The raw 32-byte Ed25519 private key.
    void SetSigningKey(std::string privateKey);
    void AddDependency(std::string_view bundleName, std::string_view dependency);

    bool PackPath(std::string_view resourcePath);
    // Every file below res/ (or below one of its sub folders), in path order.
    bool PackFolder(std::string_view subFolder = {});
    // Writes "AssetBundle" (the manifest of every bundle packed by this packer) and the file list
    // (one bundle file per line, the manifest last).
    bool Finish();

    const std::vector<std::string>& Bundles() const { return bundles_; }

private:
    std::string res_;
    std::string out_;
    std::optional<std::string> key_;
    std::vector<std::string> bundles_;
    AssetBundleManifest manifest_;
    std::vector<std::pair<std::string, std::string>> extraDeps_;
};

} // namespace plat
