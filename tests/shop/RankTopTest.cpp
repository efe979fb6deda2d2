/*
 * Checks the ranking screen's cell for a leading place and the info panel that a click on it
 * opens, on board kinds 3, 5 and 8. A rank response goes through the model, the cell is built from
 * its prefab and given the parsed row, and the labels are then read back. The kind is shared
 * through the static RankingPanel::nowRankType, which has to be set before the cell is created and
 * is reset after each test.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/Opcodes.h"
#include "platform/widgets/UILabel.h"
#include "shop/ranking/RankModel.h"
#include "hero/view/SpineHeroView.h"
#include "shop/ranking/RankTopCell.h"
#include "shop/ranking/RankTopInfoPanel.h"
#include "shop/ranking/RankingBar.h"
#include "shop/ranking/RankingBossBar.h"
#include "shop/ranking/RankingPanel.h"
#include "shop/ranking/RankingXueZhanBar.h"
#include "ui/panels/PanelLoader.h"

namespace {

class RankTopTest : public ShopTest {
protected:
    // The rows below use template 10001, so that hero has to exist before a cell can draw its
    // figure.
    RankTopTest() { AddHero(10001); }
    ~RankTopTest() override { RankingPanel::nowRankType = 0; }

    // The board of `kind` with one leading row, as the ranking screen shows it.
    RankTopCell* Cell(int kind, nlohmann::json extra) {
        nlohmann::json row = {{"rank", 1}, {"roleId", "r1"}, {"templateId", 10001}, {"roleName", "星辰"}, {"level", 88}};
        // Keys in `extra` replace the defaults. The finished row is sent both as the player's own
        // and as the only list row, so the panel's figures can be checked against the same
        // numbers.
        for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
        Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_RANK}, {"rankType", kind}, {"meRank", row}, {"roleList", {row}}});
        RankingPanel::nowRankType = kind;
        plat::GameObject* go = PanelLoader::Instantiate("UI/RankingPanel/RankTopCell", center);
        Frame();
        auto* cell = go->GetComponent<RankTopCell>();
        cell->Create(ranks().ranks[0]);
        return cell;
    }
    static bool Shown(const plat::Component* c) { return c->gameObject()->activeSelf(); }
    // Gives null when the click opened no panel, which is why callers assert on it first.
    RankTopInfoPanel* OpenInfo(RankTopCell* cell) {
        Click(cell->gameObject());
        Frame();
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::RankTopInfoPanel);
        return go ? go->GetComponent<RankTopInfoPanel>() : nullptr;
    }
};

TEST_F(RankTopTest, PowerWithReincarnationMarks) {
    // zhuanshen 2 lights the first two of the five marks and leaves the other three off.
    RankTopCell* c = Cell(3, {{"mainRoleZhanli", 654321}, {"zhuanshen", 2}});
    EXPECT_TRUE(Shown(c->txtZhanLi.Get()));
    EXPECT_EQ(c->txtZhanLi->text(), "654321");
    EXPECT_FALSE(c->mapGroup->activeSelf() || Shown(c->txtWuJinLevel.Get()) || c->groupPVP->activeSelf() || c->groupBoss->activeSelf());
    std::vector<bool> marks;
    for (const auto& m : c->xxs) marks.push_back(m->activeSelf());
    EXPECT_EQ(marks, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(c->txtName->text(), "星辰");
    EXPECT_EQ(c->txtLv->text(), "Lv.88");
}

TEST_F(RankTopTest, BloodArenaCellShowsPowerAndItsPanelThePoints) {
    RankTopCell* c = Cell(8, {{"mainRoleZhanli", 5000}, {"jifen", 2400}});
    EXPECT_TRUE(Shown(c->txtZhanLi.Get()));
    EXPECT_EQ(c->txtZhanLi->text(), "5000");
    RankTopInfoPanel* info = OpenInfo(c);
    ASSERT_TRUE(info);
    EXPECT_TRUE(Shown(info->rankingXueZhanMe.Get()));
    EXPECT_FALSE(Shown(info->rankingMe.Get()) || Shown(info->rankingBossMe.Get()));
    // The panel's row puts the points, jifen 2400, into its txtZhanLi label, while the cell's
    // label of that name shows the power of 5000.
    EXPECT_EQ(info->rankingXueZhanMe->txtZhanLi->text(), "2400");
}

TEST_F(RankTopTest, ShowingAgainReplacesTheFigure) {
    RankTopCell* c = Cell(3, {});
    c->Show();
    // The frame lets the removal of the earlier figure finish before the children are counted. Two
    // children would mean that Show adds without clearing.
    Frame();
    EXPECT_EQ(c->heroGroup->childCount(), 1u);
    EXPECT_TRUE(c->heroView.Get());
}

TEST_F(RankTopTest, BossBoardCellAndPanel) {
    RankTopCell* c = Cell(5, {{"bossTotalDamage", 234567890}, {"bossNowDamage", 100000}});
    EXPECT_TRUE(c->groupBoss->activeSelf());
    EXPECT_FALSE(Shown(c->txtZhanLi.Get()));
    EXPECT_EQ(c->nowDamage->text(), "10万") << "here the labels say what they show";
    // 234567890 is 2亿 plus 3456万 plus 7890, and the part below one 万 is dropped.
    EXPECT_EQ(c->allDamage->text(), "2亿3456万");
    RankTopInfoPanel* info = OpenInfo(c);
    ASSERT_TRUE(info);
    ASSERT_TRUE(Shown(info->rankingBossMe.Get()));
    EXPECT_FALSE(Shown(info->rankingMe.Get()) || Shown(info->rankingXueZhanMe.Get()));
    EXPECT_TRUE(Shown(info->rankingBossMe->nowDamage.Get())) << "a kind-5 board shows both";
    // The panel's row has the two labels the other way round from the cell: nowDamage shows
    // bossTotalDamage and allDamage shows bossNowDamage.
    EXPECT_EQ(info->rankingBossMe->nowDamage->text(), "2亿3456万");
    EXPECT_EQ(info->rankingBossMe->allDamage->text(), "10万");
}

} // namespace
