/*
 * Runs one recruit card: binds its buttons, fills in the hero and plays the opening and closing
 * tween. A tap on the card only reports the hero through the callback; the owner then calls
 * ShowInfo on its cards to decide which one is open.
 */
#include "pvp/battlefield/events/ZhanChangZhaoMuCell.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangRace.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"
#include "ui/widgets/TweenController.h"

template <class T>
void ZhanChangZhaoMuCellT<T>::Fields(plat::FieldVisitor& v) {
    v.Field("txtName", txtName);
    v.Field("imgIcon", imgIcon);
    v.Field("IconZhongZu", IconZhongZu);
    v.Field("imgDingWei", imgDingWei);
    v.Field("btnOpen", btnOpen);
    v.Field("btnInfo", btnInfo);
    v.Field("gameObjectEft", gameObjectEft);
    v.Field("tc", tc);
}

// The panel may bind the card before the card's own start step has run.
template <class T>
void ZhanChangZhaoMuCellT<T>::Hook() {
    // Create and Start both come here, in either order. The guard keeps the taps from being bound
    // twice, and keeps a late Start from hiding the info button of a card that has already been
    // opened.
    if (hooked_) return;
    hooked_ = true;
    for (plat::GameObject* b : {btnOpen.Get(), btnInfo.Get()})
        if (b)
            BindTap(this, b, "BtnClick", &ZhanChangZhaoMuCellT::BtnClick);
    ScreenKit::Show(btnInfo, false);
    ScreenKit::Show(gameObjectEft, false);
}

template <class T>
void ZhanChangZhaoMuCellT<T>::Start() {
    Hook();
}

template <class T>
void ZhanChangZhaoMuCellT<T>::Create(const StaticHeroVo& heroVo, Select onSelect) {
    Hook();
    staticHeroVo = heroVo;
    cb = std::move(onSelect);
    ScreenKit::Text(txtName, heroVo.heroName);
    if (plat::UITexture* img = imgIcon.Get()) img->SetTexture("PicRes/zhanchangSSS/" + heroVo.icon);
    // Slot 0 is a null placeholder so that type indexes the table directly: type 2 gives "fuzhu".
    // The range check below keeps that null and anything past 3 away from the sprite, which then
    // keeps its current image.
    static constexpr const char* kRoles[] = {nullptr, "gongji", "fuzhu", "fangyu"};
    if (plat::UISprite* s = imgDingWei.Get(); s && heroVo.type >= 1 && heroVo.type <= 3) s->SetSpriteName(kRoles[heroVo.type]);
    if (plat::UITexture* race = IconZhongZu.Get()) race->SetTexture(ZhanChangRace::Icon(heroVo.zhongzu));
    if (TweenController* c = tc.Get()) c->PlayReverse();
}

template <class T>
void ZhanChangZhaoMuCellT<T>::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnOpen.Get()) {
        // Passes the member itself by reference, not a copy. The recruit panel recognises the
        // tapped card by this address.
        if (cb) cb(staticHeroVo);
    } else if (btn == btnInfo.Get()) {
        ZhanChangChaKanPanelT<T>::Open(staticHeroVo);
    }
}

template <class T>
void ZhanChangZhaoMuCellT<T>::ShowInfo(bool bl) {
    // The panel calls this on every card for each selection, so cards whose state does not change
    // must leave here, or closed ones would replay their closing tween.
    if (bl == open) return;
    open = bl;
    TweenController* c = tc.Get();
    if (bl) {
        if (c) c->PlayForward();
        ScreenKit::Show(btnInfo, true);
        ScreenKit::Show(gameObjectEft, true);
    } else {
        ScreenKit::Show(btnInfo, false);
        if (c) c->PlayReverse();
        ScreenKit::Show(gameObjectEft, false);
    }
}

// The member bodies live in this source file, so each mode has to be instantiated here; a further
// traits type needs its own line.
template class ZhanChangZhaoMuCellT<ZhanChangTraits>;
template class ZhanChangZhaoMuCellT<KuangYeZhanChangTraits>;
