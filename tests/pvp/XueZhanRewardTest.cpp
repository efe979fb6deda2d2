/*
 * Drives the reward panel as a player would and checks both what it sends and what it draws.
 * Opening the panel sends message 272 as a query, a simulated server answer fills the rows, and a
 * click sends 272 again as a claim. The rows change only when a further answer arrives, so each
 * step clears or counts requests before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "XueZhanFixture.h"
#include "platform/widgets/UILabel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/panels/XueZhanRewardBar.h"
#include "pvp/arena/panels/XueZhanRewardPanel.h"
#include "social/mail/EmailVo.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using json = nlohmann::json;
class XueZhanRewardTest : public XueZhanTest {
protected:
    std::vector<XueZhanRewardBar*> Rows(XueZhanRewardPanel* p) {
        std::vector<XueZhanRewardBar*> rows;
        plat::GameObject* anchor = Find("XueZhanRewardPanel/Window/scroller/Anchor");
        if (!anchor) return rows;
        for (const auto& child : anchor->children())
            if (auto* row = child->GetComponent<XueZhanRewardBar>()) rows.push_back(row);
        (void)p;
        // The order of the anchor's children is not relied on; index gives the order in which the
        // rows are listed.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->index < b->index; });
        return rows;
    }
};

TEST_F(XueZhanRewardTest, ListsTheMailsInClaimOrderAndClaimsOne) {
    session().ClearRequests();
    auto* p = Open<XueZhanRewardPanel>(PANEL_ID::XueZhanRewardPanel);
    ASSERT_TRUE(p);
    ASSERT_EQ(Sent(272).size(), 1u);
    EXPECT_EQ(Sent(272)[0]["operate"], 4);
    EXPECT_TRUE(Rows(p).empty()) << "nothing before the answer";

    Receive(json{{"pd", XueZhanModel::kPdEmail}, {"operate", 1}, {"rmb", 300},
                 {"emails", {Mail(9, "", false, "文字"), Mail(4, "3|0|100", true, "已领"), Mail(7, "3|0|200", false, "待领")}}});
    EXPECT_EQ(Text("XueZhanRewardPanel/Window/total/txtAllReward"), "300");
    // The mails arrive as 9, 4, 7 and must be listed as 7, 4, 9, with the only row that shows a
    // claim button on top.
    auto rows = Rows(p);
    ASSERT_EQ(rows.size(), 3u);
    std::vector<int32_t> ids;
    std::vector<bool> buttons;
    for (auto* r : rows) {
        ids.push_back(r->emailVo->id);
        buttons.push_back(r->btnLingQu->activeSelf());
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 4, 9}));
    EXPECT_EQ(buttons, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(rows[0]->txtDesc->text(), "待领");

    Frame(); // the rows' first frame hooks their buttons
    session().ClearRequests();
    Click(rows[0]->btnLingQu.Get());
    ASSERT_EQ(Sent(272).size(), 1u);
    EXPECT_EQ(Sent(272)[0]["operate"], 2);
    EXPECT_EQ(Sent(272)[0]["id"], 7);
    EXPECT_TRUE(rows[0]->btnLingQu->activeSelf()) << "nothing changes before the server answers";
    // This answer carries mail 7 alone, yet three rows must remain, so it updates that mail by id
    // and keeps the others. Mail 7 then sorts behind 4, which is why the rows are collected again.
    Receive(json{{"pd", XueZhanModel::kPdEmail}, {"operate", 1}, {"rmb", 300}, {"emails", {Mail(7, "3|0|200", true, "待领")}}});
    rows = Rows(p);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->emailVo->id, 4) << "claimed mails by id";
    EXPECT_EQ(rows[1]->emailVo->id, 7);
    EXPECT_FALSE(rows[1]->btnLingQu->activeSelf());
}

} // namespace
