/*
 * Puts one animated figure and its shadow under a parent object, then moves and animates them.
 * Create and CreateEnemy store their inputs and call Show, which keeps or rebuilds the view by
 * comparing the new template and skin with lastHeroId and lastPiFuId. Those two are updated only
 * after Show returns, because setting them earlier would make every change look like no change.
 * ChangePos records startPoint, from which Dead later works out where the figure flies.
 */
#include "campaign/level/MapHeroCell.h"

#include "battle/replay/BattlePanel.h"
#include "core/TimeLine.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenPosition.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelLoader.h"

namespace {
// Gives null when the config pools are not loaded; Show then takes the null row as a reason to
// remove the figure.
const StaticHeroVo* HeroRow(int templateId) {
    StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}
void DestroyObject(plat::GameObject* go) {
    if (go)
        if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(go);
}
} // namespace

void MapHeroCell::Create(std::shared_ptr<HeroVo> hero_, int camp_, plat::GameObject* parent_, int renderQ_) {
    parent = parent_;
    hero = std::move(hero_);
    camp = camp_;
    renderQ = renderQ_;
    staticHero = hero ? HeroRow(hero->templateId) : nullptr;
    Show();
    if (hero) {
        lastHeroId = hero->templateId;
        lastPiFuId = hero->pifuId;
    }
}

void MapHeroCell::CreateEnemy(int templateId, int camp_, plat::GameObject* parent_, int renderQ_) {
    parent = parent_;
    // Without a hero, Show skips the skin comparison and builds the view with skin 0.
    hero = nullptr;
    camp = camp_;
    renderQ = renderQ_;
    staticHero = HeroRow(templateId);
    Show();
    lastHeroId = templateId;
}

void MapHeroCell::Show() {
    if (!staticHero) {
        Destroy();
        return;
    }
    plat::GameObject* p = parent.Get();
    if (!p) return;
    // For example, the same template with the skin going from 0 to 2 rebuilds, while an unchanged
    // pair keeps the view. A view that has gone away also forces a rebuild.
    const bool rebuild = lastHeroId != staticHero->templeteId || (hero && lastPiFuId != hero->pifuId) || !heroView;
    if (rebuild) {
        if (SpineHeroView* old = heroView.Get()) DestroyObject(old->gameObject());
        heroView = nullptr;
        plat::GameObject* go = PanelLoader::Instantiate(kViewTemplate, p);
        SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr;
        if (!view) return;
        go->SetLocalPosition({0, 0, 0});
        go->SetLocalScale({0.8f, 0.8f, 0.8f});
        view->Create(staticHero->templeteId, -1, hero ? hero->pifuId : 0);
        view->ChangeRanderQ(renderQ);
        heroView = view;
        if (camp == 2) view->ChangeScale();
        else view->ChangeAnimate("Run", 0, true);
    }
    // Outside the rebuild branch, so a kept view also picks up the current replay speed.
    if (SpineHeroView* view = heroView.Get()) view->ChangeTimeScale(BattlePanel::timeScale);
    // The shadow does not depend on the hero, so it survives rebuilds and is made again only after
    // Dead or Destroy cleared it.
    if (!heidi) {
        if (plat::GameObject* shadow = PanelLoader::Instantiate(kShadowTemplate, p)) {
            shadow->SetLocalPosition({0, 0, 0});
            heidi = shadow;
        }
    }
}

void MapHeroCell::ChangePos(plat::Vec3 p) {
    if (SpineHeroView* view = heroView.Get()) view->gameObject()->SetLocalPosition(p);
    if (plat::GameObject* shadow = heidi.Get()) shadow->SetLocalPosition(p);
    startPoint = p;
}

void MapHeroCell::Play(const char* anim) {
    if (SpineHeroView* view = heroView.Get()) view->ChangeAnimate(anim, 0, true);
}

void MapHeroCell::Run() { Play("Run"); }
void MapHeroCell::Attack() { Play("Attack02"); }
void MapHeroCell::Idle() { Play("Idle"); }

void MapHeroCell::Dead() {
    SpineHeroView* view = heroView.Get();
    if (view) {
        Play("Dead");
        // Only positions 0 to 5 get the fly-off; with another value the figure just plays its
        // animation.
        if (pos >= 0 && pos <= 5) {
            // Seconds, scaled by the replay speed like every other replay delay.
            const float ts = BattlePanel::timeScale > 0 ? BattlePanel::timeScale : 1;
            // At replay speed 2, position 1 takes 0.45 / 2 = 0.225 s and position 4 takes 0.1 / 2
            // = 0.05 s.
            const float time = (pos <= 2 ? 0.45f : 0.1f) / ts;
            plat::TweenPosition::Begin(view->gameObject(), time, startPoint + plat::Vec3{500, 100, 0});
            // The callback holds a Ref instead of a raw pointer, since the view may be destroyed
            // before the delay ends.
            plat::Ref<plat::GameObject> target(view->gameObject());
            if (TimeLine* tl = TimeLine::GetInstance())
                tl->AddTimeEvent(TimeLineCall::Keyed(this, 1, [target](const EventParam&) {
                                     if (plat::GameObject* go = target.Get()) go->SetActive(false);
                                 }),
                                 time, {}, view->gameObject());
        }
    }
    DestroyObject(heidi.Get());
    heidi = nullptr;
}

void MapHeroCell::Hide() {
    if (SpineHeroView* view = heroView.Get()) view->gameObject()->SetActive(false);
}

void MapHeroCell::Destroy() {
    if (SpineHeroView* view = heroView.Get()) DestroyObject(view->gameObject());
    DestroyObject(heidi.Get());
    heroView = nullptr;
    heidi = nullptr;
}
