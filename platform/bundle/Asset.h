#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plat {

enum class AssetKind { Text, Bytes, Template, Texture, Atlas, Clip, Skeleton, Scene };

// One loaded asset: its bytes as stored, read by its kind's own layer (templates, skeletons, ...).
struct Asset {
    std::string name;
    AssetKind kind = AssetKind::Bytes;
    std::string data;
    // Cleared when its bundle is unloaded together with the objects loaded from it.
    bool alive = true;
};

// A script asset "name" that came from the publisher carries its Ed25519 signature (64 raw bytes
// over the script's exact bytes) as the bytes asset "name.sig" in the same bundle.
inline constexpr std::string_view kSignatureAssetSuffix = ".sig";

// The kind's word as written in bundle entry names ("text", "bytes", "template", "texture", "atlas",
// "clip", "skeleton", "scene").
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

// How a file under res/ maps to a kind: by its ending, which is not part of the resource path
// ("res/Config/Hero.txt" is the text "Config/Hero").
struct ResourceSuffix {
    std::string_view suffix;
    AssetKind kind;
};
// Longest endings first, so that ".skel.json" wins over ".json".
std::span<const ResourceSuffix> ResourceSuffixes();
std::optional<ResourceSuffix> ResourceSuffixOf(std::string_view fileName);

} // namespace plat
