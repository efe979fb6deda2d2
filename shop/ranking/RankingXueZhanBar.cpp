/*
 * Draws one board row together with its line-up popup. Create stores the row's data and Show
 * paints everything from it; Show runs again when the popup opens. A tap on the row opens the
 * popup and a tap on the popup closes it, while the SCROLL_BAR_CLICK event lets the other rows
 * close theirs. The server's clock decides whether the popup shows the heroes or the question
 * mark.
 */
#include "shop/ranking/RankingXueZhanBar.h"

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/MyDateTime.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankRowUi.h"
#include "shop/ranking/RankVo.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void RankingXueZhanBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("iconHead", iconHead);
    v.Field("heroGroup", heroGroup);
    v.Field("heroIcons", heroIcons);
    v.Field("heroIconTiBus", heroIconTiBus);
    v.Field("txtRank", txtRank);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("txtWeiShangBang", txtWeiShangBang);
    v.Field("txtLv", txtLv);
    v.Field("txtName", txtName);
    v.Field("btnInfo", btnInfo);
    v.Field("imgWenHao", imgWenHao);
    v.Field("heroStar", heroStar);
    v.Field("objTeamMember", objTeamMember);
}

void RankingXueZhanBar::Start() {
    EndlessScrollerBar::Start();
    auto bind = [&](plat::GameObject* go) {
        // Parts missing from the template are skipped, so each reference may be unset.
        if (!go) return;
        BindTap(this, go, "BtnClick", &RankingXueZhanBar::BtnClick);
    };
    for (const auto& icons : {&heroIcons, &heroIconTiBus})
        for (const auto& icon : *icons)
            if (HeroIcon* i = icon.Get()) bind(i->gameObject());
    bind(imgWenHao.Get());
    bind(btnInfo.Get()); // the row itself is bound by the base row

    ScreenKit::Show(btnInfo, false);
    listeners_.Add(GameEventTypeDefine::SCROLL_BAR_CLICK, RefCallback(this, &RankingXueZhanBar::ScrollerBarClick));
}

void RankingXueZhanBar::OnDestroyed() {
    listeners_.RemoveAll();
    EndlessScrollerBar::OnDestroyed();
}

// Milliseconds become seconds, and 8 is the offset from UTC in hours, so the device's own time
// zone plays no part. The single comparison takes in Sunday only because that day counts as 7, not
// 0.
bool RankingXueZhanBar::LineUpsShown(int64_t serverMs) { return MyDateTime(serverMs / 1000, 8).dayOfWeek() >= 4; }

void RankingXueZhanBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // A row given new data starts with its popup closed, so a popup opened for the previous player
    // does not stay up.
    ScreenKit::Show(btnInfo, false);
    // The value must hold exactly a shared_ptr<RankVo>, as any_cast does not convert. With any
    // other type the row keeps the data it had.
    if (const auto* vo = std::any_cast<std::shared_ptr<RankVo>>(&data)) rankVo = *vo;
    Show();
}

void RankingXueZhanBar::Show() {
    PATCH_HOOK("RankingXueZhanBar.Show", this);
    // No data has been set before the first successful Create.
    if (!rankVo) return;
    RankRowUi::Draw({iconHead.Get(), txtRank.Get(), txtWeiShangBang.Get(), txtLv.Get(), txtName.Get(), heroStar.Get(),
                       objTeamMember.Get()},
                      *rankVo);
    ScreenKit::Text(txtZhanLi, std::to_string(rankVo->jifen));
    // `next` counts icon slots, not heroes. With heroes A, main role, B and four icons, A takes
    // slot 0, B takes slot 1, and slots 2 and 3 are drawn with null below.
    size_t next = 0;
    for (const auto& hero : rankVo->heros) {
        if (next >= heroIcons.size()) break;
        // The main role is left out without using up a slot; a null entry does take one.
        if (hero && hero->templateId == kMainRoleTemplate) continue;
        RankRowUi::DrawHeroIcon(heroIcons[next++].Get(), hero);
    }
    // The leftover slots are drawn as well, so that each Show covers the whole line-up and not
    // just the slots this player fills.
    for (; next < heroIcons.size(); ++next) RankRowUi::DrawHeroIcon(heroIcons[next].Get(), nullptr);
    // Here the position counts: entry k goes to icon k, with no main role check, and icons past
    // the end get null.
    for (size_t k = 0; k < heroIconTiBus.size(); ++k)
        RankRowUi::DrawHeroIcon(heroIconTiBus[k].Get(), k < rankVo->tibus.size() ? rankVo->tibus[k] : nullptr);
    // The heroes and the question mark exclude each other. This is worked out at each Show, so an
    // open popup changes only when it is drawn again.
    const bool shown = LineUpsShown(DataPool::ServerNow());
    ScreenKit::Show(heroGroup, shown);
    ScreenKit::Show(imgWenHao, !shown);
}

void RankingXueZhanBar::BtnClick(plat::GameObject* obj) {
    // The base gets the row's own object whichever part was tapped, so a tap on an icon or on the
    // popup still counts as a tap on this row.
    EndlessScrollerBar::BtnClick(gameObject());
    if (!obj) return;
    for (const auto& icons : {&heroIcons, &heroIconTiBus})
        for (const auto& ref : *icons) {
            HeroIcon* icon = ref.Get();
            if (!icon || icon->gameObject() != obj) continue;
            // Returning here leaves the popup open behind the hero's details.
            RankRowUi::OpenHeroInfo(*icon);
            return;
        }
    if (obj == gameObject()) {
        // The popup's icons are made on its first showing, which clears what was drawn into them.
        ScreenKit::Show(btnInfo, true);
        Show();
    }
    else if (obj == btnInfo.Get()) ScreenKit::Show(btnInfo, false);
    else if (obj == imgWenHao.Get() && UIManager::instance) UIManager::instance->CreateTipsPanel("每周四至周日可看阵容");
}

void RankingXueZhanBar::ScrollerBarClick(const EventParam& obj) {
    // The event carries the tapped row's object. The row that was tapped ignores it, as does every
    // row when the payload is of another type.
    const auto* clicked = std::any_cast<plat::ObjRef>(&obj);
    if (clicked && !(*clicked == plat::ObjRef(gameObject()))) ScreenKit::Show(btnInfo, false);
}
