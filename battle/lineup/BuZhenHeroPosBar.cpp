/*
 * Draws one filter tab and reports taps on it. Create looks the tab's value up in a fixed table
 * and fills in both sprites and the caption; SetSelect then switches between the two looks, and
 * BtnClick hands the tab's place to the callback that came with the data.
 */
#include "battle/lineup/BuZhenHeroPosBar.h"

#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectDataCallBack.h"

namespace {
struct TabLook {
    int32_t pos;
    const char* selected;
    const char* unselected;
    const char* name;
};
// Null means the value has no look, as for the spacer's -2 or for 2, which is not in the table;
// Create hides the container then.
const TabLook* Look(int32_t pos) {
    static const TabLook k[] = {{-1, "shaixuan_all02", "shaixuan_all01", "全部"}, {0, "shaixuan_fang02", "shaixuan_01", "防"},
                                {1, "shaixuan_fu02", "shaixuan_fu01", "辅"},      {3, "shaixuan_emo02", "shaixuan_emo01", "魔"},
                                {4, "shaixuan_gong02", "shaixuan_gong01", "攻"}};
    for (const TabLook& l : k)
        if (l.pos == pos) return &l;
    return nullptr;
}
} // namespace

void BuZhenHeroPosBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("container", container);
    v.Field("imgSelect", imgSelect);
    v.Field("imgUnSelect", imgUnSelect);
    v.Field("imgSprite", imgSprite);
    v.Field("imgSpriteNS", imgSpriteNS);
    v.Field("txtName", txtName);
}

void BuZhenHeroPosBar::Create(const std::any& data) {
    const auto* d = std::any_cast<SelectDataCallBack>(&data);
    // Data of another type turns the tab into a spacer without a callback.
    pos = d ? d->pos_id : -2;
    callback = d ? d->callBack : CallBackFunctionWithObject{};
    const TabLook* look = Look(pos);
    if (container) container->SetActive(look != nullptr);
    if (!look) return;
    if (imgSprite) imgSprite->SetSpriteName(look->selected);
    if (imgSpriteNS) imgSpriteNS->SetSpriteName(look->unselected);
    if (txtName) txtName->SetText(look->name);
}

void BuZhenHeroPosBar::SetSelect(int32_t chosen) {
    const bool on = chosen == pos;
    if (imgSelect) imgSelect->SetActive(on);
    if (imgUnSelect) imgUnSelect->SetActive(!on);
    if (imgSprite) imgSprite->gameObject()->SetActive(on);
    if (imgSpriteNS) imgSpriteNS->gameObject()->SetActive(!on);
}

// The callback gets the tab's position along the strip, truncated, so the strip can bring it
// under the marker.
void BuZhenHeroPosBar::BtnClick(plat::GameObject*) {
    if (pos == -2 || !callback) return;
    const plat::Vec3 p = gameObject()->localPosition();
    const EndlessScrollView* strip = gameObject()->GetComponentInParent<EndlessScrollView>();
    // Position 36.7 is passed on as 36; the axis is the one the strip scrolls along.
    callback(int(strip && strip->vertical ? p.y : p.x));
}
