#include "equip/forge/ForgeView.h"

#include <set>

#include "core/AudioManager.h"
#include "core/Tools.h"
#include "platform/bundle/Asset.h"
#include "ui/panels/UIManager.h"

std::string ForgeView::TextureName(const AssetPtr& asset) {
    return asset && asset->kind == plat::AssetKind::Texture ? asset->name : std::string();
}

void ForgeView::Tip(const std::string& text) {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel(text);
}

void ForgeView::Sound(const std::string& name) {
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao(name, nullptr, true);
}

plat::GameObject* ForgeView::Effect(const std::string& path, plat::GameObject* parent, plat::Vec3 pos) {
    static std::set<std::string> missing;
    if (!parent || missing.count(path)) return nullptr;
    plat::GameObject* go = Tools::CreateSceneObject(path, parent, pos, {1, 1, 1});
    if (!go) missing.insert(path);
    return go;
}
