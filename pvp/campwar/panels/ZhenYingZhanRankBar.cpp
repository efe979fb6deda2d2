/*
 * Draws one ranking entry and keeps the tap mark exclusive among rows. Create stores the entry and
 * fills the labels and the three squads through the shared RankRowUi helpers. BtnClick serves the
 * row, its mark and the hero icons alike, telling them apart by the tapped object. The mark is
 * btnInfo, and rows agree on it only through the row-click event: each row hides its own when the
 * event names a different one.
 */
#include "pvp/campwar/panels/ZhenYingZhanRankBar.h"

#include "core/GameEventTypeDefine.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/ranking/RankRowUi.h"
#include "shop/ranking/RankVo.h"

void ZhenYingZhanRankBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("iconHead", iconHead);
    v.Field("txtName", txtName);
    v.Field("txtRank", txtRank);
    v.Field("txtWeiShangBang", txtWeiShangBang);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("txtLv", txtLv);
    v.Field("heroStar", heroStar);
    v.Field("heroIcons", heroIcons);
    v.Field("heroIcon1", heroIcon1);
    v.Field("heroIcon2", heroIcon2);
    v.Field("btnInfo", btnInfo);
}

void ZhenYingZhanRankBar::Start() {
    EndlessScrollerBar::Start(); // the row itself
    const auto bind = [this](plat::GameObject* go) {
        if (!go) return;
        BindTap(this, go, "BtnClick", &ZhenYingZhanRankBar::BtnClick);
    };
    bind(btnInfo.Get());
    for (const auto* list : {&heroIcons, &heroIcon1, &heroIcon2})
        for (const auto& icon : *list)
            if (icon) bind(icon->gameObject());
    ScreenKit::Show(btnInfo, false);
    // Through the bus, so the fixed own row, which sits outside the list, drops its mark too.
    listeners_.Add(GameEventTypeDefine::SCROLL_BAR_CLICK, RefCallback(this, &ZhenYingZhanRankBar::ScrollerBarClick));
}

void ZhenYingZhanRankBar::OnDestroyed() {
    listeners_.RemoveAll();
    EndlessScrollerBar::OnDestroyed();
}

void ZhenYingZhanRankBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // A row object may have been marked for its previous entry, so the mark is cleared before new
    // data is drawn.
    ScreenKit::Show(btnInfo, false);
    // The cast matches only a shared_ptr to RankVo; other content gives null and ends the drawing
    // below.
    const auto* vo = std::any_cast<std::shared_ptr<RankVo>>(&data);
    rankVo = vo ? *vo : nullptr;
    if (!rankVo) return;
    ScreenKit::Text(txtZhanLi, std::to_string(rankVo->jifen));
    RankRowUi::Draw({iconHead.Get(), txtRank.Get(), txtWeiShangBang.Get(), txtLv.Get(), txtName.Get(), heroStar.Get(), nullptr},
                      *rankVo);
    const RankVo::Heroes* squads[] = {&rankVo->duiwu1, &rankVo->duiwu2, &rankVo->duiwu3};
    const std::vector<plat::Ref<HeroIcon>>* icons[] = {&heroIcons, &heroIcon1, &heroIcon2};
    // Squad k belongs to icon list k. Slots past the end of a squad are passed null, so with three
    // heroes and five slots the last two are still redrawn and not skipped.
    for (int k = 0; k < 3; ++k)
        for (size_t i = 0; i < icons[k]->size(); ++i)
            RankRowUi::DrawHeroIcon((*icons[k])[i].Get(), i < squads[k]->size() ? (*squads[k])[i] : nullptr);
}

void ZhenYingZhanRankBar::BtnClick(plat::GameObject* btn) {
    EndlessScrollerBar::BtnClick(gameObject()); // every other row drops its mark
    if (!btn) return;
    // Tapping the mark removes it, tapping the row sets it, and what remains is a hero icon, which
    // opens that hero's details.
    if (btn == btnInfo.Get()) return ScreenKit::Show(btnInfo, false);
    if (btn == gameObject()) return ScreenKit::Show(btnInfo, true);
    if (const HeroIcon* icon = btn->GetComponent<HeroIcon>()) RankRowUi::OpenHeroInfo(*icon);
}

void ZhenYingZhanRankBar::ScrollerBarClick(const EventParam& obj) {
    const auto* clicked = std::any_cast<plat::ObjRef>(&obj);
    // The row that raised the event hears it as well and must not react, so its own object is
    // excluded.
    if (clicked && !(*clicked == plat::ObjRef(gameObject()))) ScreenKit::Show(btnInfo, false);
}
