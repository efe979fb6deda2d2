/*
 * Drives the bond screens through the test UI: each fixture test opens a panel, clicks its
 * widgets, steps frames, then checks texts and, where they matter, tips and the requests recorded
 * under packet 109. The constructor gives every fixture test the same start, the hero with index 2
 * and four bonds costing 100 to 400, each with a short story. Balance and bond level are written
 * into the data before a panel opens, or are followed by a redraw or a push. The last test needs
 * no fixture and checks the geometry of the page curl alone.
 */
#include "BondsFixture.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "hero/model/HeroModel.h"
#include "herocraft/bond/HeroJiBanJuQingPanel.h"
#include "herocraft/bond/HeroJiBanPanel.h"
#include "herocraft/bond/HeroJuQingPanel.h"
#include "herocraft/bond/JiBanCell.h"
#include "herocraft/bond/PageCurl.h"
#include "startup/config/StaticHeroJuQingJiBanPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/args/HeroJuQingArgs.h"

namespace {

class BondTest : public BondsTest {
protected:
    BondTest() {
        StaticHeroVo& row = AddTemplate(10004, 4);
        row.jiban1 = 100, row.jiban2 = 200, row.jiban3 = 300, row.jiban4 = 400;
        row.juqing = "一段很长的传记";
        // The first argument is the hero's index: OpenBonds looks the hero up by it, and packet
        // 109 must carry it back as heroIndex.
        AddHero(2, 10004, 3, 10);
        // Ten characters make the typing time predictable. Answer 1 is the right one, and the
        // replies stand in answer order, so picking 2 shows the second.
        for (int b = 1; b <= 4; ++b) Story(b, "0123456789", "甲", "乙", {"对了", "错了"}, 1);
    }
    void Story(int bond, std::string text, std::string a1, std::string a2, std::vector<std::string> replies, int right) {
        auto& pool = tables.staticHeroJuQingJiBanPool->datapool;
        // An existing row for the same bond is dropped first, so a test can override the
        // constructor's story without leaving two rows. The loop breaks right after the erase
        // because the iterator is no longer valid.
        for (auto it = pool.begin(); it != pool.end(); ++it)
            if (it->id == 10004 && it->jibanIndex == bond) {
                pool.erase(it);
                break;
            }
        StaticHeroJuQingJiBanVo& r = pool.emplace_back();
        r.id = 10004;
        r.jibanIndex = bond;
        r.juqing = std::move(text);
        r.answer1 = std::move(a1);
        r.answer2 = std::move(a2);
        r.juqing2 = std::move(replies);
        r.trueAnswer = right;
    }
    // A failed open is reported without stopping the test, since the fatal ASSERT macros cannot be
    // used in a function that returns a value.
    HeroJiBanPanel* OpenBonds() {
        auto* p = Open<HeroJiBanPanel>(PANEL_ID::HERO_JIBAN_Panel);
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        p->Create(heroes().GetHero(2).get());
        Frame();
        return p;
    }
    // n counts from 1 to 4 like the bonds; other values read outside the array.
    JiBanCell* Cell(HeroJiBanPanel* p, int n) {
        plat::Ref<JiBanCell>* cells[] = {&p->cell1, &p->cell2, &p->cell3, &p->cell4};
        return cells[n - 1]->Get();
    }
    // Gives null while the story panel is closed, which is how a test proves that a click opened
    // nothing.
    HeroJiBanJuQingPanel* StoryPanel() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::HERO_JiBan_JUQING_PANEL);
        return go ? go->GetComponent<HeroJiBanJuQingPanel>() : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

} // namespace

TEST_F(BondTest, OnlyTheNextBondIsMarkedAndAnyLockedCellStartsIt) {
    SetJiBan(100); // exactly the cost of bond 1
    HeroJiBanPanel* p = OpenBonds();
    EXPECT_EQ(Text(p->txtJiBan), "100/100");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Cell(p, n)->kejihuo->activeSelf(), n == 1) << n;
    // The hero's level is 0, so a click on locked cell 3 starts the story of bond 1, the next one
    // to open.
    Click(Cell(p, 3)->btns[0]);
    Frame();
    HeroJiBanJuQingPanel* story = StoryPanel();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->jibanIndex, 1);
    EXPECT_FALSE(story->storyMode);
    // The clicked cell hides its group while the story is up and must show it again once the story
    // closes.
    EXPECT_FALSE(Cell(p, 3)->groupCell->activeSelf());

    // Closing the story unanswered sends nothing and leaves the bond closed.
    ui->Destroy(PANEL_ID::HERO_JiBan_JUQING_PANEL);
    Frame();
    EXPECT_TRUE(Sent(109).empty());
    EXPECT_FALSE(p->SpendArmed());
    EXPECT_TRUE(Cell(p, 3)->groupCell->activeSelf());
    EXPECT_EQ(heroes().GetHero(2)->jibanLevel, 0);

    // One short of the cost of 100. The balance is written straight into the role, so ShowView has
    // to redraw the mark.
    SetJiBan(99);
    p->ShowView();
    EXPECT_FALSE(Cell(p, 1)->kejihuo->activeSelf());
    Click(Cell(p, 1)->btns[0]);
    Frame();
    EXPECT_EQ(ui->tips.back(), "羁绊值不足");
    EXPECT_FALSE(StoryPanel());
}

TEST_F(BondTest, PickingAnAnswerSendsTheAnswerThenTheOpening) {
    SetJiBan(500);
    HeroJiBanPanel* p = OpenBonds();
    Click(Cell(p, 1)->btns[0]);
    Frame();
    HeroJiBanJuQingPanel* story = StoryPanel();
    ASSERT_TRUE(story);
    Click(story->btn2); // before the answers show: ignored
    EXPECT_TRUE(Sent(109).empty());
    // A ten-character story needs 22 frames before its answers can be picked.
    Frames(22);
    Click(story->btn2);
    // The repeated click must add nothing: the two requests counted below both come from the first
    // pick.
    Click(story->btn2);
    auto sent = Sent(109);
    ASSERT_EQ(sent.size(), 2u);
    // Operate 2 reports the pick with its bond and hero; operate 1 follows with the selection and
    // bond left at zero.
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["selectId"], 2);
    EXPECT_EQ(sent[0]["jibanIndex"], 1);
    EXPECT_EQ(sent[0]["heroIndex"], 2);
    EXPECT_EQ(sent[1]["operate"], 1);
    EXPECT_EQ(sent[1]["selectId"], 0);
    EXPECT_EQ(sent[1]["jibanIndex"], 0);
    // Answer 1 is the right one, so picking 2 is wrong, yet the opening request was still sent.
    EXPECT_EQ(ui->tips.back(), "回答错误");
    EXPECT_TRUE(story->wrong2->activeSelf());

    // The spend is reported on the answer that shows the bond open, not on the pick.
    EXPECT_TRUE(p->SpendArmed());
    HeroPush(109);
    EXPECT_TRUE(p->SpendArmed());
    // The push carries no heroes, so the level is raised by hand first. The earlier push, with the
    // level still 0, had to leave the spend armed.
    heroes().GetHero(2)->jibanLevel = 1;
    HeroPush(109);
    EXPECT_FALSE(p->SpendArmed());
    int effect = 0;
    // The cell's callback is replaced to record which effect number the closing of the story
    // passes on.
    Cell(p, 1)->cb = [&](int tpe) { effect = tpe; };
    ui->Destroy(PANEL_ID::HERO_JiBan_JUQING_PANEL);
    Frame();
    EXPECT_TRUE(Cell(p, 1)->groupCell->activeSelf());
    EXPECT_FALSE(Cell(p, 1)->kejihuo->activeSelf());
    // Nothing here changed the balance of 500; only the cost moves on, to the 200 of bond 2.
    EXPECT_EQ(Text(p->txtJiBan), "500/200");
    EXPECT_EQ(effect, 1); // the opened bond's effect plays
}

TEST_F(BondTest, WithAllBondsOpenEveryClickReplaysAndSendsNothing) {
    heroes().GetHero(2)->jibanLevel = 4;
    SetJiBan(0);
    HeroJiBanPanel* p = OpenBonds();
    // With no bond left to open there is no next cost, so it reads 0.
    EXPECT_EQ(Text(p->txtJiBan), "0/0");
    Click(Cell(p, 3)->btns[0]);
    Frame();
    HeroJiBanJuQingPanel* story = StoryPanel();
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->storyMode);
    // A replay follows the clicked cell, unlike the locked case where the next bond decides.
    EXPECT_EQ(story->jibanIndex, 3);
    EXPECT_FALSE(story->btnGoZhuanJi->activeSelf());
    Frames(22);
    Click(story->btn1);
    EXPECT_TRUE(Sent(109).empty());
    EXPECT_EQ(ui->tips.back(), "回答正确");
    EXPECT_TRUE(story->right1->activeSelf());
    bool shown = true;
    // Installed only after the click, so the closing of the story is what could trigger it.
    Cell(p, 3)->cb = [&](int) { shown = false; };
    ui->Destroy(PANEL_ID::HERO_JiBan_JUQING_PANEL);
    Frame();
    EXPECT_TRUE(shown); // a replay plays no opening effect
}

TEST_F(BondTest, StoriesTypeEveryOtherFrameAndRepliesFollowThePick) {
    Story(1, "0123456789", "甲", "乙", {"只有一个"}, 1);
    Story(2, "ab", "甲", "乙", {}, 2);
    auto open = [&](int bond) {
        auto* s = Open<HeroJiBanJuQingPanel>(PANEL_ID::HERO_JiBan_JUQING_PANEL);
        s->Create(2, bond, nullptr, true);
        return s;
    };
    HeroJiBanJuQingPanel* s = open(1);
    // Typing takes two frames a character: after 21 frames nine of the ten show, and the 22nd
    // brings up the answers.
    Frames(21);
    EXPECT_FALSE(s->txtAnswer1->gameObject()->activeSelf());
    EXPECT_EQ(Text(s->txtJuQing), "012345678");
    Frame();
    EXPECT_TRUE(s->txtAnswer1->gameObject()->activeSelf());
    Click(s->btn2);
    Frames(40);
    EXPECT_EQ(Text(s->txtJuQing), "只有一个"); // one reply serves both answers
    ui->Destroy(PANEL_ID::HERO_JiBan_JUQING_PANEL);
    Frame();

    s = open(2);
    // By the same count, two characters need 2 x 2 + 2 = 6 frames.
    Frames(6);
    Click(s->btn1);
    EXPECT_FALSE(s->func2); // an empty reply ends at once
    EXPECT_EQ(Text(s->txtJuQing), "");
    // Bond 3 still has the constructor's two replies, so pick 2 selects the second.
    EXPECT_EQ(HeroJiBanJuQingPanel::Reply(*tables.staticHeroJuQingJiBanPool->GetStaticDataVo(10004, 3), 2), "错了");
}

TEST_F(BondTest, TheBookPagesBy756AndAShortTextHasOnePage) {
    auto* book = Open<HeroJuQingPanel>(PANEL_ID::HERO_JUQING_PANEL);
    ASSERT_TRUE(book);
    Frame();
    StaticHeroVo row;
    row.juqing = "短";
    book->Create(&row);
    EXPECT_EQ(book->allPage, 1);
    // Page numbers start at 0 inside and at 1 on the label. On a single page, turning forward
    // changes neither.
    book->PageUp();
    EXPECT_EQ(book->nowPage, 0);
    EXPECT_EQ(Text(book->txtPage), "1");

    row.juqing = std::string(2000, 'x'); // far more than one page of text
    book->Create(&row);
    ASSERT_GT(book->allPage, 1);
    // Taken on the first page right after Create, so that one turn can be measured as a shift of
    // 756.
    const float y0 = book->txtJuQing->gameObject()->localPosition().y;
    book->PageUp();
    EXPECT_EQ(book->nowPage, 1);
    EXPECT_EQ(Text(book->txtPage), "2");
    EXPECT_FLOAT_EQ(book->txtJuQing->gameObject()->localPosition().y, y0 + 756);
    book->PageDown();
    // The second step back is already at page 0 and must not go below it.
    book->PageDown();
    EXPECT_EQ(book->nowPage, 0);
}

// The enemy details and the world boss's popup open the book by id with their own hero's row:
// without it the book shows the hero screen's hero.
TEST_F(BondTest, TheBookOpenedForAnotherScreenShowsTheHeroItIsHanded) {
    StaticHeroVo enemy;
    enemy.juqing = "敌将的传记";
    for (int way = 0; way < 2; ++way) {
        // The first pass hands over a row that is in no table, the second a row from the hero
        // table; the book must show each one's own text.
        const StaticHeroVo* row = way == 0 ? &enemy : tables.staticHeroPool->GetStaticDataVo(10004);
        plat::GameObject* go = ui->Create(PANEL_ID::HERO_JUQING_PANEL, HeroJuQingArgs{row});
        auto* book = go ? go->GetComponent<HeroJuQingPanel>() : nullptr;
        ASSERT_TRUE(book);
        Frame();
        Frame();
        EXPECT_EQ(Text(book->txtJuQing), way == 0 ? "敌将的传记" : "一段很长的传记");
        ui->Destroy(PANEL_ID::HERO_JUQING_PANEL);
        Frame();
    }
}

TEST(PageCurlTest, AFlatConeOrAPointOnTheApexStaysFlatAndAnOpenConeBendsThePage) {
    PageCurl curl;
    curl.apex = {0, 100, 0};
    // The second point is the apex itself, where the distance is zero and a division by it would
    // give NaN.
    for (plat::Vec3 p : {plat::Vec3{50, 20, 0}, plat::Vec3{0, 100, 0}}) {
        const plat::Vec3 q = curl.curlTurn(p);
        EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
        EXPECT_FLOAT_EQ(q.x, p.x);
        EXPECT_FLOAT_EQ(q.y, p.y);
    }
    curl.theta = 0.5f;
    curl.apex = {0, 0, 0};
    // A point on the spine (x 0) stays on it; one off it leaves the page plane.
    const plat::Vec3 spine = curl.curlTurn({0, -100, 0});
    EXPECT_NEAR(spine.x, 0, 1e-4);
    EXPECT_NEAR(spine.z, 0, 1e-4);
    const plat::Vec3 edge = curl.curlTurn({100, 0, 0});
    EXPECT_GT(edge.z, 1.f);
    EXPECT_FALSE(std::isnan(edge.x));
}
