/*
 * Creates effect objects and keeps the paths that failed in a static set, so a failed path is not
 * tried again.
 */
#include "equip/forge/ForgeUi.h"

#include <set>

#include "core/Tools.h"

plat::GameObject* ForgeUi::Effect(const std::string& path, plat::GameObject* parent, plat::Vec3 pos) {
    static std::set<std::string> missing;
    if (!parent || missing.count(path)) return nullptr;
    plat::GameObject* go = Tools::CreateSceneObject(path, parent, pos, {1, 1, 1});
    if (!go) missing.insert(path);
    return go;
}
