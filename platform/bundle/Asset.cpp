/*
 * Translates asset kinds to and from their names and picks a kind from a file name's ending, using
 * two constant tables searched from the front.
 */
#include "platform/bundle/Asset.h"

#include <array>
#include <utility>

namespace plat {
namespace {

constexpr std::array<std::pair<AssetKind, std::string_view>, 8> kKindNames{{
    {AssetKind::Text, "text"},
    {AssetKind::Bytes, "bytes"},
    {AssetKind::Template, "template"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Atlas, "atlas"},
    {AssetKind::Clip, "clip"},
    {AssetKind::Skeleton, "skeleton"},
    {AssetKind::Scene, "scene"},
}};

// The first match wins, so a compound ending must stay above the plain one it contains:
// "Hero.skel.json" also ends with ".json" and would otherwise become a template.
constexpr std::array<ResourceSuffix, 13> kSuffixes{{
    {".skel.json", AssetKind::Skeleton},
    {".atlas.json", AssetKind::Atlas},
    {".scene.json", AssetKind::Scene},
    {".json", AssetKind::Template},
    {".txt", AssetKind::Text},
    {".lua", AssetKind::Text},
    {".csv", AssetKind::Text},
    {".png", AssetKind::Texture},
    {".jpg", AssetKind::Texture},
    {".wav", AssetKind::Clip},
    {".ogg", AssetKind::Clip},
    {".mp3", AssetKind::Clip},
    {".bytes", AssetKind::Bytes},
}};

} // namespace

std::string_view AssetKindName(AssetKind kind) {
    for (auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return "bytes";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (auto& [k, n] : kKindNames)
        if (n == name) return k;
    return std::nullopt;
}

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const ResourceSuffix> ResourceSuffixes() { return kSuffixes; }

std::optional<ResourceSuffix> ResourceSuffixOf(std::string_view fileName) {
    // The name must be longer than the suffix, so a file called just ".txt" has no kind. Matching
    // is case-sensitive: "Hero.PNG" finds nothing.
    for (const auto& s : kSuffixes)
        if (fileName.size() > s.suffix.size() && fileName.ends_with(s.suffix)) return s;
    return std::nullopt;
}

} // namespace plat
