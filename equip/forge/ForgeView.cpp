#include "equip/forge/ForgeView.h"

#include "core/AudioManager.h"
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
