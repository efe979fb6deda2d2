/*
 * Checks when a newly gained hero figure opens its pop-up and in which order several do.
 * NewFigures feeds figures in; the manager queues those of colours 3 to 5, or keeps them in delays
 * during a hold, and one panel shows at a time, with the next following when it closes. The
 * manager is a single shared instance, so the steps within a test build on its queue and hold
 * flag. The last test drives LaXiangModel alone, which merges figure lists by id.
 */
#include "RecruitFixture.h"

#include <nlohmann/json.hpp>

#include "herocraft/recruit/HeroFirstGetLiHuiPanel.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/recruit/HeroFirstGetPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "platform/widgets/UILabel.h"

namespace {

class HeroFirstGetTest : public RecruitTest {
protected:
    HeroFirstGetTest() {
        // The last digit is the colour, so 30004 is the colour 4 hero; the expected orders below
        // rely on it.
        for (int c = 1; c <= 6; ++c) AddTemplate(30000 + c, c);
    }
    HeroFirstGetManager& pops() { return HeroFirstGetManager::Instance(); }
    // The hero on screen, 0 for none.
    int32_t OnScreen() {
        auto* p = Panel<HeroFirstGetPanel>(PANEL_ID::HeroFirstGetPanel);
        if (!p) p = Panel<HeroFirstGetPanel>(PANEL_ID::HeroFirstGetLiHuiPanel);
        return p ? p->staticHeroVo.templeteId : 0;
    }
    void CloseOnScreen() {
        auto* p = Panel<HeroFirstGetPanel>(PANEL_ID::HeroFirstGetPanel);
        if (!p) p = Panel<HeroFirstGetPanel>(PANEL_ID::HeroFirstGetLiHuiPanel);
        ASSERT_TRUE(p);
        // Close is pressed only after 2.6 s on screen, and the frame after it lets the next pop-up
        // open before OnScreen is read.
        Advance(2.6);
        p->BtnClick(p->btnClose.Get());
        Frame();
    }
};

TEST_F(HeroFirstGetTest, NewFiguresPopUpOneAfterAnotherOnlyForColoursThreeToFive) {
    // 30006 arrives between 30003 and 30004, so leaving it out must not break the arrival order of
    // the rest.
    NewFigures({30001, 30002, 30003, 30006, 30004, 30005});
    EXPECT_EQ(OnScreen(), 30003);
    CloseOnScreen();
    EXPECT_EQ(OnScreen(), 30004);
    CloseOnScreen();
    EXPECT_EQ(OnScreen(), 30005);
    CloseOnScreen();
    EXPECT_EQ(OnScreen(), 0);
    // A figure already known is not new.
    NewFigures({30003});
    EXPECT_EQ(OnScreen(), 0);
}

TEST_F(HeroFirstGetTest, FiguresKnownAtStartAndThoseWhileTheHallIsOpenNeverPopUp) {
    figures().laxiangs.push_back({30003});
    pops().Start();
    NewFigures({30004});
    EXPECT_EQ(OnScreen(), 30004);
    CloseOnScreen();
    ASSERT_TRUE(ui->Create(PANEL_ID::HeroHeChengPanel));
    // A figure gained with the hall open is dropped, not held: both lists are still empty after
    // the hall closes.
    NewFigures({30005});
    EXPECT_EQ(OnScreen(), 0);
    ui->Destroy(PANEL_ID::HeroHeChengPanel);
    Frame();
    EXPECT_TRUE(pops().showList.empty());
    EXPECT_TRUE(pops().delays.empty());
}

TEST_F(HeroFirstGetTest, AHoldKeepsThemUntilReleased) {
    pops().delayStart = true; // a boss battle was sent
    NewFigures({30003, 30004});
    EXPECT_EQ(OnScreen(), 0);
    ASSERT_EQ(pops().delays.size(), 2u);
    Receive(R"({"pd":1011})"); // the battle's result ends the hold
    EXPECT_FALSE(pops().delayStart);
    EXPECT_EQ(pops().ShowDelayHeroFirstGetPanel(), 2); // the replay ended
    EXPECT_EQ(OnScreen(), 30003);
    CloseOnScreen();
    EXPECT_EQ(OnScreen(), 30004);
}

TEST_F(HeroFirstGetTest, ADirectShowOverAQueuedOneShowsEachOnce) {
    NewFigures({30003, 30004});
    ASSERT_EQ(OnScreen(), 30003);
    // Colour 6 is outside the queued range, but a direct show skips that filter and goes ahead of
    // the waiting 30004.
    pops().ShowGetHero(*tables.staticHeroPool->GetStaticDataVo(30006));
    EXPECT_EQ(OnScreen(), 30003); // never drawn over
    std::vector<int32_t> seen;
    // Three heroes are due; the fourth turn is there to catch one shown twice without looping for
    // ever.
    for (int i = 0; i < 4 && OnScreen(); ++i) {
        seen.push_back(OnScreen());
        CloseOnScreen();
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{30003, 30006, 30004}));
}

TEST_F(HeroFirstGetTest, DestroyEmptiesQueueAndHoldAndStopsListening) {
    NewFigures({30003, 30004});
    pops().delayStart = true;
    NewFigures({30005});
    // At this point 30003 is on screen, 30004 queued and 30005 held, so both lists have something
    // to lose.
    pops().Destroy();
    EXPECT_TRUE(pops().showList.empty());
    EXPECT_TRUE(pops().delays.empty());
    CloseOnScreen();
    EXPECT_EQ(OnScreen(), 0);
    // Colour 3 would qualify, so its absence shows that the manager no longer listens.
    AddTemplate(30200, 3);
    NewFigures({30200});
    EXPECT_EQ(OnScreen(), 0);
}

TEST_F(HeroFirstGetTest, PortraitHeroesUseTheirPanelAndThePopUpDrawsTheRow) {
    StaticHeroVo& big = AddTemplate(30100, 4, 3);
    big.blLiHui = true;
    big.type = 2;
    big.battleDuty = "治疗\n辅助";
    NewFigures({30100});
    auto* p = Panel<HeroFirstGetLiHuiPanel>(PANEL_ID::HeroFirstGetLiHuiPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtDingWei->text(), "治疗 辅助");
    int shown = 0;
    for (auto& s : p->stars) shown += s->gameObject()->activeSelf();
    EXPECT_EQ(shown, 3);
}

TEST(LaXiangModelTest, KnownIdsStayInPlaceAndBadElementsAreSkipped) {
    LaXiangModel m;
    auto figure = [](int id) {
        return nlohmann::json{{"id", id}, {"jie", 0}, {"progress", 0}, {"level", 1}, {"open", false}, {"star6", false}, {"jie6", false}};
    };
    m.UpdateLaXiang({{"laxiangs", {figure(1), figure(2)}}});
    // Figure 2 is known, one element has no id and one is a string, so only figure 3 is added,
    // after 1 and 2.
    m.UpdateLaXiang({{"laxiangs", {figure(2), {{"x", 1}}, "bad", figure(3)}}});
    m.UpdateLaXiang(nlohmann::json::parse(R"({"choujiangs":[]})"));
    ASSERT_EQ(m.laxiangs.size(), 3u);
    EXPECT_EQ(m.laxiangs[2].id, 3);
}

} // namespace
