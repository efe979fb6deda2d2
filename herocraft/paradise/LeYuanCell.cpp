/*
 * Shows one paradise place and lets a tap fill or empty it. Create stores the hero and the place
 * type, and ShowView turns them into one of four looks: hidden, hero, add sign or objQiDai.
 * BtnClick then acts on what is visible, so the view must be up to date before a tap.
 */
#include "herocraft/paradise/LeYuanCell.h"

#include "core/DataPool.h"
#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/paradise/LeYuanPacket.h"
#include "herocraft/paradise/LeYuanPanel.h"

void LeYuanCell::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("heroIcon", heroIcon);
    v.Field("objAdd", objAdd);
    v.Field("objQiDai", objQiDai);
}

void LeYuanCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &LeYuanCell::BtnClick);
}

void LeYuanCell::Create(std::shared_ptr<HeroVo> hero, int t) {
    heroVo = std::move(hero);
    type = t;
    ShowView();
}

void LeYuanCell::ShowView() {
    // Set on each call, so a cell hidden as filler comes back when it is given another type.
    gameObject()->SetActive(type != FILLER);
    if (type == FILLER) return;
    HeroIcon* icon = heroIcon.Get();
    // A hero takes priority over the type: a PLACE with a hero shows the icon and no add sign, so
    // a tap cannot open the picker.
    if (heroVo) {
        if (icon) {
            icon->gameObject()->SetActive(true);
            icon->CreateHeroVo(heroVo);
        }
        ScreenKit::Show(objAdd, false);
        ScreenKit::Show(objQiDai, false);
        return;
    }
    if (icon) icon->gameObject()->SetActive(false);
    ScreenKit::Show(objQiDai, type == QIDAI);
    ScreenKit::Show(objAdd, type == PLACE);
}

void LeYuanCell::BtnClick(plat::GameObject*) {
    if (plat::GameObject* add = objAdd.Get(); add && add->activeSelf()) {
        LeYuanPanel::OpenPicker();
        return;
    }
    // Reached when the add sign is hidden; without a hero and a visible icon the tap does nothing.
    if (!heroVo || !heroIcon || !heroIcon->gameObject()->activeSelf()) return;
    LeYuanPacket pkt(LeYuanPacket::OUT, heroVo->index);
    // Recorded before sending, so the index is in place by the time an answer arrives. The cell
    // keeps showing its hero until Create is called again.
    LeYuanPanel::pendingOut = heroVo->index;
    ScreenKit::Send(pkt);
}
