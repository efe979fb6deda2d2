/*
 * Draws one hero cell from an artifact row and answers its tap. Create stores the row and
 * callback, fills the name, icon and frame from the hero table, then asks ShenQiBadges::Cell for
 * the badge and whether to grey the cell. BtnClick works from the stored row, so Create has to run
 * before a tap does anything.
 */
#include "herocraft/artifact/ShenQiHeroCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/skill/SkillUi.h"
#include "herocraft/artifact/ShenQiBadge.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/text/AITool.h"

void ShenQiHeroCell::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("icon", icon);
    v.Field("color", color);
    v.Field("imgBg", imgBg);
    v.Field("yijihuo", yijihuo);
    v.Field("renwuzhong", renwuzhong);
    v.Field("weijihuo", weijihuo);
}

void ShenQiHeroCell::Start() {
    plat::Component::Start();
    BindTap(this, gameObject(), "BtnClick", &ShenQiHeroCell::BtnClick);
}

// A null row also clears staticShenQiVo, so BtnClick does nothing on a hidden cell.
void ShenQiHeroCell::Create(const StaticShenQiVo* row, const CallBackFunctionWithObject& callback) {
    staticShenQiVo = row;
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    cb = callback;
    staticHeroVo = ShenQiTables::Hero(row->templateId);
    for (auto* b : {&yijihuo, &renwuzhong, &weijihuo}) ScreenKit::Show(*b, false);
    const bool main = row->templateId == ShenQiModel::kMainRole;
    if (staticHeroVo) {
        ScreenKit::Text(txtName, staticHeroVo->shortName.empty() ? staticHeroVo->heroName : staticHeroVo->shortName);
        if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(staticHeroVo->color));
        ScreenKit::HeroIcon(icon, staticHeroVo->icon);
        ScreenKit::ColorLetter(color, staticHeroVo->color);
        if (!main) ScreenKit::ColorFrame(imgBg, staticHeroVo->color);
    }
    // The main role gets the fixed frame 6 whatever its hero grade, and even when it has no hero
    // row.
    if (main) ScreenKit::ColorFrame(imgBg, 6);
    bool grey = false;
    const ShenQiBadge badge = ShenQiBadges::Cell(row->templateId, grey);
    // SetImgGrey runs only when the state changes, so grey_ must match what was last applied.
    if (grey != grey_) {
        AITool::SetImgGrey(gameObject(), grey);
        grey_ = grey;
    }
    ScreenKit::Show(yijihuo, badge == ShenQiBadge::YiJiHuo);
    ScreenKit::Show(renwuzhong, badge == ShenQiBadge::RenWuZhong);
    ScreenKit::Show(weijihuo, badge == ShenQiBadge::WeiJiHuo);
}

void ShenQiHeroCell::BtnClick() {
    // The local copy keeps Route and the event on the tapped row even if the callback changes the
    // member.
    const StaticShenQiVo* row = staticShenQiVo;
    if (!row) return;
    if (cb) cb(int(row->templateId));
    ShenQiBadges::Route(row->templateId);
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::ShenQiListScroll, row);
}
