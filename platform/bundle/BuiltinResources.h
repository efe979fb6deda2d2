#pragma once
#include "platform/bundle/Asset.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The resources shipped in the package's res/ folder, found by resource path with the case kept:
// "Config/Hero" is res/Config/Hero.txt (or another known ending, see ResourceSuffixes), else a
// file of exactly that name. Paths that would leave res/ are refused and logged.
class BuiltinResources {
public:
    explicit BuiltinResources(std::string resFolder);

    const std::string& Folder() const { return folder_; }
    // The file behind a resource path, or none.
    std::optional<std::string> FileOf(std::string_view resourcePath) const;
    std::shared_ptr<const Asset> Load(std::string_view resourcePath) const;

private:
    std::string folder_;
};

} // namespace plat
