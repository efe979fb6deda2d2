/*
 * Fills one row of the friend list and passes a tap on its visit button to the list's owner.
 * Create copies the friend and the callback out of the row's data, and the handler bound in Start
 * reads both at tap time, so it uses whatever Create stored last.
 */
#include "home/panels/JiaYuanFriendBar.h"

#include "hero/view/HeroStarComponent.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanFriendBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("imgHead", imgHead);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("heroStar", heroStar);
    v.Field("btnBaiFang", btnBaiFang);
}

void JiaYuanFriendBar::Start() {
    EndlessScrollerBar::Start();
    BindTap(this, btnBaiFang.Get(), "ClickBaiFang", [](JiaYuanFriendBar& bar) {
        if (bar.cb) bar.cb(bar.friendVo.name);
    });
}

void JiaYuanFriendBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for any other type instead of throwing, so such data
    // leaves the row's fields as they were.
    const auto* d = std::any_cast<Data>(&data);
    if (!d) return;
    friendVo = d->friendVo;
    cb = d->cb;
    ScreenKit::Literal(txtName, friendVo.name);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(friendVo.level));
    HomeUi::SetHeroHead(imgHead.Get(), friendVo.templateId);
    if (HeroStarComponent* star = heroStar.Get()) star->Create(friendVo.zhuanshen);
}

void JiaYuanFriendBar::BtnClick(plat::GameObject* goObj) {
    // The row itself only does the list's default click; the visit is its button's.
    EndlessScrollerBar::BtnClick(goObj);
}
