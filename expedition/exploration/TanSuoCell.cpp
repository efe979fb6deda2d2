/*
 * Draws one slot of a squad and lets the player fill or empty it. TanSuoBar supplies the hero
 * through Create; a tap on an empty slot opens the hero picker, and a tap on a filled one takes
 * the hero out of the shared TanSuoChoice list. Either way the change comes back as a
 * NormalSelectHero event, on which the bar redraws its cells.
 */
#include "expedition/exploration/TanSuoCell.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "expedition/exploration/TanSuoChoice.h"
#include "expedition/exploration/TanSuoModel.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/UIManager.h"

void TanSuoCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("btnAdd", btnAdd);
    v.Field("pt", pt);
}

void TanSuoCell::Start() {
    BindTap(this, gameObject(), "Click", &TanSuoCell::Click);
}

void TanSuoCell::Create(int32_t group, HeroVo* hero) {
    groupId = group;
    heroVo = hero;
    // An empty slot has index -1.
    index = hero ? hero->index : -1;
    ScreenKit::Show(btnAdd, !hero);
    ScreenKit::Show(txtJie, hero != nullptr);
    ScreenKit::Show(txtLevel, hero != nullptr);
    if (HeroIcon* i = icon.Get()) {
        std::shared_ptr<SimpleHeroVo> look;
        if (hero) {
            look = std::make_shared<SimpleHeroVo>();
            look->templateId = hero->templateId;
            look->star = hero->star;
            look->pinjie = hero->pinjie;
            look->level = hero->level;
        }
        i->CreateRankIcon(look);
    }
    // The two labels are hidden for an empty slot, so their texts can stay as they were.
    if (!hero) return;
    ScreenKit::Text(txtJie, HeroUi::RankText(hero->pinjie));
    ScreenKit::Text(txtLevel, HeroUi::LevelText(hero->level));
}

void TanSuoCell::UpdatePt() {
    // Hidden first, so that each early return below leaves it off. It shows only on an empty slot
    // of an open squad at home while some hero is free.
    ScreenKit::Show(pt, false);
    if (heroVo || !TanSuoChoice::Open(groupId)) return;
    const TanSuoModel* m = TanSuoModel::Current();
    const TanSuoVo* vo = m ? m->GetVo(groupId) : nullptr;
    if (vo && vo->Away()) return;
    // Unlike the picker, the experience hero counts as free here.
    ScreenKit::Show(pt, !TanSuoChoice::Free(true, false).empty());
}

void TanSuoCell::Click(plat::GameObject*) {
    const TanSuoModel* m = TanSuoModel::Current();
    const TanSuoVo* vo = m ? m->GetVo(groupId) : nullptr;
    UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    // A squad on a run can't be changed, so its slots ignore taps.
    if ((vo && vo->Away()) || !ui) return;
    // Must be set before the picker opens or the event goes out, because the bars use it to tell
    // whose pick it is.
    ui->nowTanSuoGroup = groupId;
    if (!heroVo) {
        ui->nowSelectNormalHeroPanel = ToInt(PANEL_ID::TanSuoPanel);
        ScreenKit::Open(PANEL_ID::NormalSelectHeroPanel);
        return;
    }
    if (std::vector<HeroVo*>* list = TanSuoChoice::List(groupId)) {
        auto it = std::find(list->begin(), list->end(), heroVo);
        if (it != list->end()) list->erase(it);
    }
    // Carries no hero: the removal is already done, and the bar only has to redraw.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, EventParam{});
}
