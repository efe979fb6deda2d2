/*
 * Draws one roster hero in the line-up grid and turns a tap on it into a pick. Create fills the
 * view from the hero record, its static row and the maze model, and keeps the record in nowHero
 * for BtnClick. BtnClick checks the hero against the published line-up and its maze health, then
 * raises BuZhenShangZhen, which puts the positions and the panel into placing mode. Nothing is
 * placed here.
 */
#include "expedition/maze/YuanZhengBuZhenCell.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "core/DataPool.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"

namespace {
const char* kFrames[] = {"ty_hdbg_hui", "ty_hdbg_lv", "ty_hdbg_lan", "ty_hdbg_zi", "ty_hdbg_cheng", "ty_hdbg_hong"};
const char* kLetters[] = {"c", "b", "a", "s", "ss", "sss"};
const char* kTypes[] = {"gongji", "fuzhu", "fangyu"};
} // namespace

void YuanZhengBuZhenCell::Fields(plat::FieldVisitor& v) {
    v.Field("groupView", groupView);
    v.Field("groupHp", groupHp);
    v.Field("imgSuo", imgSuo);
    v.Field("imgTanSuoZhong", imgTanSuoZhong);
    v.Field("icon", icon);
    v.Field("colorImage", colorImage);
    v.Field("colorImageBg", colorImageBg);
    v.Field("imgType", imgType);
    v.Field("imgHp", imgHp);
    v.Field("txtStar", txtStar);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
}

void YuanZhengBuZhenCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &YuanZhengBuZhenCell::BtnClick);
}

void YuanZhengBuZhenCell::Create(std::shared_ptr<HeroVo> hero) {
    nowHero = std::move(hero);
    ScreenKit::Show(groupView, nowHero != nullptr);
    // A null hero ends here with groupView hidden; the other widgets keep their last values until
    // the next hero overwrites them.
    if (!nowHero) return;
    const YuanZhengModel* m = MazeUi::Model();
    const int32_t hp = m ? m->HpOf(nowHero->index) : 0;
    greyed = hp < 1;
    MazeUi::Grey(icon.Get() ? icon->gameObject() : nullptr, greyed);
    // Health runs on a scale of 100, so 45 fills 0.45 of the bar. Without a model hp is 0, which
    // gives an empty bar and a greyed icon.
    if (plat::UISprite* s = imgHp.Get()) s->SetFillAmount(float(hp) / 100.0f);
    const TanSuoModel* squads = TanSuoModel::Current();
    ScreenKit::Show(imgTanSuoZhong, squads && squads->HaveHero(nowHero->index));
    ScreenKit::Show(imgSuo, nowHero->suo);
    ScreenKit::Text(txtJie, "+" + std::to_string(nowHero->pinjie));
    ScreenKit::Text(txtStar, "x" + std::to_string(nowHero->star));
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(nowHero->level));
    const StaticHeroVo* row = MazeUi::HeroRow(nowHero->templateId);
    ScreenKit::HeroIcon(icon, row ? row->icon : std::string());
    // Colours count from 1 and the tables from 0: colour 4 takes "ty_hdbg_zi" and "s". The range
    // test keeps the index inside the six entries.
    if (row && row->color >= 1 && row->color <= 6) {
        MazeUi::Sprite(colorImageBg, kFrames[row->color - 1]);
        MazeUi::Sprite(colorImage, kLetters[row->color - 1]);
    }
    if (row && imgType.Get()) {
        if (row->type == 4) ScreenKit::Show(imgType, false);
        else if (row->type >= 1 && row->type <= 3) MazeUi::Sprite(imgType, kTypes[row->type - 1]);
    }
    // The panel's kSpecial holds this same template number for sorting, so the two must change
    // together.
    const bool exp = nowHero->templateId == 81000043;
    ScreenKit::Show(colorImage, !exp && !nowHero->isMainRole);
    ScreenKit::Show(txtJie, !exp);
    ScreenKit::Show(txtLevel, !exp);
}

void YuanZhengBuZhenCell::BtnClick(plat::GameObject*) {
    if (!nowHero) return;
    const DataPool* pool = DataPool::instance;
    // Duplicates are matched by template, not by index, so a second copy of a hero already on the
    // stage is refused too. The list holds raw pointers published by the panel, with null for an
    // empty position.
    if (pool && pool->uiData)
        for (const HeroVo* h : pool->uiData->yuanzhengBuZhenData.value)
            if (h && h->templateId == nowHero->templateId) return ScreenKit::Tip("已有相同的伙伴了");
    const YuanZhengModel* m = MazeUi::Model();
    if (!m || m->HpOf(nowHero->index) < 1) return ScreenKit::Tip("伙伴已阵亡");
    // The payload must stay a std::shared_ptr<HeroVo>, because the panel's any_cast accepts
    // exactly that type.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, nowHero);
}
