/*
 * Builds, highlights and describes offered heroes for panels that own all the state; nothing is
 * kept here between calls. BuildOffers fills `rows` and `views` with one entry per slot, and
 * Highlight later reads those views by the same index, so it needs the same spot list.
 * FadeOutDetails and FadeInDetails work as a pair around one TimeLine call supplied by the owner,
 * which refreshes the details when that call comes. FlySpark stands apart and needs only a parent
 * and two points.
 */
#include "pvp/battlefield/events/ZhanChangDraftSteps.h"

#include "core/TimeLine.h"
#include "core/Tools.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UISpriteAnimation.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/events/ZhanChangRace.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/TweenPositionBezier.h"

namespace ZhanChangDraftSteps {

void SetSlotsEnabled(SelectGroup* g, bool on) {
    if (!g) return;
    for (auto& b : g->selects)
        if (SelectBtn* btn = b.Get()) ScreenKit::Clickable(btn->gameObject(), on);
    g->SetSelectEnabled(on);
}

void BuildOffers(const std::vector<int32_t>& ids, const StaticHeroPool* pool, const Spots& tsHero,
                 const Spots& tsHeroParent, std::vector<std::optional<StaticHeroVo>>& rows,
                 std::vector<plat::Ref<SpineHeroView>>& views) {
    // A confirmed pick leaves its slot's frame played forward, so every frame goes back to its
    // start before the new offers appear.
    for (auto& t : tsHeroParent)
        if (plat::TweenScale* tw = t.Get()) tw->ResetToBeginning();
    // The former figures must go first, or the new ones would pile up on the same spots.
    for (auto& spot : tsHero)
        if (plat::TweenScale* tw = spot.Get()) Tools::ClearTransFormChild(tw->gameObject());
    // Both lists take the length of tsHero whatever the number of ids, so an index means the same
    // slot in each, and unfilled slots hold empty entries.
    rows.assign(tsHero.size(), std::nullopt);
    views.assign(tsHero.size(), {});
    for (size_t k = 0; k < tsHero.size(); ++k) {
        // A missing id reads as 0: with 2 ids and 3 slots, the last slot stays empty without a log
        // line. Only a non-zero id that finds no row is logged as an error.
        const int32_t id = k < ids.size() ? ids[k] : 0;
        const StaticHeroVo* row = id && pool ? pool->GetStaticDataVo(id) : nullptr;
        if (id && !row) plat::Log::Error("battlefield: offered hero " + std::to_string(id) + " has no row; slot left empty");
        if (k < tsHeroParent.size() && tsHeroParent[k]) ScreenKit::Show(tsHeroParent[k], row != nullptr);
        // A slot without a spot keeps its row empty as well as its figure, so it cannot be picked
        // unseen.
        if (!row || !tsHero[k]) continue;
        // Stored before the figure is created, so the hero can still be chosen and described if
        // the figure fails to load.
        rows[k] = *row;
        plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", tsHero[k]->gameObject(), {0, 0, 0}, {1, 1, 1});
        if (SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            views[k] = plat::Ref<SpineHeroView>(view);
            view->Create(*row, nullptr);
            view->ChangeRanderQ(5);
        }
    }
}

void Highlight(const std::vector<plat::Ref<SpineHeroView>>& views, const Spots& tsHero, int index) {
    for (size_t i = 0; i < views.size(); ++i) {
        SpineHeroView* view = views[i].Get();
        // A slot without a figure is skipped whole, so its spot is not scaled either.
        if (!view) continue;
        plat::TweenScale* spot = i < tsHero.size() ? tsHero[i].Get() : nullptr;
        // An x scale of exactly 1 is taken as the rest size. The tween plays forward only from
        // there and back only when away from it, so repeating the call for the same slot does not
        // restart the growth. A spot resting at another scale would never grow.
        const float scaleX = spot ? spot->gameObject()->localScale().x : 1;
        if (int(i) == index) {
            view->SetGrey(false);
            view->Resume();
            view->ChangeAnimate("Attack02", -1, false);
            if (spot && scaleX == 1) spot->PlayForward();
        } else {
            view->SetGrey(true);
            view->Stop();
            view->ChangeAnimate("Idle", -1, true);
            if (spot && scaleX != 1) spot->PlayReverse();
        }
    }
}

void FadeOutDetails(const std::vector<plat::Ref<plat::UISpriteAnimation>>& aniSprits, int pos,
                    const plat::Ref<plat::TweenAlpha>& alpha, const plat::Ref<plat::TweenPosition>& move,
                    const TimeLineCall& back, float wait, plat::GameObject* owner) {
    // A position outside the list only skips the frame animation; the fade and the timer below
    // still run.
    if (pos >= 0 && size_t(pos) < aniSprits.size())
        if (plat::UISpriteAnimation* a = aniSprits[size_t(pos)].Get()) {
            a->ResetToBeginning();
            a->Play();
        }
    if (plat::TweenAlpha* a = alpha.Get()) a->PlayReverse();
    if (plat::TweenPosition* p = move.Get()) p->PlayReverse();
    if (TimeLine* tl = TimeLine::GetInstance()) {
        // Removing before adding restarts the wait. With `wait` at 0.4, taps at 0, 0.1 and 0.2 s
        // leave a single call, due at 0.6 s.
        tl->RemoveTimeEvent(back);
        tl->AddTimeEvent(back, wait, {}, owner);
    }
}

void FadeInDetails(const plat::Ref<plat::TweenAlpha>& alpha, const plat::Ref<plat::TweenPosition>& move, const TimeLineCall& back) {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(back);
    if (plat::TweenAlpha* a = alpha.Get()) a->PlayForward();
    if (plat::TweenPosition* p = move.Get()) p->PlayForward();
}

void ShowDetails(const StaticHeroVo& hero, const plat::Ref<plat::UILabel>& txtName,
                 const plat::Ref<plat::UILabel>& txtDuty, const plat::Ref<plat::UISprite>& imgType,
                 const plat::Ref<plat::UITexture>& imgZhongZu) {
    ScreenKit::Text(txtName, hero.heroName);
    ScreenKit::Text(txtDuty, HeroZhongZu::JoinLines(hero.battleDuty, " "));
    static constexpr const char* kRoles[] = {"quan", "ty_gong", "ty_fu", "ty_fang"};
    // The role type is the index into kRoles: 0 gives "quan", 3 gives "ty_fang". Any other type
    // leaves the sprite as it was, so a new role needs both an entry and a wider range test.
    if (plat::UISprite* s = imgType.Get(); s && hero.type >= 0 && hero.type <= 3) s->SetSpriteName(kRoles[hero.type]);
    if (plat::UITexture* t = imgZhongZu.Get()) t->SetTexture(ZhanChangRace::Icon(hero.zhongzu));
}

void FlySpark(plat::GameObject* parent, plat::Vec3 from, plat::Vec3 to) {
    plat::GameObject* spark = parent ? Tools::CreateSceneObject("Effects/chuanqizhanchang/juese2", parent, from, {1, 1, 1}) : nullptr;
    TweenPositionBezier* fly = spark ? spark->GetComponent<TweenPositionBezier>() : nullptr;
    // Without a flight there is no landing burst either, since the burst hangs on the finish
    // handler below.
    if (!fly) return;
    fly->from = from;
    fly->to = to;
    fly->InitRandomControlPoint({0, 0, 1}, 0, 90);
    // The flight ends later, when the parent may be gone, so the handler holds a Ref and tests it
    // instead of keeping the raw pointer.
    plat::Ref<plat::GameObject> at(parent);
    fly->SetOnFinish([at, to] {
        if (plat::GameObject* p = at.Get()) Tools::CreateSceneObject("Effects/chuanqizhanchang/juese3", p, to, {1, 1, 1});
    });
    fly->PlayForward();
}

plat::GameObject* EftTarget(const std::vector<plat::Ref<plat::GameObject>>& tsEftTarget, size_t held) {
    // Also keeps size() - 1 below from wrapping round on an empty list.
    if (tsEftTarget.empty()) return nullptr;
    // With seven cells, 3 held gives index 3 and 9 held gives the last, 6. With only five cells, 5
    // held already falls back to the last, 4.
    return tsEftTarget[held <= 6 && held < tsEftTarget.size() ? held : tsEftTarget.size() - 1].Get();
}

} // namespace ZhanChangDraftSteps
