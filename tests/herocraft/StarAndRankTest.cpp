/*
 * Covers the star and rank pages of the hero growth screen and the one-click star panel. The
 * chosen materials live in ShengJiSelection, which is static and shared: a test fills it as the
 * selection UI would, and the pages read it when their button is pressed. Star-ups go out under
 * opcode 108 and rank-ups under 107. The one-click panel sends one star-up at a time and waits for
 * its answer before looking for the next, so those tests must change the hero list before they
 * feed the answer in.
 */
#include "GrowthFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/HeroJinJiePanel.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "herocraft/growth/YiJianShengXingPanel.h"
#include "startup/config/StaticHeroPool.h"

namespace {

class StarAndRankTest : public GrowthTest {
protected:
    // Hero 2, at 3 stars, is the one being grown; hero 1 is the main role. Both stand in the first
    // line-up. Materials are added by the tests with indexes from 10 up.
    StarAndRankTest() {
        HeroVo& main = AddHero(1, 80000001, 1, 10);
        main.isMainRole = true;
        AddHero(2, 10002, 3, 3);
        lineUps.lineUps[0] = {1, 2};
    }
    // Opens the screen for hero 2 and switches page; 2 is the star page and 3 the rank page. The
    // frame before ChangeSelect lets the screen finish opening first.
    HeroJinJiePanel* OpenTab(int tab) {
        HeroJinJiePanel* p = Open<HeroJinJiePanel>(PANEL_ID::HeroJinJiePanel);
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        p->Create(heroes().GetHero(2).get(), 0);
        Frame();
        p->ChangeSelect(tab);
        Frame();
        return p;
    }
    // The selection gets raw pointers into the hero list, in the order given, and the request
    // lists them in that order. The indexes must exist.
    void Select(std::vector<int32_t> indexes) {
        std::vector<HeroVo*> list;
        for (int32_t i : indexes) list.push_back(heroes().GetHero(i).get());
        ShengJiSelection::SetHeros(list);
    }
    // The hook is asked when the button is pressed, so calling this after the page is open still
    // unlocks it.
    void Unlock() {
        game().dataPool->hooks.guajiLevel = [] { return 1801; };
    }
};

} // namespace

TEST_F(StarAndRankTest, StarUpNeedsFiveAndAStarBelowSix) {
    for (int i = 0; i < 5; ++i) AddHero(10 + i, 20000 + i, 3);
    HeroShengXingPanel* page = OpenTab(2)->shengXingPanel.Get();
    ASSERT_TRUE(page);
    EXPECT_EQ(ShengJiSelection::Data()->shengjiSelectMaxNum, 5);
    // Four of five: the page answers with a tip and the recorded requests stay empty, as the
    // single message counted below confirms.
    Select({10, 11, 12, 13});
    page->BtnClick(page->btnShengJi.Get());
    EXPECT_EQ(ui->tips.back(), "英雄不足");
    Select({10, 11, 12, 13, 14});
    page->BtnClick(page->btnShengJi.Get());
    Frame();
    auto sent = Sent(108);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["heroIndex"], 2);
    EXPECT_EQ(sent[0]["heros"], nlohmann::json::array({10, 11, 12, 13, 14}));
    EXPECT_TRUE(ui->confirms.empty()); // below 5 stars, no warning

    // SelectHero redraws the page for the changed star. At 6 stars the material cells give way to
    // the full mark, and a press gives a tip although the button was called directly.
    heroes().GetHero(2)->star = 6;
    page->SelectHero();
    EXPECT_TRUE(page->objManXing->activeSelf());
    EXPECT_FALSE(page->objCells->activeSelf());
    page->BtnClick(page->btnShengJi.Get());
    EXPECT_EQ(ui->tips.back(), "该伙伴已满星");
}

TEST_F(StarAndRankTest, AFiveStarHeroBelowSssIsWarnedAfterAMomentThenSentWithTheEffect) {
    for (int i = 0; i < 5; ++i) AddHero(10 + i, 20000 + i, 5);
    // Template 20004 belongs to hero 14, the last of the five materials, so one such hero in the
    // selection is enough to raise the first question.
    AddTemplate(20004, 3).color = 4; // an S material asks first
    heroes().GetHero(2)->star = 5;
    HeroJinJiePanel* screen = OpenTab(2);
    HeroShengXingPanel* page = screen->shengXingPanel.Get();
    Select({10, 11, 12, 13, 14});
    page->BtnClick(page->btnShengJi.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "放入的伙伴中有珍惜度S以上的伙伴，是否继续");
    ui->PressOK();
    // The second question is delayed: it is still absent 0.18 s after the first OK and present at
    // 0.23 s. Nothing is sent until it is confirmed too.
    Advance(0.18);
    EXPECT_EQ(ui->confirms.size(), 1u);
    Advance(0.05);
    ASSERT_EQ(ui->confirms.size(), 2u);
    EXPECT_NE(ui->confirms[1].text.find("所有伙伴能够升星的星级封顶6星"), std::string::npos);
    EXPECT_TRUE(Sent(108).empty());
    ui->PressOK();
    Frame();
    EXPECT_EQ(Sent(108).size(), 1u);
    // The effect is a child of the screen, not of the star page, and removes itself within 1.6 s.
    EXPECT_EQ(screen->leveUpEftTrs->children().size(), 1u);
    Advance(1.6);
    EXPECT_EQ(screen->leveUpEftTrs->children().size(), 0u);
}

TEST_F(StarAndRankTest, OneClickIsGatedByTheStage) {
    HeroShengXingPanel* page = OpenTab(2)->shengXingPanel.Get();
    page->BtnClick(page->btnYiJianShengXing.Get());
    EXPECT_EQ(ui->tips.back(), "通关9-200解锁一键升星");
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::YiJianShengXingPanel));
    Unlock();
    page->BtnClick(page->btnYiJianShengXing.Get());
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::YiJianShengXingPanel));
    // The star page hides while the one-click panel is open; closing that panel brings it back, as
    // the next test shows.
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

TEST_F(StarAndRankTest, OneClickFindsTheFirstRunOfSixAndGoesOnPerAnswer) {
    // A at 3 stars, B1..B6 at 4: A has no five of its star after it, so B1 takes B2..B6.
    AddHero(10, 20010, 3);
    // Indexes 11 to 16, six heroes of equal star: the smallest group that can give one target and
    // five materials.
    for (int i = 0; i < 6; ++i) AddHero(11 + i, 20011 + i, 4);
    Unlock();
    HeroShengXingPanel* page = OpenTab(2)->shengXingPanel.Get();
    page->BtnClick(page->btnYiJianShengXing.Get());
    Frame();
    auto* one = ui->GetPanelById(PANEL_ID::YiJianShengXingPanel)->GetComponent<YiJianShengXingPanel>();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->allHeros.size(), 7u); // the grown hero never takes part
    // Select-all takes A as well, although A cannot rise; the pass itself skips it and drops the
    // heroes it has used.
    one->BtnClick(one->btnXuanZhong.Get());
    EXPECT_EQ(ShengJiSelection::Heros().size(), 7u);
    one->BtnClick(one->btnShengXing.Get());
    auto sent = Sent(108);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["heroIndex"], 11);
    EXPECT_EQ(sent[0]["heros"], nlohmann::json::array({12, 13, 14, 15, 16}));
    // The mask stays up while an answer is awaited.
    EXPECT_TRUE(one->mask->activeSelf());
    // B1 had 4 stars and left the selection; only A is left.
    ASSERT_EQ(ShengJiSelection::Heros().size(), 1u);

    // The answer: the five are gone, B1 has 5 stars; no run is left.
    auto& cells = heroes().cells;
    // The list is brought up to date before the message is received, because the message makes the
    // panel search for the next run at once. With the old list it could pick heroes already used.
    std::erase_if(cells, [](const auto& h) { return h->index >= 12 && h->index <= 16; });
    heroes().GetHero(11)->star = 5;
    Receive(R"({"pd":1053,"heros":[12,13,14,15,16]})");
    // The count is still the one request from before: A and a 5-star hero make no run, so the pass
    // ends, drops the mask and empties the selection.
    EXPECT_EQ(Sent(108).size(), 1u);
    EXPECT_EQ(ui->tips.back(), "升星结束");
    EXPECT_FALSE(one->mask->activeSelf());
    EXPECT_TRUE(ShengJiSelection::Heros().empty());

    // Closing brings the star page back.
    ui->Destroy(PANEL_ID::YiJianShengXingPanel);
    Advance(1);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(ShengJiSelection::Data()->shengjiSelectMaxNum, 5);
}

TEST_F(StarAndRankTest, OneClickEndsOnARefusalOrSilenceAndSaysWhenNothingCanRise) {
    // Five heroes of one star are one too few, as a run needs the target plus five materials.
    // Selecting therefore leaves nothing chosen and gives a tip.
    for (int i = 0; i < 5; ++i) AddHero(10 + i, 20010 + i, 2);
    Unlock();
    auto* one = Open<YiJianShengXingPanel>(PANEL_ID::YiJianShengXingPanel);
    ASSERT_TRUE(one);
    one->Create(heroes().GetHero(2).get());
    Frame();
    one->BtnClick(one->btnXuanZhong.Get());
    EXPECT_EQ(ui->tips.back(), "当前已经没有可升星伙伴");
    EXPECT_TRUE(ShengJiSelection::Heros().empty());

    // The sixth hero completes the run. ShowHero has to be called because the panel keeps its own
    // list of heroes.
    AddHero(15, 20015, 2);
    one->ShowHero();
    one->BtnClick(one->btnXuanZhong.Get());
    one->BtnClick(one->btnShengXing.Get());
    ASSERT_EQ(Sent(108).size(), 1u);
    // The refusal ends the pass; a later pd 1053 starts nothing.
    Receive(R"({"pd":1004,"a":0,"b":0,"c":"","d":108})");
    EXPECT_EQ(ui->tips.back(), "升星结束");
    EXPECT_FALSE(one->mask->activeSelf());
    Receive(R"({"pd":1053,"heros":[]})");
    EXPECT_EQ(Sent(108).size(), 1u);

    // No answer at all: the pass ends after 10 s.
    ShengJiSelection::SetHeros(one->allHeros);
    one->BtnClick(one->btnShengXing.Get());
    ASSERT_EQ(Sent(108).size(), 2u);
    // Emptied so that the closing tip checked below must come from the timeout and not from the
    // refusal earlier.
    ui->tips.clear();
    // 9.5 s is still inside the wait and 10.1 s is past it, so the mask must go between the two.
    Advance(9.5);
    EXPECT_TRUE(one->mask->activeSelf());
    Advance(0.6);
    EXPECT_FALSE(one->mask->activeSelf());
    ASSERT_FALSE(ui->tips.empty());
    EXPECT_EQ(ui->tips.back(), "升星结束");
}

TEST_F(StarAndRankTest, RankUpSendsTheOneCopyAndStopsAtRankSix) {
    // Hero 10 has the same template as hero 2, which makes it the copy the rank page asks for.
    // This page takes one material where the star page takes five.
    AddHero(10, 10002, 1);
    HeroPinJiePanel* page = OpenTab(3)->shengJiePanel.Get();
    ASSERT_TRUE(page);
    EXPECT_EQ(ShengJiSelection::Data()->shengjiSelectMaxNum, 1);
    page->BtnClick(page->btnShengJi.Get()); // nothing selected: nothing, no tip
    EXPECT_TRUE(ui->tips.empty());
    EXPECT_TRUE(Sent(107).empty());
    Select({10});
    page->BtnClick(page->btnShengJi.Get());
    const auto sent = Sent(107);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["heroIndex"], 2);
    EXPECT_EQ(sent[0]["removeIndex"], 10);

    // At rank 6 the page shows its full mark after the redraw, and the press leaves the number of
    // requests at the one sent before.
    heroes().GetHero(2)->pinjie = 6;
    page->SelectHero();
    EXPECT_TRUE(page->objManJie->activeSelf());
    page->BtnClick(page->btnShengJi.Get());
    EXPECT_EQ(ui->tips.back(), "该伙伴已满阶");
    EXPECT_EQ(Sent(107).size(), 1u);
}
