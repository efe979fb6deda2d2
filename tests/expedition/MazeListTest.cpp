/*
 * Checks the maze's effect list and its reward summary: how effects are sorted and drawn as icons,
 * and how reward strings from many events are merged into one list. The sort, the icon frames and
 * the gathering are tested through static calls, while the panel tests deliver a run first and
 * then inspect the icons created for it. Rewards are read from the lines of the current run.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "expedition/maze/YuanZhengBuffIcon.h"
#include "expedition/maze/YuanZhengBuffPanel.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengRewardPanel.h"
#include "platform/widgets/UISprite.h"
#include "ui/rewards/DropItem.h"

namespace {

using nlohmann::json;
using MazeListTest = ExpeditionTest;

json Eft(int id, int canBuShu, int num) { return {{"a", id}, {"b", canBuShu}, {"c", num}}; }

TEST_F(MazeListTest, EffectsOfValueTwelveOrLessComeFirst) {
    // rows 1, 2, 3 have values 5, 20, 12
    YuanZhengEftVo a{1, 0, 1}, b{2, 0, 1}, c{3, 0, 1};
    // The order knows two groups, not a full ranking: 5 and 12 compare equal although they differ,
    // and 20 goes after both. The limit 12 itself belongs to the first group.
    EXPECT_LT(YuanZhengBuffPanel::SortBuff(a, b), 0);
    EXPECT_GT(YuanZhengBuffPanel::SortBuff(b, c), 0);
    EXPECT_EQ(YuanZhengBuffPanel::SortBuff(a, c), 0);

    ReceiveRun(1, json::array(), {{"eftMaps", {Eft(2, 99, 3), Eft(1, 98, 4), Eft(3, 0, 1), Eft(4, 0, 1)}}});
    ASSERT_TRUE(Open<YuanZhengBuffPanel>(PANEL_ID::YuanZhengBuffPanel));
    Frame();
    std::vector<YuanZhengBuffIcon*> shown;
    for (YuanZhengBuffIcon* icon : driver.Find("UIRoot/Center/YuanZhengBuffPanel")->GetComponentsInChildren<YuanZhengBuffIcon>(false))
        shown.push_back(icon);
    ASSERT_EQ(shown.size(), 4u) << "two rows: four icons, two hidden places";
    EXPECT_EQ(shown.back()->buffVo.eftId, 2) << "value 20 last";
    // A count above one is not enough for the label: effect 2 with canBuShu 99 shows its 3, while
    // effect 1 with 98 and a count of 4 shows nothing.
    EXPECT_EQ(shown.back()->txtRound->text(), "×3");
    for (YuanZhengBuffIcon* icon : shown)
        if (icon->buffVo.eftId == 1) {
            EXPECT_EQ(icon->txtRound->text(), "");
        }
}

// Needs no fixture, since Frame is a static lookup. Types 0, 13 and -1 share one frame, so a value
// outside the named kinds still gets an image.
TEST(MazeBuffFrame, FramesByKind) {
    const struct {
        int type;
        const char* frame;
    } cases[] = {{3, "migong (35)"}, {12, "migong (35)"}, {9, "migong (36)"}, {7, "migong (37)"},
                 {0, "migong (38)"}, {13, "migong (38)"}, {-1, "migong (38)"}};
    for (const auto& c : cases) EXPECT_STREQ(YuanZhengBuffIcon::Frame(c.type), c.frame) << c.type;
}

TEST_F(MazeListTest, RewardsMergeByKindOverThisRunsLinesOnly) {
    // Builds a finished line with one event per reward string, at positions 1, 2 and so on.
    auto paid = [](int line, const std::vector<std::string>& contents) {
        json events = json::array();
        int pos = 1;
        for (const std::string& c : contents) events.push_back(Event(1, pos++, {{"c", c}}));
        return Line(line, 1, true, 1, events);
    };
    ReceiveRun(9, {paid(9, {"1|0|999"})}); // a line of an earlier, longer run
    // Gold is 500 + 300 = 800 although the second fields, 0 and 7, differ. Item 1001 is 2 + 1 = 3,
    // because the entry with four fields is dropped, as are "bad" and the one of type 35. With
    // items 2001 to 2004 that makes six rewards.
    ReceiveRun(2, {paid(1, {"1|0|500#8|1001|2", "35|1|1#bad#8|1001|3|4"}), paid(2, {"1|7|300#8|1001|1", "8|2001|1#8|2002|1#8|2003|1#8|2004|1"})});
    const auto got = YuanZhengRewardPanel::Gather();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].type, 1);
    // Gold is merged by type alone, so its key is -1 and not an id.
    EXPECT_EQ(got[0].key, -1);
    EXPECT_EQ(got[0].count, 800) << "gold merged by type, the stale line not counted";
    EXPECT_EQ(got[1].key, 1001);
    EXPECT_EQ(got[1].count, 3);

    ASSERT_TRUE(Open<YuanZhengRewardPanel>(PANEL_ID::YuanZhengRewardPanel));
    const auto items = driver.Find("UIRoot/Center/YuanZhengRewardPanel/Window/group")->GetComponentsInChildren<DropItem>(true);
    ASSERT_EQ(items.size(), 6u);
    // Icons stand 110 apart, five to a row: the fifth is at 10 + 4 * 110 = 450, and the sixth
    // returns to 10, one step of 110 lower.
    EXPECT_EQ(items[5]->gameObject()->localPosition(), plat::Vec3(10, -120, 0)) << "the sixth icon starts the second row";
    EXPECT_EQ(items[4]->gameObject()->localPosition(), plat::Vec3(450, -10, 0));
}

// Counts of one kind add past 32 bits rather than wrap; a count beyond 32 bits is left out, not
// wrapped (3000000000 once read as a negative count).
TEST_F(MazeListTest, RewardCountsAddPastThirtyTwoBitsAndWideOnesAreLeftOut) {
    json events = json::array({Event(1, 1, {{"c", "1|0|2147483647#8|1001|3000000000"}}), Event(1, 2, {{"c", "1|0|2147483647"}})});
    ReceiveRun(1, nlohmann::json::array({Line(1, 1, true, 1, events)}));
    const auto got = YuanZhengRewardPanel::Gather();
    // Item 1001 with its count of 3000000000 gets no entry at all, not one with a count of 0.
    ASSERT_EQ(got.size(), 1u);
    // Twice 2147483647, the largest signed 32-bit value, which is itself still accepted as a
    // single count.
    EXPECT_EQ(got[0].count, 4294967294LL);
}

} // namespace
