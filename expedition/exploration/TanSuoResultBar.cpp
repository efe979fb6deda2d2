/*
 * Plays a hero's experience gain as a series of bar fills. Create gets the hero after the gain and
 * works backwards to where the bar stood before and how many levels were passed. Run starts one
 * fill, Update advances it with the frame time, and Finish picks the next one until the last is
 * done. A gain of N levels takes N + 1 fills, and then the mark appears.
 */
#include "expedition/exploration/TanSuoResultBar.h"

#include <algorithm>
#include <memory>
#include <string>

#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroUi.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticExpPool.h"
#include "startup/config/StaticHeroPool.h"

namespace {

// What level `level` needs, or 0 without a usable row (the bar then stops: nothing to divide by).
int64_t Need(int32_t level) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticExpVo* row = t && t->staticExpPool ? t->staticExpPool->GetStaticDataVo(level) : nullptr;
    return row && row->heroExp > 0 ? row->heroExp : 0;
}

float Frac(int64_t part, int64_t whole) { return whole > 0 ? float(part) / float(whole) : 0.0f; }

} // namespace

void TanSuoResultBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtExp", txtExp);
    v.Field("txtUp", txtUp);
    v.Field("imgBase", imgBase);
    v.Field("imgAnim", imgAnim);
    v.Field("objUp", objUp);
}

void TanSuoResultBar::SetFill(const plat::Ref<plat::UISprite>& s, float f) {
    // Clamped because experience can exceed what the level needs, which gives a fraction above 1.
    if (plat::UISprite* sp = s.Get()) sp->SetFillAmount(std::clamp(f, 0.0f, 1.0f));
}

void TanSuoResultBar::Create(const HeroVo* hero, int32_t gained) {
    // All animation state is reset before the null check, so a reused bar does not carry on an
    // earlier run.
    animating = false;
    nowUp = 0;
    upLevel = 0;
    finalwidth = 1;
    exp = gained;
    gameObject()->SetActive(hero != nullptr);
    if (!hero) return;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(hero->templateId) : nullptr;
    ScreenKit::Text(txtName, row ? row->heroName : "");
    if (HeroIcon* i = icon.Get()) {
        auto look = std::make_shared<SimpleHeroVo>();
        look->templateId = hero->templateId;
        i->CreateRankIcon(look);
        i->HideInfo();
    }
    const int32_t level = hero->level;
    ScreenKit::Text(txtLevel, HeroUi::LevelText(level));
    ScreenKit::Show(objUp, false);
    const int64_t e = hero->exp, n = hero->nextExp, g = gained;
    // The gain fits inside the current level. With 80 of 100 experience after gaining 50, the base
    // bar stands at 0.8 and the animated one runs from 0.3 to 0.8.
    if (e - g >= 0) {
        SetFill(imgBase, Frac(e, n));
        ScreenKit::Text(txtExp, std::to_string(e) + " / " + std::to_string(n));
        Run(Frac(e - g, n), Frac(e, n));
        return;
    }
    const int64_t before = Need(level - 1);
    if (before == 0) return;
    SetFill(imgBase, 1);
    finalwidth = Frac(e, n);
    ScreenKit::Text(txtExp, std::to_string(e) + " / " + std::to_string(n));
    int32_t levels = 1;
    int64_t sum = before;
    // Walks down the levels until their needs cover the gain. With 30 experience left after
    // gaining 250, 220 must be covered: needs of 100, 80 and 70 sum to 250, so the mark reads +3.
    // A level without a usable row ends the walk with the count so far.
    while (g - e > sum) {
        const int64_t more = Need(level - levels - 1);
        if (more == 0) break;
        sum += more;
        ++levels;
    }
    upLevel = levels;
    ScreenKit::Text(txtUp, "+" + std::to_string(levels));
    // For one level gained, a need of 100, 30 experience now and a gain of 50 start the fill at
    // (100 + 30 - 50) / 100 = 0.8.
    Run(Frac(before + e - g, before), 1);
}

void TanSuoResultBar::Run(float from, float to) {
    animFrom = std::max(from, 0.0f);
    animTo = to;
    animTime = 0;
    animating = true;
    SetFill(imgAnim, animFrom);
}

void TanSuoResultBar::Update() {
    if (!animating) return;
    const plat::Runtime* rt = plat::Runtime::Current();
    // Without a runtime there is no clock, so one call counts as a whole fill and the sequence
    // still ends.
    animTime += rt ? float(rt->clock().deltaTime) : kAnimSeconds;
    if (animTime < kAnimSeconds) {
        SetFill(imgAnim, animFrom + (animTo - animFrom) * (animTime / kAnimSeconds));
        return;
    }
    Finish();
}

void TanSuoResultBar::Finish() {
    if (!animating) return;
    animating = false;
    SetFill(imgAnim, animTo);
    // Without a level gained the one fill is all there is.
    if (upLevel == 0) return;
    // Counts finished fills. For two levels the first two run to full, the third stops at
    // finalwidth, and the end of the third shows the mark.
    ++nowUp;
    if (nowUp < upLevel) {
        Run(0, 1);
    } else if (nowUp == upLevel) {
        SetFill(imgBase, finalwidth);
        Run(0, finalwidth);
    } else {
        ScreenKit::Show(objUp, true);
    }
}
