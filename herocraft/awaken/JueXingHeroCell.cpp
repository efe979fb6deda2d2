/*
 * Shows one awakening in the grid and passes on a press. Create can run again on the same cell: it
 * takes a new table row, looks up the hero and skin, and derives marker and grey state from the
 * copy the player owns. BtnClick then works on the row kept by the last Create.
 */
#include "herocraft/awaken/JueXingHeroCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "hero/skill/SkillUi.h"
#include "herocraft/awaken/JueXingUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/text/AITool.h"

void JueXingHeroCell::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("icon", icon);
    v.Field("color", color);
    v.Field("txtName", txtName);
    v.Field("renwuzhong", renwuzhong);
    v.Field("yijuexing", yijuexing);
    v.Field("weijuexing", weijuexing);
    v.Field("weihuode", weihuode);
}

void JueXingHeroCell::Start() {
    plat::Component::Start();
    BindTap(this, gameObject(), "BtnClick", &JueXingHeroCell::BtnClick);
}

void JueXingHeroCell::Create(const StaticJueXingVo* row) {
    staticJueXingVo = row;
    // The object is switched on again for a real row, because an earlier null row may have hidden
    // it.
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    const StaticDataPool* t = StaticDataPool::instance;
    staticHeroVo = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(row->heroId) : nullptr;
    if (staticHeroVo) {
        // The short name is preferred; the full name stands in when it is empty.
        ScreenKit::Text(txtName, staticHeroVo->shortName.empty() ? staticHeroVo->heroName : staticHeroVo->shortName);
        if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(staticHeroVo->color));
        ScreenKit::ColorLetter(color, staticHeroVo->color);
    }
    const StaticPiFuVo* skin = t && t->staticPiFuPool ? t->staticPiFuPool->GetStaticDataVo(row->skinId, row->heroId) : nullptr;
    // The icon comes from the awakening's skin, then from the hero, and is an empty name when
    // neither row is found.
    ScreenKit::HeroIcon(icon, skin ? skin->icon : staticHeroVo ? staticHeroVo->icon : std::string());
    heroVo = JueXingUi::ChooseCopy(row->heroId);
    // The marker is a single value, so at most one of the four objects below is visible.
    const JueXingUi::Marker m = JueXingUi::MarkerOf(row->heroId, heroVo != nullptr);
    ScreenKit::Show(yijuexing, m == JueXingUi::Marker::YiJueXing);
    ScreenKit::Show(renwuzhong, m == JueXingUi::Marker::RenWuZhong);
    ScreenKit::Show(weijuexing, m == JueXingUi::Marker::WeiJueXing);
    ScreenKit::Show(weihuode, m == JueXingUi::Marker::WeiHuoDe);
    const bool grey = m == JueXingUi::Marker::WeiHuoDe;
    // Greying is applied only on a change. A cell going from an unowned hero to an owned one turns
    // grey off once, and another owned hero after that costs nothing.
    if (grey != grey_) {
        AITool::SetImgGrey(gameObject(), grey);
        grey_ = grey;
    }
}

void JueXingHeroCell::BtnClick() {
    // The local pointer keeps the pressed row for the event, whatever Press does to the cell's
    // field.
    const StaticJueXingVo* row = staticJueXingVo;
    if (!row) return;
    JueXingUi::Press(*row);
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::ShenQiListScroll, row);
}
