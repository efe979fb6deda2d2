/*
 * Gives views the name of a texture asset, or an empty text for anything else, and creates
 * effects, returning null at once for a path that failed before.
 */
#include "equip/forge/ForgeView.h"

#include <set>

#include "core/Tools.h"
#include "platform/bundle/Asset.h"

std::string ForgeView::TextureName(const AssetPtr& asset) {
    return asset && asset->kind == plat::AssetKind::Texture ? asset->name : std::string();
}

plat::GameObject* ForgeView::Effect(const std::string& path, plat::GameObject* parent, plat::Vec3 pos) {
    static std::set<std::string> missing;
    if (!parent || missing.count(path)) return nullptr;
    plat::GameObject* go = Tools::CreateSceneObject(path, parent, pos, {1, 1, 1});
    if (!go) missing.insert(path);
    return go;
}
