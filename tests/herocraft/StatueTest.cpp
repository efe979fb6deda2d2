/*
 * Tests the faith statue: the model that stores a level for each tier from 12 to 20, the request
 * it is raised with, and the main and herb panels. ReceiveStatue feeds a server message into the
 * model, SetZhuanShen sets how far the tiers are open, and clicks go through widget paths to the
 * buttons. Requests are recorded under opcode 329, where operate tells activation, diamonds and
 * herbs apart. The order of the refusals matters: caps come before the balance, and a refused
 * click sends nothing.
 */
#include <gtest/gtest.h>

#include "CraftPlacesFixture.h"
#include "core/Opcodes.h"
#include "herocraft/statue/XinYangShenXiangModel.h"
#include "herocraft/statue/XinYangShenXiangPacket.h"
#include "herocraft/statue/XinYangShenXiangPanel.h"
#include "herocraft/statue/XinYangShenXiangYaoCaoPanel.h"
#include "hub/HubReads.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"

namespace {

constexpr const char* kPanel = "UIRoot/Center/XinYangShenXiangPanel/Window/";
constexpr const char* kUp = "UIRoot/Center/XinYangShenXiangPanel/Window/groupLevelUp/";

class StatueTest : public CraftPlacesTest {
protected:
    // Nine tiers of three levels give rows 1 to 27, with id = (tier - 12) * 3 + level, so tier 13
    // level 1 is row 4. The attribute text holds id|value pairs split by #. Tier 12 alone is open
    // at the start.
    StatueTest() {
        AddHeroRow(10002, 5, 1).heroName = "赤羽";
        int id = 1;
        for (int tier = 12; tier <= 20; ++tier)
            for (int level = 1; level <= 3; ++level) AddStatueRow(id++, tier, level, 100, 5, "6|100#14|7.5#35|30");
        AddItem(4000001, 0);
        AddItem(4000002, 0);
        SetZhuanShen(12);
    }
    XinYangShenXiangModel& model() { return *game().dataPool->xinYangShenXiangModel; }
    XinYangShenXiangPanel* OpenStatue() { return Open<XinYangShenXiangPanel>(PANEL_ID::XinYangShenXiangPanel); }
    std::string Up(const std::string& p) { return std::string(kUp) + p; }
};

TEST_F(StatueTest, LevelsByTierAndAnInactiveMessageKeepsThem) {
    // The list runs from tier 12 upwards, so its ninth entry, 9, belongs to tier 20. Tiers outside
    // 12 to 20 read as 0. The stored levels are not cut to the three levels of the table.
    ReceiveStatue(true, {4, 3, 2, 0, 0, 0, 0, 0, 9});
    EXPECT_EQ(model().GetLevel(12), 4);
    EXPECT_EQ(model().GetLevel(20), 9);
    EXPECT_EQ(model().GetLevel(11), 0);
    EXPECT_EQ(model().GetLevel(21), 0);
    ASSERT_TRUE(HubReads::Get().xinYang);
    // The hub reads levels through its own interface, which must give the same numbers as the
    // model.
    EXPECT_EQ(HubReads::Get().xinYang->GetLevel(14), 2);
    // A message missing a key changes nothing.
    Receive(nlohmann::json{{"pd", XinYangShenXiangModel::kPd}, {"a", false}, {"b", 1}});
    EXPECT_TRUE(model().active);
    EXPECT_EQ(model().GetLevel(12), 4);
    // Nor does a level of 2^64 - 1 (once read as -1).
    Receive(nlohmann::json{{"pd", XinYangShenXiangModel::kPd}, {"a", false}, {"b", 18446744073709551615ULL}, {"c", 0}, {"d", 0}, {"e", 0},
                           {"f", 0}, {"g", 0}, {"h", 0}, {"i", 0}, {"j", 0}});
    EXPECT_TRUE(model().active);
    EXPECT_EQ(model().GetLevel(12), 4);
    // Unlike the broken messages above, this one is complete, so its levels are stored even though
    // it says the statue is inactive. The panel then offers activation in place of the level-up
    // group.
    ReceiveStatue(false, {4, 3});
    EXPECT_FALSE(model().active);
    EXPECT_EQ(model().GetLevel(13), 3);
    ASSERT_NE(OpenStatue(), nullptr);
    EXPECT_TRUE(Active(std::string(kPanel) + "groupJiHuo"));
    EXPECT_FALSE(Active(std::string(kPanel) + "groupLevelUp"));
    Click(std::string(kPanel) + "groupJiHuo/btnActive");
    ASSERT_EQ(Sent(329).size(), 1u);
    EXPECT_EQ(Sent(329)[0]["operate"], 0);
    // The text is compared from the operate key on, so fields before it don't matter. The keys
    // must come in the order operate, id, itemId; a sorted object would put id first.
    const std::string body = XinYangShenXiangPacket(3, 7, 4000001).GetData().dump();
    EXPECT_EQ(body.substr(body.find("\"operate\"")), R"("operate":3,"id":7,"itemId":4000001})");
}

TEST_F(StatueTest, TiersShownRunOneBeyondTheOpenOnesAndNeverPastTwenty) {
    // With tier 12 open the player can page to 13, the next one, and no further. Tier 13 then
    // shows the notice of when it opens.
    ReceiveStatue(true, {2, 1});
    auto* p = OpenStatue();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Active(std::string(kPanel) + "btnLeft"));
    EXPECT_EQ(Text(Up("groupLevelUpActive/a0/txtShengMing")), "+100");
    EXPECT_EQ(Text(Up("groupLevelUpActive/a1/txtSuDu")), "+7.5");
    // The row has no entry for this attribute, so the label falls back to +0 and does not stay
    // blank.
    EXPECT_EQ(Text(Up("groupLevelUpActive/a3/txtWuFang")), "+0");
    Click(std::string(kPanel) + "btnRight");
    EXPECT_EQ(p->nowZhuanSheng, 13);
    EXPECT_FALSE(Active(std::string(kPanel) + "btnRight"));
    EXPECT_TRUE(Active(Up("groupLevelUpInActive")));
    EXPECT_EQ(Text(Up("groupLevelUpInActive/txtOpen")), "赤羽信仰神像将在13转开启");
    // The button is already hidden, but a click that still arrives must not move past the last
    // tier.
    Click(std::string(kPanel) + "btnRight");
    EXPECT_EQ(p->nowZhuanSheng, 13);
    // A tier not open yet is refused with its notice, before any request.
    Receive(nlohmann::json{{"pd", XinYangShenXiangModel::kPd}, {"a", true}, {"b", 2}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}, {"h", 0}, {"i", 0}, {"j", 0}});
    Click(Up("objLevelUp/btnLevelUpZuanShi"));
    EXPECT_EQ(LastTip(), "13转开启");
    EXPECT_TRUE(Sent(329).empty());
    // Turn 25 is beyond the table. Ten clicks are more than the seven from 13 to 20, so the stop
    // comes from the limit of 20.
    SetZhuanShen(25);
    for (int i = 0; i < 10; ++i) Click(std::string(kPanel) + "btnRight");
    EXPECT_EQ(p->nowZhuanSheng, 20);
    EXPECT_FALSE(Active(std::string(kPanel) + "btnRight"));
}

TEST_F(StatueTest, CapsThenBalanceThenTheRequestWithItsTipOnTheAnswer) {
    // Both caps are met at once: tier 12 at level 2 has reached the role's level 2, and tier 13 at
    // 2 has reached tier 12's 2. Each page must give its own reason.
    game().dataPool->roleVo.level = 2;
    ReceiveStatue(true, {2, 2});
    SetZhuanShen(13);
    auto* p = OpenStatue();
    ASSERT_NE(p, nullptr);
    Click(Up("objLevelUp/btnLevelUpJinBi"));
    EXPECT_EQ(LastTip(), "当前信仰等级已达上限");
    Click(std::string(kPanel) + "btnRight");
    Click(Up("objLevelUp/btnLevelUpZuanShi"));
    EXPECT_EQ(LastTip(), "伙伴信仰神像不得超过主角信仰神像");
    EXPECT_TRUE(Sent(329).empty());
    // Tier 13 at 1 is now below tier 12's 3, so the caps pass and the check of the balance is
    // reached.
    ReceiveStatue(true, {3, 1});
    game().dataPool->roleVo.gold = 50;
    Click(Up("objLevelUp/btnLevelUpJinBi"));
    EXPECT_EQ(LastTip(), "金币不足");
    Click(Up("objLevelUp/btnLevelUpZuanShi"));
    ASSERT_EQ(Sent(329).size(), 1u);
    EXPECT_EQ(Sent(329)[0]["operate"], 2);
    EXPECT_EQ(Sent(329)[0]["id"], 4); // the row of tier 13 level 1
    // The tip is still the one from the gold click: sending gives none, as success is known only
    // from the answer.
    EXPECT_EQ(LastTip(), "金币不足");
    // A refusal answers: no success tip, even when a later message raises the level.
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", ""}, {"d", 329}});
    ReceiveStatue(true, {3, 2});
    EXPECT_NE(LastTip(), "升级成功");
    // A new request is needed for the success tip, since the refusal ended the previous one. This
    // time the level rises from 2 to 3 while the request is waiting.
    Click(Up("objLevelUp/btnLevelUpZuanShi"));
    ReceiveStatue(true, {3, 3});
    EXPECT_EQ(LastTip(), "升级成功");
    // At the top level the costs give way to the mark.
    EXPECT_TRUE(Active(Up("objManJi")));
    EXPECT_FALSE(Active(Up("objLevelUp")));
}

// 150000000 is shown in units of a hundred million with two decimals, 1.50, while 99999999 stays
// without that unit. The last four characters are compared alone, so the wording of the smaller
// amount is left open.
TEST(StatueCostTest, GoldCostInHundredMillionsAboveEightNines) {
    EXPECT_EQ(XinYangShenXiangPanel::JinBiText(150000000, 500), "1.50亿/500");
    EXPECT_EQ(XinYangShenXiangPanel::JinBiText(99999999, 500).find("亿"), std::string::npos);
    EXPECT_EQ(XinYangShenXiangPanel::JinBiText(99999999, 500).substr(XinYangShenXiangPanel::JinBiText(99999999, 500).size() - 4), "/500");
}

TEST_F(StatueTest, HerbPanelColoursShortCountsAndPicksOneKind) {
    // Five of the first herb exactly meet the cost of 5, and four of the second fall one short.
    SetBag({{4000001, 5}, {4000002, 4}});
    ReceiveStatue(true, {1, 0});
    auto* p = OpenStatue();
    ASSERT_NE(p, nullptr);
    Click(Up("objLevelUp/btnLevelUpCaoYao"));
    Frame();
    auto* herbs = ui->GetPanelById(PANEL_ID::XinYangShenXiangYaoCaoPanel);
    ASSERT_NE(herbs, nullptr);
    const std::string base = "UIRoot/Center/XinYangShenXiangYaoCaoPanel/Window/drops/";
    // Looks the label up at each call, so the colour is the one shown at that moment.
    auto colour = [&](int i) { return driver.Find(base + "d" + std::to_string(i) + "/txtNum")->GetComponent<plat::UILabel>()->color(); };
    auto* panel = herbs->GetComponent<XinYangShenXiangYaoCaoPanel>();
    // The text reads needed/held: 5/5 is enough and gets the active colour, 5/4 and 5/0 do not.
    // The fifth slot has no entry in the bag and counts as 0.
    EXPECT_EQ(Text(base + "d0/txtNum"), "5/5");
    EXPECT_EQ(colour(0), panel->colorActive);
    EXPECT_EQ(Text(base + "d1/txtNum"), "5/4");
    EXPECT_EQ(colour(1), panel->colorInactive);
    EXPECT_EQ(Text(base + "d4/txtNum"), "5/0");
    EXPECT_EQ(colour(4), panel->colorInactive);
    // The short herb is refused with a tip. The single request counted after the next click shows
    // that this one sent nothing.
    Click(base + "d1");
    EXPECT_EQ(LastTip(), "药草不足");
    Click(base + "d0");
    ASSERT_EQ(Sent(329).size(), 1u);
    EXPECT_EQ(Sent(329)[0]["operate"], 3);
    // Row 1 is tier 12 at level 1, the level now held, and itemId carries the herb that was
    // clicked.
    EXPECT_EQ(Sent(329)[0]["id"], 1);
    EXPECT_EQ(Sent(329)[0]["itemId"], 4000001);
    // Another tier closes the herb panel, so its row is never the wrong one.
    Click(std::string(kPanel) + "btnRight");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::XinYangShenXiangYaoCaoPanel));
}

} // namespace
