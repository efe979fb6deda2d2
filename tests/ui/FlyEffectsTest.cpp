#include "UiFixture.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/rewards/FlyEffect.h"
#include "ui/rewards/NumberEffect.h"
#include "ui/rewards/ResultGoldFly.h"
#include "ui/rewards/ZuanShiEffect.h"

TEST_F(UiTest, FlyEffectMovesInEqualFixedStepsThenCallsBack) {
    plat::GameObject* go = runtime().Create("Fly");
    auto* fly = go->AddComponent<FlyEffect>();
    double calledAt = -1;
    fly->Create("pic", 0.5f, {0, 0, 0}, {250, 50, 0},
                CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) {
                    calledAt = runtime().clock().time;
                }),
                {});
    EXPECT_NEAR(fly->delta.x, 10, 1e-4);
    EXPECT_NEAR(fly->delta.y, 2, 1e-4);
    for (int i = 0; i < 40 && calledAt < 0; ++i) Step(0.02);
    EXPECT_GT(calledAt, 0.6);
    EXPECT_LT(calledAt, 0.6 + 0.021);

    plat::GameObject* quick = runtime().Create("Quick");
    auto* q = quick->AddComponent<FlyEffect>();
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
        const int shown = label->text().empty() ? 0 : std::stoi(label->text());
        if (runtime().clock().time < 0.79) {
            EXPECT_GE(shown, last);
            EXPECT_LT(shown, 1000);
        }
        last = shown;
    }
    AdvanceTime(0.1);
    EXPECT_EQ(label->text(), "1000");
    gold->Create(0);
    EXPECT_EQ(label->text(), "0");
}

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
    const plat::Vec3 end = ZuanShiEffect::BurstEnd(start, {3, 4, 0}, 5);
    EXPECT_NEAR(end.x, 16, 1e-4);
    EXPECT_NEAR(end.y, 18, 1e-4);
    plat::Vec3 c1, c2;
    // Along (1,1,1) there is no sideways direction: the points lie on the line.
    ZuanShiEffect::ControlPoints({0, 0, 0}, {5, 5, 5}, {-1, 3, 0}, 50, c1, c2);
    EXPECT_NEAR(c1.x, 1, 1e-4);
    EXPECT_NEAR(c2.z, 2, 1e-4);
    ZuanShiEffect::ControlPoints({0, 0, 0}, {0, 0, 0}, {-1, 3, 0}, 50, c1, c2);
    EXPECT_EQ(c1, (plat::Vec3{0, 0, 0}));
    // A bend pulls both points away from the burst origin by the same amount.
    ZuanShiEffect::ControlPoints({0, 0, 0}, {100, 0, 0}, {0, -10, 0}, 20, c1, c2);
    EXPECT_NEAR(c1.x, 20, 1e-3);
    EXPECT_GT(c1.y, 0);
    EXPECT_NEAR(c1.y, c2.y, 1e-4);
}
