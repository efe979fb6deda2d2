/*
 * Draws one card of the strip from an artifact row and opens that artifact when tapped. Create
 * takes the row out of the list's std::any, combines it with the hero row and, for the main role,
 * the player's own name, then shows the badge chosen by ShenQiBadges::Card. BtnClick relies on the
 * row Create stored.
 */
#include "herocraft/artifact/ShenQiListBar.h"

#include "core/RoleVo.h"
#include "herocraft/artifact/ShenQiBadge.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiPool.h"

void ShenQiListBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("di", di);
    v.Field("bgDi", bgDi);
    v.Field("img", img);
    v.Field("txtName", txtName);
    v.Field("typeLabel", typeLabel);
    v.Field("yijihuo", yijihuo);
    v.Field("renwuzhong", renwuzhong);
    v.Field("weijihuo", weijihuo);
    v.Field("kejihuo", kejihuo);
}

void ShenQiListBar::Create(const std::any& data) {
    // The any must hold exactly a const StaticShenQiVo*, as ShenQiListPanel::Show wraps it. Any
    // other content leaves the row null, so the card is not redrawn and its tap does not route.
    const auto* row = std::any_cast<const StaticShenQiVo*>(&data);
    staticShenQiVo = row ? *row : nullptr;
    if (!staticShenQiVo) return;
    const StaticHeroVo* hero = ShenQiTables::Hero(staticShenQiVo->templateId);
    ShenQiTables::PicRes(img, "shenqi/" + staticShenQiVo->icon);
    if (hero) ShenQiTables::PicRes(bgDi, "shenqihuoban/" + hero->icon + "SQ");
    for (auto* b : {&yijihuo, &renwuzhong, &weijihuo, &kejihuo}) ScreenKit::Show(*b, false);
    if (hero) {
        static const char* const kTypes[] = {"主", "攻", "辅", "防"};
        // The type is the index into kTypes, so 2 shows "辅". The range check prevents a read
        // outside the array; a type beyond 3 leaves the label as it was.
        if (hero->type >= 0 && hero->type <= 3) ScreenKit::Text(typeLabel, kTypes[hero->type]);
    }
    if (staticShenQiVo->templateId == ShenQiModel::kMainRole) {
        const RoleVo* role = ShenQiTables::Role();
        ScreenKit::Text(txtName, role ? role->roleName : std::string());
    } else {
        ScreenKit::Text(txtName, hero ? hero->heroName : staticShenQiVo->name);
    }
    const ShenQiBadge badge = ShenQiBadges::Card(staticShenQiVo->templateId);
    // The picture is a silhouette until the artifact is activated.
    if (plat::UITexture* t = img.Get())
        t->SetColor(badge == ShenQiBadge::YiJiHuo ? plat::Color(1, 1, 1, 1) : plat::Color(0, 0, 0, 1));
    ScreenKit::Show(yijihuo, badge == ShenQiBadge::YiJiHuo);
    ScreenKit::Show(renwuzhong, badge == ShenQiBadge::RenWuZhong);
    ScreenKit::Show(weijihuo, badge == ShenQiBadge::WeiJiHuo);
    ScreenKit::Show(kejihuo, badge == ShenQiBadge::KeJiHuo);
}

void ShenQiListBar::BtnClick(plat::GameObject* goObj) {
    // The base class handles the tap first, then the artifact's screen is routed to.
    EndlessScrollerBar::BtnClick(goObj);
    if (staticShenQiVo) ShenQiBadges::Route(staticShenQiVo->templateId);
}
