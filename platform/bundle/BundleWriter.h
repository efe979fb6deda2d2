#pragma once
#include "platform/bundle/Asset.h"

#include <string>
#include <vector>

namespace plat {

// Writes a bundle file in the layout AssetBundle reads: one zip entry per asset, named
// asset name + "." + kind word, in the order added.
class BundleWriter {
public:
    void Add(std::string name, AssetKind kind, std::string data);
    // Creates the parent folders and writes through a temp file renamed into place, so that a
    // reader never meets a half-written bundle. Logs and answers false on failure.
    bool WriteTo(const std::string& path) const;

private:
    std::vector<Asset> assets_;
};

} // namespace plat
