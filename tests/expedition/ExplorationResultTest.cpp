/*
 * Covers what happens after a squad is collected: merging the reward text into icons, laying out
 * the result screen and running the experience bars. OpenResult writes the collection straight
 * into the model, as a message would leave it, and opens the panel, which uses the reward up. The
 * bar tests call Create on one bar of an open panel and step its fills by hand with Finish, so
 * they need no animation time.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/exploration/TanSuoPanel.h"
#include "expedition/exploration/TanSuoResultBar.h"
#include "expedition/exploration/TanSuoResultPanel.h"
#include "hero/model/HeroVo.h"
#include "hub/HubReads.h"
#include "startup/config/StaticExpPool.h"
#include "ui/rewards/DropItem.h"

namespace {

using nlohmann::json;
using Item = TanSuoResultPanel::Item;

constexpr int64_t kNow = 1'700'000'000'000;

class ExplorationResultTest : public ExpeditionTest {
protected:
    ExplorationResultTest() {
        DataPool& pool = *game().dataPool;
        pool.tansuoModel = pool.factories.tansuoModel();
        pool.SetServerTime(kNow);
        tables.staticExpPool = std::make_unique<StaticExpPool>();
        // A row holds the experience needed to leave its level, so a hero now at level 10 came
        // through row 9 and needed 100 there.
        for (auto [level, need] : {std::pair{7, 40}, {8, 60}, {9, 100}}) {
            StaticExpVo& r = tables.staticExpPool->datapool.emplace_back();
            r.level = level;
            r.heroExp = need;
        }
    }
    TanSuoModel& squads() { return *game().dataPool->tansuoModel; }
    TanSuoResultPanel* OpenResult(const std::string& reward, int exp, std::vector<int32_t> heroes, int64_t collectedStart) {
        squads().reward = reward;
        squads().exp = exp;
        squads().heroIndexs = std::move(heroes);
        squads().lastTanSuoTime = collectedStart;
        // The clock is set again right before opening, because the time away shown is this moment
        // minus collectedStart.
        game().dataPool->SetServerTime(kNow);
        TanSuoResultPanel* p = Open<TanSuoResultPanel>(PANEL_ID::TanSuoResultPanel);
        // A panel that fails to open reports the logged errors as test failures, so the cause is
        // seen beside the caller's own assertion.
        if (!p)
            for (const std::string& l : log.Errors()) ADD_FAILURE() << l;
        return p;
    }
    // The values are those after the gain, as the bar works backwards from them. The hero is in no
    // list, so the test has to keep it alive while the bar uses it.
    static HeroVo Hero(int level, int exp, int next) {
        HeroVo h;
        h.templateId = 20001;
        h.level = level;
        h.exp = exp;
        h.nextExp = next;
        return h;
    }
    // The fills the bar runs through, each as (from, to), until it stops.
    static std::vector<std::pair<float, float>> Fills(TanSuoResultBar& bar) {
        std::vector<std::pair<float, float>> out;
        // The guard ends the loop after ten fills, so a bar that never stops fails its comparison
        // instead of hanging the test.
        for (int guard = 0; bar.animating && guard < 10; ++guard) {
            out.emplace_back(bar.animFrom, bar.animTo);
            bar.Finish();
        }
        return out;
    }
};

TEST_F(ExplorationResultTest, RewardsMergeByKindWithGoldApart) {
    int64_t gold = 0;
    // An entry reads kind|id|count. Kind 1 goes to gold, 500 + 300 = 800. The currency of kind 2
    // gets the id -2, and the two entries for item 1001 add up to 3.
    EXPECT_EQ(TanSuoResultPanel::Merge("1|0|500#1|0|300#2|0|10#5|1001|1#5|1001|2#5|1002|1", gold),
              (std::vector<Item>{{2, -2, 10}, {5, 1001, 3}, {5, 1002, 1}}));
    EXPECT_EQ(gold, 800);
    // The ids 7 and 9 on kind 3 are ignored: both entries land on -3 and make 1 + 4 = 5. Gold is
    // set back to 0 although the last call left 800.
    EXPECT_EQ(TanSuoResultPanel::Merge("3|7|1#7|7|2#3|9|4#bad|1|1#2|5##6|1001", gold), (std::vector<Item>{{3, -3, 5}, {7, 7, 2}}))
        << "one icon per currency; short or unreadable entries skipped";
    EXPECT_EQ(gold, 0);
    // Items are matched by id alone and the first entry's kind stays. The negative currency ids
    // keep currencies from meeting an item this way.
    EXPECT_EQ(TanSuoResultPanel::Merge("5|8|1#6|8|2", gold), (std::vector<Item>{{5, 8, 3}}))
        << "kept as the server's lists always were: one id, one icon";
}

// 64-bit counts add up to the end of 64 bits and stay there, for gold and for items alike.
TEST_F(ExplorationResultTest, RewardCountsHoldAtTheEndOfSixtyFourBits) {
    int64_t gold = 0;
    // Plain signed addition would overflow here, which C++ leaves undefined, so the sum has to be
    // held at the limit before it is made.
    EXPECT_EQ(TanSuoResultPanel::Merge("1|0|9223372036854775807#1|0|1#5|8|9223372036854775807#5|8|5", gold),
              (std::vector<Item>{{5, 8, INT64_MAX}}));
    EXPECT_EQ(gold, INT64_MAX);
    // Reaching INT64_MIN also shows that the count starts from 0 and not from the INT64_MAX still
    // in `gold`.
    TanSuoResultPanel::Merge("1|0|-9223372036854775808#1|0|-1", gold);
    EXPECT_EQ(gold, INT64_MIN);
}

TEST_F(ExplorationResultTest, TheScreenShowsTheCollectionOnceAndFitsItsList) {
    HeroVo& a = AddHero(11, 20001, 100);
    a.level = 5;
    a.exp = 10;
    a.nextExp = 100;
    // 50,000,000 ms are 13:53:20, more than the cap. Hero 99 is in the collection but not owned.
    TanSuoResultPanel* p = OpenResult("1|0|500#1|0|300#2|0|10#5|1001|1#5|1001|2#5|1002|1", 120, {11, 99}, kNow - 50'000'000);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtGold->text(), "800");
    EXPECT_EQ(p->txtExp->text(), "120");
    EXPECT_EQ(p->txtTime->text(), "12:00:00") << "the time away is capped at twelve hours";
    std::vector<std::string> icons;
    std::vector<plat::Vec3> at;
    // The parent may have other children, so only those with a DropItem are counted as icons.
    for (const auto& c : p->itemParent->children())
        if (DropItem* d = c->GetComponent<DropItem>()) {
            icons.push_back(d->drop);
            at.push_back(c->localPosition());
        }
    EXPECT_EQ(icons, (std::vector<std::string>{"2|-2|10", "5|1001|3", "5|1002|1"}));
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[2].x, 240.0f);
    EXPECT_EQ(p->groupBottom->localPosition().y, 225.0f);
    EXPECT_EQ(p->imgListBg->height(), 296);
    EXPECT_EQ(p->imgBg->height(), 1033);
    EXPECT_TRUE(p->heroBars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(p->heroBars[1]->gameObject()->activeSelf()) << "a hero no longer owned hides its bar";
    EXPECT_FALSE(p->heroBars[2]->gameObject()->activeSelf());
    EXPECT_TRUE(squads().reward.empty()) << "shown once";

    // The exploration screen opens the result only while a collection waits.
    ui->Destroy(PANEL_ID::TanSuoResultPanel);
    AdvanceTime(1.0);
    // Forgets the earlier requests, so that the check below sees only what the exploration screen
    // asks for.
    ui->asked.clear();
    Open<TanSuoPanel>(PANEL_ID::TanSuoPanel);
    EXPECT_FALSE(ui->Asked(235));

    struct Case {
        const char* reward;
        float bottom;
        int list, bg;
    };
    // Without icons the list is 216 high. One row of up to four adds 80, and the fifth icon starts
    // a second row that adds 60. The bottom group moves down by just as much as both backgrounds
    // grow: 305, 225, 165.
    for (const Case& c : {Case{"", 305, 216, 953}, {"3|0|1#4|0|1#6|1|1#6|2|1", 225, 296, 1033},
                          {"3|0|1#4|0|1#6|1|1#6|2|1#6|3|1", 165, 356, 1093}}) {
        ui->Destroy(PANEL_ID::TanSuoResultPanel);
        AdvanceTime(1.0);
        TanSuoResultPanel* r = OpenResult(c.reward, 0, {}, kNow - 1000);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->groupBottom->localPosition().y, c.bottom) << c.reward;
        EXPECT_EQ(r->imgListBg->height(), c.list) << c.reward;
        EXPECT_EQ(r->imgBg->height(), c.bg) << c.reward;
        EXPECT_EQ(r->txtTime->text(), "0:00:01");
    }
}

TEST_F(ExplorationResultTest, ClosingRaisesItsPanelId) {
    std::vector<int> closed;
    auto cb = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
        // The pointer form of any_cast gives null for an event that carries no int, so such an
        // event is passed over instead of throwing.
        if (const int* id = std::any_cast<int>(&p)) closed.push_back(*id);
    });
    EventCenter::instance->AddListener(GameEventTypeDefine::PnClose, cb);
    ASSERT_TRUE(OpenResult("1|0|5", 0, {}, kNow));
    ui->Destroy(PANEL_ID::TanSuoResultPanel);
    AdvanceTime(1.0);
    // The listener refers to the local `closed`, so it has to go before the test returns. It goes
    // after the time step, so a close raised late is still heard.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::PnClose, cb);
    EXPECT_EQ(closed, std::vector<int>{235});
}

TEST_F(ExplorationResultTest, ExperienceBarsRunThroughEveryLevelGained) {
    ASSERT_TRUE(OpenResult("", 0, {}, kNow));
    // The bar belongs to the open panel, which must stay open to the end of this test. Using one
    // bar throughout also shows that Create clears what the last hero left.
    TanSuoResultBar& bar = *static_cast<TanSuoResultPanel*>(
        ui->GetPanelById(PANEL_ID::TanSuoResultPanel)->GetComponent<TanSuoResultPanel>())->heroBars[0].Get();
    using Fill = std::vector<std::pair<float, float>>;

    HeroVo up = Hero(10, 50, 200);
    // 50 - 120 is 70 short, and row 9 gives 100 back, so the hero started at 30 of 100. The bar
    // fills from 0.3 to full, then from empty to 50 / 200.
    bar.Create(&up, 120);
    EXPECT_EQ(bar.upLevel, 1);
    EXPECT_EQ(bar.txtUp->text(), "+1");
    EXPECT_EQ(bar.txtExp->text(), "50 / 200");
    EXPECT_FALSE(bar.objUp->activeSelf());
    EXPECT_EQ(Fills(bar), (Fill{{0.3f, 1.0f}, {0.0f, 0.25f}}));
    EXPECT_TRUE(bar.objUp->activeSelf()) << "the mark shows once the last fill ends";
    EXPECT_EQ(bar.imgBase->fillAmount(), 0.25f);

    HeroVo three = Hero(10, 50, 200);
    // The 250 points equal the 50 held now plus rows 9, 8 and 7 (100 + 60 + 40), hence three full
    // fills before the last one.
    bar.Create(&three, 250); // 200 over rows 9 (100) and 8 (60): three levels
    EXPECT_EQ(bar.upLevel, 3);
    EXPECT_EQ(Fills(bar), (Fill{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.25f}})) << "below empty shows empty";

    HeroVo same = Hero(10, 150, 200);
    // 150 - 50 = 100 is not negative, so no row is looked up and one fill runs from 100 / 200 to
    // 150 / 200.
    bar.Create(&same, 50);
    EXPECT_EQ(Fills(bar), (Fill{{0.5f, 0.75f}}));
    EXPECT_FALSE(bar.objUp->activeSelf()) << "no level gained, no mark";

    HeroVo noRow = Hero(3, 5, 50);
    // 5 - 40 is negative and level 2 has no row. The bar gives up its animation but still shows
    // the hero's level.
    bar.Create(&noRow, 40);
    EXPECT_TRUE(Fills(bar).empty()) << "no row for the level before: the bar stops";
    EXPECT_EQ(bar.txtLevel->text(), "Lv.3");

    HeroVo noNeed = Hero(10, 50, 0);
    bar.Create(&noNeed, 10);
    EXPECT_EQ(Fills(bar), (Fill{{0.0f, 0.0f}})) << "nothing needed: no division";

    bar.Create(nullptr, 10);
    EXPECT_FALSE(bar.gameObject()->activeSelf());
}

} // namespace
