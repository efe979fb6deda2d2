/*
 * Checks the reward effects that move objects, count numbers up and draw numbers as sprites. Most
 * tests build the effect in a bare scene, call Create and step the clock by hand, then compare
 * positions, texts or callback times; the curve helpers are static and need no scene. The last one
 * follows the pooled objects through a whole flight: taken from the pool, replayed, and given back
 * before the effect's object goes.
 */
#include "UiFixture.h"

#include "platform/render/ParticleSystem.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/rewards/FlyEffect.h"
#include "ui/rewards/NumberEffect.h"
#include "ui/rewards/ResultGoldFly.h"
#include "startup/ActivePool.h"
#include "ui/rewards/ZuanShiEffect.h"

TEST_F(UiTest, FlyEffectMovesInEqualFixedStepsThenCallsBack) {
    plat::GameObject* go = runtime().Create("Fly");
    auto* fly = go->AddComponent<FlyEffect>();
    // Negative means not called yet, which also ends the stepping loop as soon as the callback has
    // run.
    double calledAt = -1;
    fly->Create("pic", 0.5f, {0, 0, 0}, {250, 50, 0},
                CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) {
                    calledAt = runtime().clock().time;
                }),
                {});
    // Half a second is split into steps of 0.02 s, 25 in all, so the move per step is 250 / 25 =
    // 10 and 50 / 25 = 2.
    EXPECT_NEAR(fly->delta.x, 10, 1e-4);
    EXPECT_NEAR(fly->delta.y, 2, 1e-4);
    for (int i = 0; i < 40 && calledAt < 0; ++i) Step(0.02);
    EXPECT_GT(calledAt, 0.6);
    // Allows one step of 0.02 s, plus rounding, after 0.6.
    EXPECT_LT(calledAt, 0.6 + 0.021);

    plat::GameObject* quick = runtime().Create("Quick");
    auto* q = quick->AddComponent<FlyEffect>();
    // 0.005 s is shorter than a single step, so Create puts the object at its target at once.
    q->Create("pic", 0.005f, {0, 0, 0}, {80, 0, 0}, {}, {});
    EXPECT_EQ(quick->WorldPosition().x, 80);
}

TEST_F(UiTest, ResultGoldFlyRisesToTheTarget) {
    plat::GameObject* go = runtime().Create("Gold");
    auto* label = runtime().Create("txt", go)->AddComponent<plat::UILabel>();
    auto* gold = go->AddComponent<ResultGoldFly>();
    gold->txtGoldNum = plat::Ref<plat::UILabel>(label);
    gold->Create(1000);
    int last = 0;
    for (double t = 0; t < 0.79; t += kFrame) {
        Step();
        // The label may still be empty, and std::stoi throws on an empty string.
        const int shown = label->text().empty() ? 0 : std::stoi(label->text());
        // Step has moved the clock since the loop's test, so it is read again; near the end the
        // full 1000 may already be showing.
        if (runtime().clock().time < 0.79) {
            EXPECT_GE(shown, last);
            EXPECT_LT(shown, 1000);
        }
        last = shown;
    }
    AdvanceTime(0.1);
    EXPECT_EQ(label->text(), "1000");
    // A target of zero shows without a frame being run.
    gold->Create(0);
    EXPECT_EQ(label->text(), "0");
}

// The minus sign takes a sprite of its own. Sprites without a character get an empty name, and
// characters beyond the last sprite are dropped, so 12345 on three sprites shows 123.
TEST_F(UiTest, NumberEffectOneSpritePerCharacter) {
    plat::GameObject* go = runtime().Create("Num");
    auto* eff = go->AddComponent<NumberEffect>();
    std::vector<plat::UISprite*> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(runtime().Create("n", go)->AddComponent<plat::UISprite>());
        eff->nums.emplace_back(sprites.back());
    }
    eff->Create(-7);
    EXPECT_EQ(sprites[0]->spriteName(), "cri_-");
    EXPECT_EQ(sprites[1]->spriteName(), "cri_7");
    EXPECT_EQ(sprites[2]->spriteName(), "");
    eff->Create(12345);
    EXPECT_EQ(sprites[2]->spriteName(), "cri_3");
}

TEST(ZuanShiEffect, BurstAndControlPointGuards) {
    const plat::Vec3 start{10, 10, 0};
    EXPECT_EQ(ZuanShiEffect::BurstEnd(start, {0, 0, 0}, 30), (plat::Vec3{10, 40, 0}));
    // (3, 4) has length 5, so 5 more along it adds another (3, 4): 10 + 6 = 16 and 10 + 8 = 18. A
    // zero direction, as above, goes straight up.
    const plat::Vec3 end = ZuanShiEffect::BurstEnd(start, {3, 4, 0}, 5);
    EXPECT_NEAR(end.x, 16, 1e-4);
    EXPECT_NEAR(end.y, 18, 1e-4);
    plat::Vec3 c1, c2;
    // Along (1,1,1) there is no sideways direction: the points lie on the line.
    ZuanShiEffect::ControlPoints({0, 0, 0}, {5, 5, 5}, {-1, 3, 0}, 50, c1, c2);
    // The points lie one fifth and two fifths of the way along: 5 / 5 = 1 and 2 * 5 / 5 = 2.
    EXPECT_NEAR(c1.x, 1, 1e-4);
    EXPECT_NEAR(c2.z, 2, 1e-4);
    // With start and end equal there is no direction to normalise, and the point must still come
    // out as a plain zero.
    ZuanShiEffect::ControlPoints({0, 0, 0}, {0, 0, 0}, {-1, 3, 0}, 50, c1, c2);
    EXPECT_EQ(c1, (plat::Vec3{0, 0, 0}));
    // A bend pulls both points away from the burst origin by the same amount.
    ZuanShiEffect::ControlPoints({0, 0, 0}, {100, 0, 0}, {0, -10, 0}, 20, c1, c2);
    EXPECT_NEAR(c1.x, 20, 1e-3);
    EXPECT_GT(c1.y, 0);
    EXPECT_NEAR(c1.y, c2.y, 1e-4);
}

TEST_F(UiTest, ZuanShiEffectTakesItsObjectsFromThePoolReplaysThemAndGivesThemBack) {
    const std::string icon = "UI/PublicPanel/ItemEft/ZuanShiIcon";
    ActivePool pool; // the root object's, which this scene does not make
    // Effects parked long after their particles ran: only the pool has them (no template exists).
    auto parked = [&](const char* name, const char* path) {
        plat::GameObject* go = runtime().Create(name);
        // Leaves the particles at 3 s, so a time below 0.2 later can only come from a replay.
        runtime().Create("Spark", go)->AddComponent<plat::ParticleSystem>()->Simulate(3);
        pool.PutRes(path, go);
        return go;
    };
    auto replayed = [](plat::GameObject* go) {
        auto* ps = go->Find("Spark")->GetComponent<plat::ParticleSystem>();
        return ps->isPlaying() && ps->time() < 0.2f;
    };
    auto parkedCount = [&](const std::string& path) {
        // Uses find, so that asking for a path does not add an entry for it.
        auto it = pool.dicArray.find(path);
        return it == pool.dicArray.end() ? size_t(0) : it->second->goList.size();
    };
    plat::GameObject* start = parked("Start", "Fx/Start");
    plat::GameObject* arrivals[] = {parked("Arrive1", "Fx/Arrive"), parked("Arrive2", "Fx/Arrive")};
    // One arrival is destroyed along with the effect, so whether it still lives is asked through a
    // reference and not a raw pointer.
    const plat::ObjRef arrivalRefs[] = {arrivals[0], arrivals[1]};

    plat::GameObject* go = runtime().Create("Eft");
    auto* eft = go->AddComponent<ZuanShiEffect>();
    eft->num = 2;
    eft->path1 = "Fx/Start";
    eft->path2 = icon;
    eft->path3 = "Fx/Arrive";
    eft->lineDuration = 0.2f;
    // No spread in the burst time, so the moments are fixed: 0.2 + 0.3 = 0.5 s to land, and 0.2
    // more until the effect ends.
    eft->lineDurationRange = 0;
    eft->linebaseDis = 10;
    eft->duration = 0.3f;
    eft->destroyDelay = 0.2f;
    bool finished = false;
    eft->Create({0, 0, 0}, {200, 300, 0}, CallFunction::Keyed(this, 1, [&] { finished = true; }));
    ASSERT_EQ(eft->obj1.Get(), start);
    EXPECT_EQ(start->parent(), go);
    EXPECT_TRUE(start->activeSelf());
    EXPECT_EQ(start->localPosition(), (plat::Vec3{40, -40, 0}));
    EXPECT_TRUE(replayed(start));

    AdvanceTime(0.6); // both icons have landed (0.5 s); the effect stays until 0.7 s
    EXPECT_EQ(parkedCount(icon), 2u);
    plat::GameObject* last = eft->obj3.Get();
    // Which of the two parked arrivals is taken last is left open.
    ASSERT_TRUE(last == arrivals[0] || last == arrivals[1]);
    EXPECT_EQ(last->parent(), go);
    EXPECT_EQ(last->localPosition(), (plat::Vec3{200, 300, 0}));
    EXPECT_TRUE(replayed(last));

    AdvanceTime(0.2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(parkedCount("Fx/Start"), 1u);
    EXPECT_FALSE(start->activeSelf());
    // Only the arrival still held in obj3 is given back, so one of the two returns.
    EXPECT_EQ(parkedCount("Fx/Arrive"), 1u);
    EXPECT_FALSE(last->activeSelf());
    // The earlier arrival went with the effect's object.
    EXPECT_NE(arrivalRefs[0].Alive(), arrivalRefs[1].Alive());

    // The next flight takes its icons from the pool again.
    auto* next = runtime().Create("Eft2")->AddComponent<ZuanShiEffect>();
    next->num = 2;
    next->path2 = icon;
    next->Create({0, 0, 0}, {200, 300, 0}, {});
    // Both icons that landed earlier are taken again and hang under the new effect as its only
    // children.
    EXPECT_EQ(parkedCount(icon), 0u);
    EXPECT_EQ(next->gameObject()->childCount(), 2u);
}
