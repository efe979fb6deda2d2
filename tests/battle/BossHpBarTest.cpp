#include "BattleFixture.h"

#include <tuple>

#include "battle/replay/BossHpBar.h"
#include "platform/widgets/TweenFill.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {

class BossHpBarTest : public BattleFixture {
protected:
    BossHpBarTest() {
        plat::GameObject* go = runtime().Create("bossHp", stage);
        plat::GameObject* img = runtime().Create("imgBar", go);
        img->AddComponent<plat::UISprite>();
        tw = img->AddComponent<plat::TweenFill>();
        tw->SetEnabled(false);
        bar = go->AddComponent<BossHpBar>();
        bar->imgBar = img->GetComponent<plat::UISprite>();
        bar->tw = tw;
        bar->txtHp = runtime().Create("txtHp", go)->AddComponent<plat::UILabel>();
        bar->txtBarNum = runtime().Create("txtBarNum", go)->AddComponent<plat::UILabel>();
        Frame();
    }

    // Each segment the change runs: from, to, duration; and the bar count shown during it.
    struct Segment {
        float from, to, duration;
        std::string label;
    };
    std::vector<Segment> Follow(int64_t hp, float total) {
        std::vector<Segment> out;
        auto note = [&] {
            Segment s{tw->from, tw->to, tw->duration, bar->txtBarNum->text()};
            if (out.empty() || std::tie(out.back().from, out.back().to, out.back().duration) != std::tie(s.from, s.to, s.duration))
                out.push_back(s);
        };
        bar->ChangeHp(hp, total);
        note();
        for (int i = 0; i < 1000; ++i) {
            Frame(kStep);
            note();
        }
        return out;
    }

    BossHpBar* bar = nullptr;
    plat::TweenFill* tw = nullptr;
};

} // namespace

// 3.4 bars falling to 1.7 over 0.25 s: the rest of the current bar, one whole bar, then down to
// 0.7 of the last, each for its share of the total time.
TEST_F(BossHpBarTest, AFallAcrossBarsDrainsThemInTurnWithinTheTotalTime) {
    bar->Create(1000000, 10, false); // 100000 per bar
    bar->SetStart(340000);
    EXPECT_EQ(bar->txtBarNum->text(), "X3");
    const auto seg = Follow(170000, 0.25f);
    ASSERT_EQ(seg.size(), 3u);
    EXPECT_NEAR(seg[0].from, 0.4f, 1e-5);
    EXPECT_NEAR(seg[0].duration, 0.0588f, 1e-4);
    EXPECT_NEAR(seg[1].duration, 0.147f, 1e-3);
    EXPECT_EQ(seg[1].from, 1.0f);
    EXPECT_NEAR(seg[2].to, 0.7f, 1e-5);
    EXPECT_NEAR(seg[2].duration, 0.0441f, 1e-4);
    EXPECT_NEAR(bar->imgBar->fillAmount(), 0.7f, 1e-4);
    EXPECT_EQ(bar->txtHp->text(), "170000/1000000");
}

TEST_F(BossHpBarTest, TheBarCountShownIsTheOldOneDuringTheFirstSegment) {
    bar->Create(1000000, 2, false);
    bar->SetStart(1000000);
    const auto seg = Follow(900000, 0.25f);
    ASSERT_EQ(seg.size(), 2u);
    EXPECT_EQ(seg[0].label, "X2");
    EXPECT_EQ(seg[0].duration, 0);
    EXPECT_EQ(seg[1].label, "X1");
    EXPECT_NEAR(seg[1].duration, 0.25f, 1e-5);
    // A heal across bars fills them in turn in the proportion 0.2 : 1 : 0.2.
    bar->SetStart(400000);
    const auto up = Follow(1100000, 0.28f);
    ASSERT_EQ(up.size(), 3u);
    EXPECT_NEAR(up[0].duration, 0.04f, 1e-4);
    EXPECT_NEAR(up[1].duration, 0.2f, 1e-4);
    EXPECT_NEAR(up[2].duration, 0.04f, 1e-4);
}

TEST_F(BossHpBarTest, PercentModeRoundsDownAndHidesTheBarCount) {
    bar->Create(12000000, 24, true);
    bar->SetStart(12000000);
    EXPECT_EQ(bar->txtHp->text(), "100%");
    bar->ChangeHp(11999999, 0);
    EXPECT_EQ(bar->txtHp->text(), "99%");
    EXPECT_FALSE(bar->txtBarNum->gameObject()->activeSelf());
    bar->Create(5, 5, false); // a created gauge stays as it is
    EXPECT_EQ(bar->maxHp, 12000000);
}

// A boss under one bar's HP (the panel passes start HP div 500000 = 0) is one bar of its whole HP.
TEST_F(BossHpBarTest, NoBarsBecomesOneBarOfTheWholeHp) {
    bar->Create(300000, 0, false);
    EXPECT_EQ(bar->barNum, 1);
    EXPECT_EQ(bar->eachBarHp, 300000);
    bar->SetStart(150000);
    EXPECT_NEAR(bar->imgBar->fillAmount(), 0.5f, 1e-6);
    bar->ChangeHp(0, 0);
    EXPECT_EQ(bar->imgBar->fillAmount(), 0);
    EXPECT_EQ(bar->txtHp->text(), "0/300000");
}
