/*
 * Tests the mailbox list and the mail detail on the scene: what they draw for a given mail and
 * which requests their buttons send. Requests go out as message 29 with an operate and a mail id:
 * 1 reads, 2 claims, 3 deletes and 5 asks for the list. Claiming and deleting wait for pd 1050 to
 * change the model, while reading marks the mail at once. A mail whose reward is unclaimed counts
 * as unfinished even after it was read, and this decides its look and its buttons.
 */
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "social/mail/EmailCell.h"
#include "social/mail/EmailInfoPanel.h"
#include "social/mail/EmailModel.h"
#include "social/mail/EmailPanel.h"
#include "ui/panels/PanelLoader.h"

namespace {

using json = nlohmann::json;

// A row without a mail gives -1, so it shows up as a wrong id in the comparison instead of a null
// access.
std::vector<int> RowIds(const std::vector<EmailCell*>& rows) {
    std::vector<int> ids;
    for (auto* r : rows) ids.push_back(r->emailVo ? r->emailVo->id : -1);
    return ids;
}

std::vector<std::pair<int, int>> OpIds(const std::vector<json>& sent) {
    std::vector<std::pair<int, int>> out;
    for (const auto& s : sent) out.push_back({s["operate"].get<int>(), s["id"].get<int>()});
    return out;
}

TEST_F(MailTest, MailboxAsksListsNewestFirstAndDrawsRows) {
    auto* p = Open<EmailPanel>(PANEL_ID::EMAILPANEL);
    ASSERT_TRUE(p);
    ASSERT_EQ(Sent(29).size(), 1u);
    const json ask = Sent(29)[0];
    EXPECT_EQ(ask["operate"], 5);
    EXPECT_EQ(ask["id"], 0);
    EXPECT_EQ(ask["targetName"], "");
    EXPECT_EQ(ask["title"], "");
    EXPECT_EQ(ask["content"], "");

    // Sent out of time order so that the list has to sort. Mail 3 is the newest and would come
    // first if type 2 were not left out.
    Mails(1, {Mail(1, "", false, true, kTime - 5000), Mail(2, "3|0|10", false, true, kTime),
              Mail(3, "", false, false, kTime + 5000, 2), Mail(4, "", false, false, kTime - 9000)});
    Frame();
    const auto rows = Rows();
    EXPECT_EQ(RowIds(rows), (std::vector<int>{2, 1, 4})) << "type 2 left out, newest first";
    ASSERT_EQ(rows.size(), 3u);
    // The parts are printed without leading zeros: 09:07:02 becomes 9:7:2.
    EXPECT_EQ(rows[0]->txtTime->text(), "2024/3/5 9:7:2");
    EXPECT_TRUE(rows[0]->newBg->activeSelf()) << "read, but its reward waits: the unread look";
    // The info block exists once and is moved under the read or the unread half, so its parent
    // tells which look is in use.
    EXPECT_EQ(rows[0]->tsInfo->parent(), rows[0]->tsUnRead.Get());
    EXPECT_FALSE(rows[1]->newBg->activeSelf()) << "read plain mail";
    EXPECT_EQ(rows[1]->tsInfo->parent(), rows[1]->tsRead.Get());
    EXPECT_TRUE(rows[2]->newBg->activeSelf()) << "unread";
}

TEST_F(MailTest, ReusedRowTakesTheNewMailsLook) {
    Mails(1, {Mail(1, "", false, false), Mail(2, "", false, true)});
    // One row is made by hand and bound twice, as happens when a scroller reuses it. Create has to
    // switch off what the former mail switched on, not just switch on what the new one needs.
    plat::GameObject* go = PanelLoader::Instantiate(EmailPanel::kCellPath, center);
    auto* row = go ? go->GetComponent<EmailCell>() : nullptr;
    ASSERT_TRUE(row);
    row->Create(model().cells[0]);
    EXPECT_TRUE(row->newBg->activeSelf());
    EXPECT_TRUE(row->tsUnRead->activeSelf());
    row->Create(model().cells[1]);
    EXPECT_FALSE(row->newBg->activeSelf());
    EXPECT_FALSE(row->tsUnRead->activeSelf());
    EXPECT_TRUE(row->tsRead->activeSelf());
    EXPECT_EQ(row->tsInfo->parent(), row->tsRead.Get());
    // Moving to another parent must not leave the block with an offset from its former place.
    EXPECT_EQ(row->tsInfo->localPosition().x, 0);
}

TEST_F(MailTest, ClaimAllAsksOnceAndClaimsEachWaitingMail) {
    auto* p = Open<EmailPanel>(PANEL_ID::EMAILPANEL);
    ASSERT_TRUE(p);
    // One reward is already claimed and the other mail has none, so nothing waits.
    Mails(1, {Mail(1, "3|0|1", true, true), Mail(2)});
    session().ClearRequests();
    Click(p->btnAllLingQu.Get());
    EXPECT_EQ(LastTip(), "没有可以领取的邮件");
    EXPECT_TRUE(ui->confirms.empty()) << "no dialog without a waiting reward";

    // Mails 1 and 2 are still in the model and must be passed over. Mail 4 has been read but its
    // reward still waits, so it is claimed too.
    Mails(1, {Mail(5, "3|0|1", false, false, kTime + 1), Mail(3, "1|0|9"), Mail(4, "3|0|2", false, true, kTime - 1)});
    Click(p->btnAllLingQu.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否要领取所有邮件？");
    // Calls the stored handler with its own parameter, as the dialog's Cancel button would.
    ui->confirms[0].cancel(ui->confirms[0].paramCancel);
    EXPECT_TRUE(Sent(29).empty()) << "Cancel sends nothing";

    Click(p->btnAllLingQu.Get());
    ui->PressOK();
    EXPECT_EQ(OpIds(Sent(29)), (std::vector<std::pair<int, int>>{{2, 5}, {2, 3}, {2, 4}})) << "the model's order";
}

TEST_F(MailTest, DeleteAllSendsOnlyFinishedMails) {
    auto* p = Open<EmailPanel>(PANEL_ID::EMAILPANEL);
    ASSERT_TRUE(p);
    // Mail 1 is plain and read, and 4 has its reward claimed although it is unread, so both may
    // go. Mail 2 is unread, 3 still holds a reward, and 5 is of the type that the mailbox does not
    // list.
    Mails(1, {Mail(1, "", false, true), Mail(2, "", false, false), Mail(3, "3|0|1", false, true), Mail(4, "3|0|1", true, false),
              Mail(5, "", false, true, kTime, 2)});
    session().ClearRequests();
    Click(p->btnDelete.Get());
    EXPECT_EQ(OpIds(Sent(29)), (std::vector<std::pair<int, int>>{{3, 1}, {3, 4}}));
    EXPECT_EQ(model().cells.size(), 5u) << "nothing changes before pd 1050";
}

class MailDetailTest : public MailTest {
protected:
    // Binds the panel to the model's own entry, not to a copy made here, so a later update of that
    // mail reaches the open detail. An id that the model does not hold leaves the panel without a
    // mail.
    EmailInfoPanel* OpenDetail(int id) {
        plat::GameObject* go = ui->Create(PANEL_ID::EMAILINFOPANEL);
        auto* detail = go ? go->GetComponent<EmailInfoPanel>() : nullptr;
        if (!detail) return nullptr;
        for (const auto& m : model().cells)
            if (m->id == id) detail->Create(m);
        Frame();
        Frame();
        return detail;
    }
    std::vector<plat::Vec3> IconPositions(EmailInfoPanel* d) {
        std::vector<plat::Vec3> out;
        for (const auto& c : d->rewardGroup->gameObject()->children()) out.push_back(c->localPosition());
        return out;
    }
};

TEST_F(MailDetailTest, OpensReadsShowsTextAndLaysRewardRows) {
    // Five rewards, separated by #, are one more than a row of icons holds.
    json five = Mail(7, "3|0|1#1|0|2#3|0|3#1|0|4#3|0|5");
    five["c"] = "[ff0000]x";
    Mails(1, json::array({five}));
    session().ClearRequests();
    EmailInfoPanel* d = OpenDetail(7);
    ASSERT_TRUE(d);
    EXPECT_EQ(OpIds(Sent(29)), (std::vector<std::pair<int, int>>{{1, 7}}));
    EXPECT_TRUE(model().GetEmail(7)->read) << "marked read as soon as it is drawn";
    EXPECT_EQ(d->txtTime->text(), "2024年3月5日9:7:2");
    EXPECT_EQ(d->txtContent->text(), "正文7") << "the text shows at once";
    EXPECT_FALSE(d->txtTitle->supportEncoding()) << "a title that players may write prints as typed";
    EXPECT_EQ(d->txtTitle->text(), "[ff0000]x");
    const auto at = IconPositions(d);
    ASSERT_EQ(at.size(), 5u);
    // Icons stand 100 apart, four to a row. The fourth is at 3 * 100 = 300 and the fifth starts
    // the next row at x 0, y -100; two rows of 100 make the height of 200.
    EXPECT_EQ(at[3].x, 300);
    EXPECT_EQ(at[3].y, 0);
    EXPECT_EQ(at[4].x, 0);
    EXPECT_EQ(at[4].y, -100);
    EXPECT_EQ(d->rewardGroup->height(), 200) << "one row height per started row";
    EXPECT_TRUE(d->btnGetReward->activeSelf());
    EXPECT_FALSE(d->btnDelete->activeSelf());

    session().ClearRequests();
    // The button is hidden in this state, so the handler is called directly. It has to check the
    // reward itself and not rely on the button being out of reach.
    d->BtnClick(d->btnDelete.Get());
    EXPECT_TRUE(Sent(29).empty()) << "an unclaimed reward cannot be deleted";

    // The same id comes again, now claimed and with two rewards. The detail redraws without
    // another Create, and one row of icons brings the height back to 100.
    Mails(1, json::array({Mail(7, "3|0|1#1|0|2", true, true)}));
    Frame();
    EXPECT_TRUE(d->lbYlq->activeSelf()) << "the open detail redraws its own record";
    EXPECT_EQ(d->rewardGroup->height(), 100);
}

TEST_F(MailDetailTest, ButtonsByRewardState) {
    struct Case {
        const char* what;
        json mail;
        const char* button;
        int operate; // 0: nothing sent, the detail stays
    };
    // The handler decides by the state of the mail and not just by the button. The claim button
    // turns into a delete, 3, once the reward is taken, and sends nothing when there was no
    // reward.
    const std::vector<Case> cases = {
        {"claim a waiting reward", Mail(1, "3|0|1"), "btnGetReward", 2},
        {"claim an already claimed one deletes", Mail(1, "3|0|1", true), "btnGetReward", 3},
        {"claim without a reward", Mail(1), "btnGetReward", 0},
        {"delete a plain mail", Mail(1), "btnDelete", 3},
        {"delete a claimed mail", Mail(1, "3|0|1", true), "btnDelete", 3},
    };
    for (const Case& c : cases) {
        // All cases use id 1, so this updates the one record and also resets the read mark that
        // the former round's opening had set.
        Mails(1, json::array({c.mail}));
        EmailInfoPanel* d = OpenDetail(1);
        ASSERT_TRUE(d) << c.what;
        session().ClearRequests();
        plat::GameObject* btn = std::string(c.button) == "btnDelete" ? d->btnDelete.Get() : d->btnGetReward.Get();
        d->BtnClick(btn);
        const auto sent = OpIds(Sent(29));
        if (c.operate == 0) {
            EXPECT_TRUE(sent.empty()) << c.what;
            EXPECT_TRUE(IsOpen(PANEL_ID::EMAILINFOPANEL)) << c.what;
            // Nothing was sent and the detail stayed open, so it is closed by hand to let the next
            // round open a fresh one.
            ui->Destroy(PANEL_ID::EMAILINFOPANEL);
        } else {
            EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{c.operate, 1}})) << c.what;
            EXPECT_EQ(ui->closed.back(), int(PANEL_ID::EMAILINFOPANEL)) << c.what;
        }
        AdvanceTime(1.0);
    }
}

} // namespace
