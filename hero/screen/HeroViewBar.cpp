/*
 * Drives one page of a strip, building a figure when the page nears the strip's centre and
 * destroying it when the page moves away. Create only stores the hero and the centre; Update then
 * decides from the distance whether the figure exists. A tap steps the animation of whatever
 * figure is there.
 */
#include "hero/screen/HeroViewBar.h"

#include <cmath>

#include "core/Tools.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"

void HeroViewBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("tsHero", tsHero);
    v.Field("tsCenter", tsCenter);
    v.Field("nowState", nowState);
}

void HeroViewBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    nowState = 0;
    // A reused page may get another hero, so the old figure goes first and Update builds the
    // matching one.
    DropFigure();
    const Data* d = std::any_cast<Data>(&data);
    if (!d) {
        plat::Log::Error("HeroViewBar: a page without its hero");
        nowHero = nullptr;
        tsCenter = nullptr;
        return;
    }
    nowHero = d->hero;
    tsCenter = d->center;
}

void HeroViewBar::DropFigure() {
    if (SpineHeroView* v = heroView.Get()) v->Destroy();
    heroView = nullptr;
}

void HeroViewBar::Update() {
    plat::GameObject* center = tsCenter.Get();
    if (!center || !nowHero) return;
    // In the page's own units: the strip may be scaled.
    const float offset = std::fabs(gameObject()->InverseTransformPoint(center->WorldPosition()).x);
    // Offset 719 builds a missing figure and 720 drops it; otherwise the current state stays.
    if (offset < kShowDistance && !heroView) {
        plat::GameObject* parent = tsHero ? tsHero.Get() : gameObject();
        plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", parent, {}, {1, 1, 1});
        SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr;
        if (!view) return;
        view->Create(nowHero->templateId, -1, nowHero->pifuId);
        view->ChangeRanderQ(2);
        heroView = view;
    } else if (offset >= kShowDistance && heroView) {
        DropFigure();
    }
}

void HeroViewBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    SpineHeroView* view = heroView.Get();
    if (!view) return;
    static constexpr const char* kCycle[] = {"Attack01", "Attack02", "Run", "Idle"};
    view->ChangeAnimate(kCycle[nowState % 4], 1, false);
    // Kept within 0 to 3, so after Idle the next tap plays Attack01 again.
    nowState = (nowState + 1) % 4;
}
