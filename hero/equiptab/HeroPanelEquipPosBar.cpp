/*
 * Sets up one filter strip entry from its data, shows its selected or unselected picture, and
 * reports clicks. Create stores the slot and callback that BtnClick and SetSelect later use. A
 * click changes no picture here; that happens only through SetSelect.
 */
#include "hero/equiptab/HeroPanelEquipPosBar.h"

#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/SelectDataCallBack.h"

namespace {
struct Look {
    int pos;
    const char *selected, *unselected;
};
constexpr Look kLooks[] = {
    {1, "img_shaixuanbuwei_toukui02", "img_shaixuanbuwei_toukui01"},
    {2, "img_shaixuanbuwei_shangyi02", "img_shaixuanbuwei_yifu01"},
    {3, "img_shaixuanbuwei_jianjia02", "img_shaixuanbuwei_jianjia01"},
    {4, "img_shaixuanbuwei_xiezi02", "img_shaixuanbuwei_xiezi01"},
    {5, "img_shaixuanbuwei_xianglian02", "img_shaixuanbuwei_xianglian01"},
    {6, "img_shaixuanbuwei_jiezhi02", "img_shaixuanbuwei_jiezhi01"},
    {7, "img_shaixuanbuwei_wuqi02", "img_shaixuanbuwei_wuqi01"},
    {8, "img_shaixuanbuwei_fushou02", "img_shaixuanbuwei_fushou01"},
    {-1, "img_shaixuanbuwei_all02", "img_shaixuanbuwei_all01"},
};
} // namespace

void HeroPanelEquipPosBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("pos", pos);
    v.Field("container", container);
    v.Field("imgSelect", imgSelect);
    v.Field("imgUnSelect", imgUnSelect);
    v.Field("imgSprite", imgSprite);
    v.Field("imgSpriteNS", imgSpriteNS);
}

void HeroPanelEquipPosBar::Create(const std::any& data) {
    // The pointer form of any_cast yields null for another payload type, so the entry then keeps
    // its earlier slot and callback.
    if (const auto* d = std::any_cast<SelectDataCallBack>(&data)) {
        pos = d->pos_id;
        callback = d->callBack;
    }
    // A spacer (0) hides its container and matches no row of the table, so its sprite names stay
    // as they were.
    ScreenKit::Show(container, pos != 0);
    for (const Look& l : kLooks)
        if (l.pos == pos) {
            if (plat::UISprite* s = imgSprite.Get()) s->SetSpriteName(l.selected);
            if (plat::UISprite* s = imgSpriteNS.Get()) s->SetSpriteName(l.unselected);
        }
    // No row of the table uses -100, so the unselected picture shows.
    SetSelect(-100); // starts unselected
}

void HeroPanelEquipPosBar::BtnClick(plat::GameObject*) {
    // Passes the entry's local height, not its slot, cut toward zero: -80.6 arrives as -80.
    if (callback) callback(EventParam(int(gameObject()->localPosition().y)));
}

void HeroPanelEquipPosBar::SetSelect(int nowPos) {
    ScreenKit::Show(imgSelect, nowPos == pos);
    ScreenKit::Show(imgUnSelect, nowPos != pos);
}
