/*
 * Drives the quick battle confirm and result panels and the offline reward panel with pushed
 * server messages. A push sets the level state, then a click or the opening of a panel sends a
 * request, and a pushed reply carries the rewards. The tests compare the widgets and the recorded
 * requests. State is pushed before a panel opens, and a frame is run where creating or closing one
 * has to take effect. Reward text, entries joined by # with fields split by |, is also checked
 * directly through its summary, as are the time text and the cell height.
 */
#include "CampaignFixture.h"

#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/OffLineCell.h"
#include "campaign/level/OffLinePanel.h"
#include "campaign/level/QuickBattleConfirmPanel.h"
#include "campaign/level/QuickBattlePanel.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"

using nlohmann::json;

namespace {

class QuickBattleTest : public CampaignFixture {
protected:
    template <class P>
    P* OpenPanel(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        Frame();
        // A failed creation returns null. Copying the logged errors into the test's failures tells
        // why, since the caller's ASSERT shows just a null pointer.
        if (!go)
            for (const auto& e : log.Errors()) ADD_FAILURE() << e;
        return go ? go->GetComponent<P>() : nullptr;
    }
    QuickBattleConfirmPanel* Confirm(int saodang, int rmb, int vouchers = 0) {
        PushFuben(57, 0, saodang);
        pool().roleVo.rmb = rmb;
        // The hook is called after this function has returned, so vouchers is captured by value.
        // Any other item id counts as zero.
        GameLevelHooks::hooks.itemNum = [vouchers](int32_t id) { return id == QuickBattleConfirmPanel::kVoucherItem ? vouchers : 0; };
        return OpenPanel<QuickBattleConfirmPanel>(PANEL_ID::QuickBattleConfirmPanel);
    }
    // param1 is the operation the reply answers: 4 for a quick battle, 5 for the offline claim. A
    // panel fills from the reply that carries its own operation.
    void Result(int param1, const std::string& rewards, int requestId = 5) {
        Push({{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", param1}, {"c", rewards}, {"d", requestId}});
    }
    static std::vector<std::string> Titles(const std::vector<plat::Ref<OffLineCell>>& cells) {
        std::vector<std::string> out;
        for (const auto& c : cells) out.push_back(c->title->text() + ":" + std::to_string(c->drops.size()));
        return out;
    }
};

TEST_F(QuickBattleTest, TheDaysLimitRefusesBothPayments) {
    // Both balances would cover a battle, so the refusals below come from the count of 100/100
    // alone.
    QuickBattleConfirmPanel* p = Confirm(100, 99999, 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtDesc->text(), "今日快速战斗次数已达上限(100/100)");
    EXPECT_EQ(p->txtZuanShi->text(), "99999/0");
    EXPECT_EQ(p->txtItem->text(), "3/1");
    for (auto* b : {p->btnZuanShi.Get(), p->btnItem.Get()}) {
        // Without this, the first button's tip would satisfy the check for the second.
        ui->tips.clear();
        p->BtnClick(b);
        EXPECT_EQ(LastTip(), "快速战斗次数不足");
    }
    EXPECT_TRUE(Sent(5).empty());
}

TEST_F(QuickBattleTest, ExactDiamondsPayAndTheResultFillsOnItsOwnSuccess) {
    // The balance equals the price of 20, the lowest that must still pay.
    QuickBattleConfirmPanel* p = Confirm(1, 20);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtDesc->text(), "是否消耗20钻石或者1快速战斗券，进行2小时快速战斗？(1/100)");
    p->BtnClick(p->btnZuanShi.Get());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::QuickBattleConfirmPanel));
    auto* result = ui->GetPanelById(PANEL_ID::QuickBattlePanel)->GetComponent<QuickBattlePanel>();
    ASSERT_TRUE(result);
    ASSERT_EQ(Sent(5, 4).size(), 1u);
    EXPECT_TRUE(Sent(5, 4)[0]["levelId"] == 0 && Sent(5, 4)[0]["danci"] == 0);
    EXPECT_FALSE(result->obj->activeSelf());
    Result(5, "1|0|100"); // another request's success shows the content, unfilled
    EXPECT_TRUE(result->obj->activeSelf());
    EXPECT_EQ(result->txtTime->text(), "");
    PushFuben(57, 0, 2);
    // Type 1 is gold and type 14 experience, with the amount in the last field: 100 and 7. The 2
    // battles come from the level state pushed just before, not from this reply.
    Result(4, "1|0|100#14|0|7");
    EXPECT_EQ(result->txtTime->text(), "今日已快速战斗2次");
    EXPECT_EQ(result->txtGold->text(), "100");
    EXPECT_EQ(result->txtExp->text(), "7");
    EXPECT_TRUE(result->offLineCells.empty()); // gold and experience only: no row
}

TEST_F(QuickBattleTest, AVoucherPaysWhenDiamondsFallShort) {
    QuickBattleConfirmPanel* p = Confirm(1, 0, 1);
    p->BtnClick(p->btnZuanShi.Get());
    EXPECT_EQ(LastTip(), "钻石不足");
    EXPECT_TRUE(Sent(5).empty());
    p->BtnClick(p->btnItem.Get());
    Frame();
    EXPECT_EQ(Sent(5, 6).size(), 1u);
    auto* result = ui->GetPanelById(PANEL_ID::QuickBattlePanel)->GetComponent<QuickBattlePanel>();
    ASSERT_TRUE(result && result->ifJiaSuQuan);
    // A voucher's quick battle is answered as a diamond one: operation 4, not the voucher's 6.
    Result(6, "6|30001|1");
    EXPECT_EQ(result->txtTime->text(), "");
    EXPECT_TRUE(result->offLineCells.empty());
    Result(4, "6|30001|1");
    EXPECT_EQ(Titles(result->offLineCells), (std::vector<std::string>{"装备:1"}));
}

TEST_F(QuickBattleTest, TimeAwayIsCappedAtTwelveHours) {
    // 3660000 ms is 3660 s, one hour and one minute. From 43200000 ms, twelve hours, the text
    // stops growing, and a negative span reads as zero.
    const std::pair<int64_t, const char*> cases[] = {{3660000, "01:01:00"}, {3600000, "01:00:00"}, {59000, "00:00:59"},
                                                     {172800000, "12:00:00"}, {43200999, "12:00:00"},
                                                     {43201000, "12:00:00"}, {-500, "00:00:00"}};
    for (auto [ms, text] : cases) EXPECT_EQ(OffLinePanel::TimeText(ms), text) << ms;
}

TEST_F(QuickBattleTest, RewardSummarySortsByTypeAndKeepsCurrenciesApart) {
    // Amounts of one type add up, 100 + 50 = 150. Types 7 and 20 get no row.
    OffLineRewardSummary s = OffLineRewardSummary::Build("1|100#1|50#14|7#7|1|1#20|0|5");
    EXPECT_EQ(s.gold, 150);
    EXPECT_EQ(s.exp, 7);
    EXPECT_TRUE(s.rows[0].empty() && s.rows[1].empty() && s.rows[2].empty());
    // Type 8 goes to row 0, type 6 to row 1 and types 2, 3 and 5 to row 2, in input order. An id
    // of 0 becomes the negated type, so 3|0|10 turns into 3|-3|10. The two type 3 entries are
    // still separate at this stage.
    s = OffLineRewardSummary::Build("8|10001|1#6|30001|2#3|0|10#3|0|5#2|0|1#5|20001|2");
    EXPECT_EQ(s.rows[0], "8|10001|1");
    EXPECT_EQ(s.rows[1], "6|30001|2");
    EXPECT_EQ(s.rows[2], "3|-3|10#3|-3|5#2|-2|1#5|20001|2");
    EXPECT_EQ(OffLineCell::HeightFor(0), 142);
    // Four icons fit on a line and each further line adds 100: five need two lines, 142 + 100 =
    // 242, and nine need three. An empty cell keeps the height of one line.
    EXPECT_EQ(OffLineCell::HeightFor(4), 142);
    EXPECT_EQ(OffLineCell::HeightFor(5), 242);
    EXPECT_EQ(OffLineCell::HeightFor(9), 342);
}

// The claim's own success fills the panel: the time away, one materials row of two merged icons
// first, then the empty rows; a second matching result replaces the rows.
TEST_F(QuickBattleTest, OfflinePanelClaimsAndShowsItsRows) {
    pool().SetServerTime(1800000000000);
    PushFuben(57, 0, 0, 1800000000000 - 3660000);
    auto* p = OpenPanel<OffLinePanel>(PANEL_ID::OffLinePanel);
    ASSERT_TRUE(p);
    // Opening the panel sends the claim without a click, and the content stays hidden until the
    // answer comes.
    ASSERT_EQ(Sent(5, 5).size(), 1u);
    EXPECT_FALSE(p->obj->activeSelf());
    Result(5, "3|0|10#3|0|5#2|0|1");
    EXPECT_EQ(p->txtTime->text().substr(0, 5), "01:01");
    EXPECT_EQ(Titles(p->offLineCells), (std::vector<std::string>{"材料:2", "伙伴:0", "装备:0"}));
    EXPECT_TRUE(p->offLineCells[1]->groupEmpty->activeSelf());
    std::string nine;
    // The nine ids differ, so no icons merge and the row needs three lines.
    for (int i = 0; i < 9; ++i) nine += (i ? "#6|" : "6|") + std::to_string(30001 + i) + "|1";
    Result(5, nine);
    Frame();
    // Three rows and not six, so the old ones are gone. The second row starts where the first
    // one's height of 342 ends.
    ASSERT_EQ(p->offLineCells.size(), 3u);
    EXPECT_EQ(p->offLineCells[0]->container->height(), 342);
    EXPECT_EQ(p->offLineCells[1]->gameObject()->localPosition().y, -342);
}

} // namespace
