#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/DataPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/rewards/RewardHooks.h"

namespace {

using Lines = std::vector<std::string>;

class RewardTipsTest : public UiTest {
protected:
    RewardTipsTest() {
        tables.staticItemPool = std::make_unique<StaticItemPool>();
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticJiaYuanZhuangBanPool = std::make_unique<StaticJiaYuanZhuangBanPool>();
        StaticItemVo& item = tables.staticItemPool->datapool.emplace_back();
        item.recordId = 4000001;
        item.name = "经验药水";
        StaticEquipVo& equip = tables.staticEquipPool->datapool.emplace_back();
        equip.id = 30001;
        equip.name = "长剑";
        StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
        hero.templeteId = 20001;
        hero.heroName = "艾琳";
        hero.color = 5;
        StaticJiaYuanZhuangBanVo& deco = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
        deco.id = 7;
        deco.desc = "木椅";
    }
    ~RewardTipsTest() override { RewardHooks::hooks = {}; }
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DataPool pool;
};

} // namespace

TEST_F(RewardTipsTest, TipLinesPerMergedEntry) {
    EXPECT_EQ(GetRewardTips::TipLines("1|0|100#1|0|50#5|4000001|1"), (Lines{"获得金币+150", "获得物品:经验药水x1"}));
    EXPECT_EQ(GetRewardTips::TipLines("8|20001|1#39|7|2#6|30001|1#5|999|1#9|0|3#3|0|5000000000"),
              (Lines{"获得SS品质伙伴[艾琳]", "获得家具：木椅x2", "获得钻石+5000000000"}));
    EXPECT_EQ(GetRewardTips::TipLines("41|0|1#47|0|1#141|0|1"), (Lines{"获得称号:费伦半神", "获得称号:天选之人"}));
    RewardHooks::hooks.zhenying = [] { return 1; };
    EXPECT_EQ(GetRewardTips::TipLines("45|0|1"), (Lines{"获得称号:天启勇士"}));
}

TEST_F(RewardTipsTest, DescriptionLines) {
    EXPECT_TRUE(GetRewardTips::GetItemDesc("").empty());
    EXPECT_EQ(GetRewardTips::GetItemDesc("6|30001|1"), (Lines{"装备:长剑"}));
    EXPECT_EQ(GetRewardTips::GetItemDesc("19|0|2#19|0|3#5|4000001|2#8|20001|1#41|0|1#39|8|1"),
              (Lines{"血精石x5", "物品:经验药水x2", "SS品质伙伴[艾琳]"}));
}

// Idle waves are fought under any screen: their tips must not rise over its titles and counts.
TEST_F(RewardTipsTest, IdleWaveTipsRiseBelowTheTopOfTheScreen) {
    pool.tipData.param2 = "1|0|7100#14|0|1065";
    GetRewardTips::IdleWaveTips();
    std::vector<plat::GameObject*> shown;
    for (const auto& c : center->children())
        if (c->name() == "TipsPanel" && !c->IsDestroying()) shown.push_back(c.get());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0]->localPosition().y, 50);
    EXPECT_FLOAT_EQ(shown[1]->localPosition().y, 0);
    Step();
    AdvanceTime(2.4);
    const plat::GameObject& first = *shown[0];
    EXPECT_GT(first.localPosition().y, 190) << "still rising";
    EXPECT_LE(first.localPosition().y, 200) << "the top of the screen, down to its campaign title, stays clear";
}

TEST_F(RewardTipsTest, DropItemTipsTheLastResult) {
    pool.tipData.param2 = "1|0|100#1|0|50#5|4000001|1";
    GetRewardTips::DropItem(false);
    EXPECT_EQ(ui->tips, (Lines{"获得金币+150", "获得物品:经验药水x1"}));
}
