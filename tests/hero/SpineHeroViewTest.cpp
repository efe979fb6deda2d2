/*
 * Tests the skeleton-based hero view: which skeleton a hero and skin resolve to, how state changes
 * drive track 0, and how speed, tint, depth, mirroring and effects follow the view. Views are
 * built from the battle prefab under a stage object and then given a hero by Create. Results that
 * depend on time or on a per-frame update need a Tick or AdvanceTime before they are read. The
 * last test uses a hero whose skeleton cannot be found.
 */
#include "HeroFixture.h"

#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/render/SelfRenderQueueSorter.h"

namespace {

class SpineHeroViewTest : public HeroTest {
protected:
    SpineHeroViewTest() {
        stage = runtime().Create("Stage", root);
        stage->AddComponent<plat::UIPanel>();
        // The middle field picks the side: 1 is drawn above the hero and 0 below. The third entry
        // names an effect that does not exist, to check that it is logged and skipped.
        for (auto& row : tables.staticHeroPool->datapool)
            if (row.templeteId == 10003) row.heroEfts = {"sampleglow|1|hand", "sampletrail|0|head", "nothere|1|hand"};
    }
    SpineHeroView* Make(int heroId, int pifuId = 0) {
        plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", stage, {}, {1, 1, 1});
        EXPECT_NE(go, nullptr);
        // EXPECT_NE does not stop the function, so this return prevents a null dereference.
        // Callers check the result themselves.
        if (!go) return nullptr;
        SpineHeroView* v = go->GetComponent<SpineHeroView>();
        v->Create(heroId, -1, pifuId);
        return v;
    }
    std::string Playing(SpineHeroView* v) {
        const plat::TrackEntry* e = v->anim->GetCurrent(0);
        return e ? e->animationName : "";
    }
    void Tick() {
        // The runtime steps first, so whatever the time line runs sees the results of this frame.
        runtime().Frame(kFrame);
        timeLine.Update();
    }
    plat::GameObject* stage = nullptr;
};

void Count(int* n) { ++*n; }

} // namespace

TEST_F(SpineHeroViewTest, SkinsResolveToTheirDrawnHeroOnlyForTheirOwnHero) {
    struct Case {
        int heroId, pifuId;
        const char* res;
    };
    // Skin 2 belongs to hero 10001 and is drawn as 10009. Asked for by hero 10002, the same skin
    // falls back to the hero's own look, as do skins 7 and 0.
    for (const Case c : {Case{10001, 2, "hero_10009"}, Case{10002, 2, "hero_10002"}, Case{10001, 7, "hero_10001"},
                         Case{10001, 0, "hero_10001"}}) {
        SpineHeroView* v = Make(c.heroId, c.pifuId);
        ASSERT_TRUE(v && v->anim) << c.res;
        EXPECT_EQ(v->resName, c.res);
        EXPECT_EQ(v->heroId, c.heroId);
        // The skin asked for is stored even when it did not change the look, as with hero 10002
        // and skin 2.
        EXPECT_EQ(v->pifuId, c.pifuId);
    }
    // By rows: the skin row's own drawn hero.
    plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", stage, {}, {1, 1, 1});
    SpineHeroView* byRow = go->GetComponent<SpineHeroView>();
    byRow->Create(*tables.staticHeroPool->GetStaticDataVo(10001), tables.staticPiFuPool->GetStaticDataVo(2, 10001));
    EXPECT_EQ(byRow->resName, "hero_10009");
    EXPECT_EQ(byRow->pifuId, 2);
}

TEST_F(SpineHeroViewTest, RepeatedStateIsIgnoredAndUnknownNamesOnlyChangeTheState) {
    SpineHeroView* v = Make(10001);
    ASSERT_TRUE(v && v->anim);
    EXPECT_EQ(Playing(v), "Idle");
    v->ChangeAnimate("Attack01", 1, false);
    Tick();
    const double played = v->anim->GetCurrent(0)->trackTime;
    v->ChangeAnimate("Attack01", 1, false);
    // An unchanged track time shows that the repeated call did not restart the attack.
    EXPECT_EQ(v->anim->GetCurrent(0)->trackTime, played);
    AdvanceTime(0.6); // past the attack: the queued stand follows
    EXPECT_EQ(Playing(v), "Idle");
    // Asking for Idle in between makes the next Attack01 a change of state, so it is not ignored
    // as a repeat.
    v->ChangeAnimate("Idle", -1, false);
    v->ChangeAnimate("Attack01", 1, false);
    EXPECT_EQ(Playing(v), "Attack01");
    v->ChangeAnimate("Idle", -1, true);
    v->ChangeAnimate("Fly", 1, false);
    EXPECT_EQ(v->nowState, "Fly");
    EXPECT_EQ(Playing(v), "Idle");
    v->ChangeAnimate("Run", -1, false);
    v->ChangeAnimate("Idle", -1, false);
    EXPECT_EQ(Playing(v), "Idle");
    EXPECT_EQ(v->nowState, "Idle");
}

TEST_F(SpineHeroViewTest, SpeedFillAndDurations) {
    SpineHeroView* v = Make(10001);
    ASSERT_TRUE(v && v->anim);
    // The request for 3 is capped at 2. Stop zeroes only the player's speed; the view remembers
    // its own value, which Resume puts back.
    v->ChangeTimeScale(3);
    EXPECT_EQ(v->timeScale, 2);
    EXPECT_EQ(v->anim->timeScale(), 2);
    v->Stop();
    EXPECT_EQ(v->anim->timeScale(), 0);
    v->Resume();
    EXPECT_EQ(v->anim->timeScale(), 2);
    v->SetGrey(true);
    EXPECT_FLOAT_EQ(v->anim->fillPhase(), 0.4f);
    EXPECT_EQ(v->anim->fillColor(), plat::Color::Black());
    v->SetGrey(false);
    EXPECT_FLOAT_EQ(v->anim->fillPhase(), 0);
    EXPECT_FLOAT_EQ(v->GetAnimDuration("Attack01"), 0.5f);
    EXPECT_EQ(v->GetAnimDuration("Dead"), 0);
    EXPECT_EQ(v->GetAnimDuration("Walk"), 0);

    // A flash follows its curve and leaves the last value applied.
    plat::Curve c({{0, 1}, {1, 0}});
    v->Flashing(0.3f, &c, plat::Color::White());
    Tick();
    EXPECT_GT(v->anim->fillPhase(), 0.5f);
    AdvanceTime(0.5);
    // The curve falls from 1 to 0 over 0.3 s, so the flash has ended by now. Its last sample may
    // fall just short of the end, hence a small value and not exactly 0. Waiting again shows that
    // nothing drives the fill any more.
    const float last = v->anim->fillPhase();
    AdvanceTime(0.5);
    EXPECT_EQ(v->anim->fillPhase(), last);
    EXPECT_LT(last, 0.2f);
}

TEST_F(SpineHeroViewTest, EffectsSitAboveOrBelowAndMirror) {
    SpineHeroView* v = Make(10003);
    ASSERT_TRUE(v && v->anim);
    EXPECT_TRUE(log.Contains("英雄hero_10003的特效：nothere缺失"));
    // Three entries give two sorters, as the missing effect leaves no gap: index 0 is the glow and
    // index 1 the trail.
    ASSERT_EQ(v->eftSorterList.size(), 2u);
    v->ChangeRanderQ(20);
    Tick();
    EXPECT_EQ(v->depthSoter->Depth(), 20);
    EXPECT_EQ(v->eftSorterList[0]->Depth(), 21);
    EXPECT_EQ(v->eftSorterList[1]->Depth(), 19);
    const plat::Vec3 before = v->eftSorterList[0]->gameObject()->localPosition();
    // An offset of zero would look the same when mirrored, so the check below needs a real one.
    EXPECT_GT(before.x, 0);
    v->ChangeScale();
    Tick();
    plat::GameObject* eft = v->eftSorterList[0]->gameObject();
    EXPECT_FLOAT_EQ(eft->localPosition().x, -before.x);
    EXPECT_FLOAT_EQ(eft->localPosition().y, before.y);
    EXPECT_EQ(eft->localScale().x, -1);
    EXPECT_FLOAT_EQ(eft->localEulerAngles().z, 90); // a bone along x: (0 - 90) x -1
}

TEST_F(SpineHeroViewTest, CompletionCallbacksDoNotPileUpAndDieWithTheirOwner) {
    SpineHeroView* v = Make(10001);
    ASSERT_TRUE(v && v->anim);
    int runs = 0, ownedRuns = 0;
    plat::GameObject* owner = runtime().Create("Owner", root);
    // Both wrappers carry a key, which lets the view recognise the same callback when it is given
    // again and lets the test remove it later.
    const CallFunction cb = CallFunction::Keyed(&runs, 1, [&] { Count(&runs); });
    const CallFunction owned = CallFunction::Keyed(&ownedRuns, 1, [&] { Count(&ownedRuns); });
    v->ChangeAnimate("Attack01", 1, false, cb, plat::ObjRef());
    v->ChangeAnimate("Idle", -1, false);
    v->ChangeAnimate("Attack01", 1, false, cb, plat::ObjRef());
    v->AddAnimCallBack("Complete", owned, owner);
    AdvanceTime(0.55);
    // The first attack was replaced by Idle before any time passed, so only the second one
    // completes. The callback was passed twice but runs once.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ownedRuns, 1);
    runtime().Destroy(owner);
    Tick();
    // The two counts stay at 1 for different reasons: this callback is removed by its key, while
    // the other one lost its owner.
    v->RemoveAnimCallBack("Complete", cb);
    v->ChangeAnimate("BeAttack", 1, false);
    AdvanceTime(0.4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ownedRuns, 1);

    // Of plain callbacks the latest one stays.
    int first = 0, second = 0;
    v->ChangeAnimate("Attack01", 1, false, [&] { ++first; });
    v->ChangeAnimate("Idle", -1, false);
    v->ChangeAnimate("Attack01", 1, false, [&] { ++second; });
    AdvanceTime(0.55);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Attack events reach the attack callback once each, however often it was set.
    int hits = 0;
    v->Attack02([&] { ++hits; });
    v->Attack02([&] { ++hits; });
    AdvanceTime(0.85);
    // The clip raises two attack events. Had both registrations been kept, the count would be 4.
    EXPECT_EQ(hits, 2);
}

TEST_F(SpineHeroViewTest, MissingSkeletonLeavesAnEmptyViewThatDoesNothing) {
    for (auto& row : tables.staticHeroPool->datapool)
        if (row.templeteId == 10004) row.icon = "nobody";
    SpineHeroView* v = Make(10004);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->anim);
    // With no skeleton the state stays Idle, unlike an unknown animation name on a loaded hero,
    // which does change it. The speed is still stored, but the mirror flag is not set.
    v->ChangeAnimate("Attack01", 1, false, [] {});
    v->ChangeTimeScale(1.5f);
    v->ChangeScale();
    v->SetGrey(true);
    v->Stop();
    v->ChangeRanderQ(3);
    Tick();
    EXPECT_EQ(v->nowState, "Idle");
    EXPECT_EQ(v->timeScale, 1.5f);
    EXPECT_FALSE(v->changeScale);
    v->Destroy();
    Tick();
    EXPECT_EQ(stage->Find("SpineActiveView"), nullptr);
}
