/*
 * Fills a list row with the hero picture named by the row data; data of another type is logged and
 * leaves the picture alone.
 */
#include "ui/rewards/IconScrollCell.h"

#include "platform/runtime/Log.h"
#include "startup/ResourceManager.h"

#include <string>

void IconScrollCell::Fields(plat::FieldVisitor& v) {
    SelfScrollBar::Fields(v);
    v.Field("icon", icon);
}

void IconScrollCell::Create(const EventParam& obj) {
    SelfScrollBar::Create(obj);
    const auto* name = std::any_cast<std::string>(&obj);
    if (!name) {
        plat::Log::Error("IconScrollCell: row data is not an icon name");
        return;
    }
    AssetPtr asset = ResourceManager::GetHeroIcon(*name);
    // An icon that was not found sets an empty texture name.
    if (plat::UITexture* t = icon.Get()) t->SetTexture(asset ? asset->name : std::string());
}
