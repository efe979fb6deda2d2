/*
 * Runs skeleton effects, particle effects played backwards and a drag area, and checks how they
 * move with time and what they leave behind. The skeleton tests load real data from the source
 * tree's res directory through AssetSource into the shared ArmatureFactory, and the fixture
 * empties both around each test so that no data carries over. Effects with a limited life are
 * watched through ObjRef, since a plain pointer cannot tell that its object is gone.
 */
#include "UiFixture.h"

#include <filesystem>

#include "core/AssetSource.h"
#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "ui/render/ChangeRenderQ.h"
#include "ui/widgets/DragRect.h"
#include "ui/widgets/DragonEffect.h"
#include "ui/widgets/EffectPlayReserve.h"

namespace {

class DragonEffectTest : public UiTest {
protected:
    DragonEffectTest() {
        const std::string res = std::string(CLIENT_SOURCE_DIR) + "/res";
        // The loader keeps its own copy of the path, as it is called long after this constructor
        // has returned.
        AssetSource::Install({[res](const std::string& path) { return plat::BuiltinResources(res).Load(path); }, {}});
        plat::ArmatureFactory::Instance().Clear();
    }
    ~DragonEffectTest() override {
        AssetSource::Install({});
        plat::ArmatureFactory::Instance().Clear();
    }
    // A playTime of 0 keeps the effect until it is destroyed; a positive one removes it after that
    // many seconds.
    DragonEffect* Make(const std::string& res, float playTime) {
        auto* eft = runtime().Create("Eft", center)->AddComponent<DragonEffect>();
        eft->Create(res, playTime);
        return eft;
    }
    // True while either the skeleton or the texture atlas is still registered, so a false result
    // means that both were released.
    static bool Held(const std::string& res) {
        auto& f = plat::ArmatureFactory::Instance();
        return f.FindArmature(res) != nullptr || f.HasTextureAtlasData(DragonEffect::TexPath(res));
    }
};

TEST_F(DragonEffectTest, PlaysItsOwnAnimationAndStaysWithoutAPlayTime) {
    DragonEffect* eft = Make("eft_sample", 0);
    ASSERT_TRUE(eft->armatureComponent);
    plat::GameObject* arm = eft->armatureComponent->gameObject();
    EXPECT_EQ(arm->parent(), eft->gameObject());
    EXPECT_EQ(arm->localScale().x, 100);
    EXPECT_EQ(arm->layer(), 5);
    EXPECT_EQ(eft->armatureComponent->lastAnimationName(), "eft_sample");
    EXPECT_TRUE(eft->armatureComponent->isPlaying());
    // No play time means no removal is scheduled, which is why the effect is still there five
    // seconds later.
    EXPECT_EQ(timeLine.PendingCount(), 0u);
    AdvanceTime(5);
    EXPECT_TRUE(bool(plat::ObjRef(eft->gameObject())));

    eft->ChangeAnimate("burst", 1);
    EXPECT_EQ(eft->nowState, "burst");
    eft->Stop();
    // Stop freezes the animation through its time scale and Resume sets the scale back to 1.
    EXPECT_EQ(eft->armatureComponent->timeScale, 0);
    eft->Resume();
    EXPECT_EQ(eft->armatureComponent->timeScale, 1);
    eft->ChangeRanderQ(3100);
    auto* rq = eft->gameObject()->GetComponent<ChangeRenderQ>();
    ASSERT_NE(rq, nullptr);
    EXPECT_FALSE(rq->destroyMat); // writes into the shared materials
    EXPECT_EQ(rq->RenderQueue(), 3100);
}

TEST_F(DragonEffectTest, WithAPlayTimeGoesThenAndReleasesItsData) {
    DragonEffect* eft = Make("eft_sample", 1.5f);
    plat::ObjRef self(eft->gameObject());
    // Both references are taken while the effect is alive, because `eft` must not be used after
    // its time is up.
    plat::ObjRef arm(eft->armatureComponent->gameObject());
    EXPECT_TRUE(Held("eft_sample"));
    // 1.45 is just short of the play time of 1.5; the next step of 0.1 goes past it to 1.55.
    AdvanceTime(1.45);
    EXPECT_TRUE(bool(self));
    AdvanceTime(0.1);
    EXPECT_FALSE(bool(self));
    EXPECT_FALSE(bool(arm));
    EXPECT_FALSE(Held("eft_sample"));
}

TEST_F(DragonEffectTest, MissingDataIsLoggedAndReleasesNothingElse) {
    DragonEffect* ok = Make("eft_sample", 0);
    // Starts after the good effect was made, so the message found below comes from the missing
    // one.
    testsupport::LogCapture log;
    DragonEffect* missing = Make("eft_none", 0);
    EXPECT_TRUE(log.Contains("DragonEffects/eft_none_ske"));
    EXPECT_FALSE(missing->armatureComponent);
    // An effect that never got its data is destroyed like any other; the data of the effect still
    // playing must stay registered.
    missing->Destroy({});
    Step();
    EXPECT_TRUE(Held("eft_sample"));
    EXPECT_TRUE(ok->armatureComponent->isPlaying());
}

// One system under an effect, emitting 10 a second for a long life: the count is the time.
class ReversePlayTest : public UiTest {
protected:
    EffectPlayReserve* Make(bool loop) {
        plat::GameObject* go = runtime().Create("Reverse");
        // Inactive while it is put together, so that rate, lifetime and loop are set before the
        // components start.
        go->SetActive(false);
        auto* ps = go->AddComponent<plat::ParticleSystem>();
        ps->emissionRate = 10;
        ps->startLifetime = 10;
        auto* reserve = go->AddComponent<EffectPlayReserve>();
        reserve->loop = loop;
        go->SetActive(true);
        return reserve;
    }
    int Count(EffectPlayReserve* r) { return r->gameObject()->GetComponent<plat::ParticleSystem>()->particleCount(); }
};

TEST_F(ReversePlayTest, RunsBackwardsThenLoopsOrStaysEmpty) {
    for (bool loop : {true, false}) {
        EffectPlayReserve* r = Make(loop);
        // At 10 a second, 20 particles mean the system starts at its two-second mark. One second
        // later it is back at 10, and at 1.9 about one is left.
        EXPECT_EQ(Count(r), 20) << loop;
        AdvanceTime(1);
        EXPECT_NEAR(Count(r), 10, 1) << loop;
        AdvanceTime(0.9);
        EXPECT_NEAR(Count(r), 1, 1) << loop;
        // 2.1 seconds in total, past the point where the count reaches 0: a looping effect is full
        // again, the other stays empty.
        AdvanceTime(0.2);
        Step();
        if (loop) EXPECT_GE(Count(r), 19);
        else EXPECT_EQ(Count(r), 0);
        AdvanceTime(0.5);
        // Half a second into the next round about five of the 20 are gone.
        if (loop) EXPECT_NEAR(Count(r), 15, 1);
        else EXPECT_EQ(Count(r), 0);
        runtime().Destroy(r->gameObject());
        Step();
    }
}

TEST_F(UiTest, DragRectReportsPressDragAndRelease) {
    plat::GameObject* area = runtime().Create("TouchArea", center);
    area->SetLayer(20);
    auto* w = area->AddComponent<plat::UISprite>();
    w->SetDimensions(720, 1280);
    area->AddComponent<plat::BoxCollider>()->size = {720, 1280, 0};
    auto* rect = area->AddComponent<DragRect>();
    std::vector<std::string> calls;
    plat::Vec2 moved{};
    rect->touchBegin = [&] { calls.push_back("begin"); };
    rect->touchMove = [&](plat::Vec2 d) {
        // Several moves in a row count as one entry, so the result does not depend on how many
        // steps the drag is split into. back() needs an entry to look at, so touchBegin has to
        // come first.
        if (calls.back() != "move") calls.push_back("move");
        moved += d;
    };
    rect->touchEnd = [&](bool showTask) { calls.push_back(showTask ? "end true" : "end false"); };
    Step();
    ASSERT_TRUE(driver.Drag("UIRoot/Center/TouchArea", {100, 0})) << driver.lastError();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "move", "end true"}));
    // A lower bound, not the full 100, leaving room for movement that is not reported as a move.
    EXPECT_GT(moved.x, 50);
    EXPECT_EQ(area->localPosition().x, 0); // the area itself stays
}

} // namespace
