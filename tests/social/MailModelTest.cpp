/*
 * Checks how the mail model takes in pd 1050: operate 1 adds or updates, 2 removes, 3 and 4 raise
 * and lower the tip. Messages go in through the fixture, and the tests then compare the ids, the
 * flag and the value that the hub reads. Records are updated in place, which lets an open view
 * keep pointing at one.
 */
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "hub/HubReads.h"
#include "social/mail/EmailModel.h"

namespace {

using json = nlohmann::json;

// Gives the ids in the order the model stores them, which is the order of arrival and not that of
// the drawn list.
std::vector<int> Ids(const EmailModel& m) {
    std::vector<int> ids;
    for (const auto& c : m.cells) ids.push_back(c->id);
    return ids;
}

TEST_F(MailTest, Pd1050UpsertsInPlaceRemovesAndFlags) {
    Mails(1, {Mail(1), Mail(2), Mail(3)});
    // Kept as a raw pointer across all the messages below. That works because mail 2 is never
    // removed, and updates must not replace its object.
    EmailVo* second = model().GetEmail(2);
    ASSERT_TRUE(second);

    struct Case {
        const char* what;
        json msg;
        std::vector<int> ids;
        bool tip;
    };
    // The cases run in order on one model, so each expected list is the state after all messages
    // so far. Mail 9, added by the second case, stays to the end, and removing 1 turns 1, 2, 3, 9
    // into 2, 3, 9. Moving or dropping a case changes what the later ones must expect.
    const std::vector<Case> cases = {
        {"op 1 known id: changed in place", {{"operate", 1}, {"emails", json::array({Mail(2, "", false, true, kTime, 1, "新标题")})}}, {1, 2, 3}, false},
        {"op 1 new id: appended", {{"operate", 1}, {"emails", json::array({Mail(9)})}}, {1, 2, 3, 9}, false},
        {"op 2 unknown id: nothing", {{"operate", 2}, {"emails", {{{"a", 77}}}}}, {1, 2, 3, 9}, false},
        {"op 2 known id", {{"operate", 2}, {"emails", {{{"a", 1}}}}}, {2, 3, 9}, false},
        {"op 3 raises the tip", {{"operate", 3}, {"emails", json::array()}}, {2, 3, 9}, true},
        {"op 4 lowers it", {{"operate", 4}, {"emails", json::array()}}, {2, 3, 9}, false},
        {"a bad element is skipped, the rest apply", {{"operate", 1}, {"emails", {{{"a", "x"}}, Mail(4)}}}, {2, 3, 9, 4}, false},
    };
    for (const Case& c : cases) {
        json msg = c.msg;
        msg["pd"] = 1050;
        Receive(msg);
        EXPECT_EQ(Ids(model()), c.ids) << c.what;
        EXPECT_EQ(model().tip, c.tip) << c.what;
        ASSERT_TRUE(HubReads::Get().emailTip) << c.what;
        EXPECT_EQ(*HubReads::Get().emailTip, c.tip) << c.what << ": the red dot reads the flag";
    }
    EXPECT_EQ(model().GetEmail(2), second) << "the record an open detail holds is the one refreshed";
    EXPECT_EQ(second->title, "新标题");
    EXPECT_TRUE(second->read);
    EXPECT_TRUE(log.Contains("pd 1050: a mail is skipped")) << "the bad element is logged";

    // A re-added id after removal is new again and findable.
    Mails(1, json::array({Mail(1)}));
    EXPECT_EQ(Ids(model()).back(), 1);
    EXPECT_TRUE(model().GetEmail(1));
}

TEST_F(MailTest, SenderTypesAndUnreadableMessages) {
    // A type 2 mail with an empty sender is given 系统 as its sender name.
    json noSender = Mail(5, "", false, false, kTime, 2);
    noSender["h"] = "";
    Mails(1, {Mail(4), noSender});
    EXPECT_EQ(model().GetEmail(5)->sendName, "系统");
    const auto typeOne = model().GetEmails(1);
    ASSERT_EQ(typeOne.size(), 1u);
    EXPECT_EQ(typeOne[0]->id, 4);
    EXPECT_EQ(model().cells.size(), 2u) << "other types stay in the mailbox";

    // The first message has no operate and the second has an object where the array belongs. Both
    // are dropped whole, unlike a list with one bad element, whose other mails still apply.
    Receive(R"({"pd":1050,"emails":[]})");
    Receive(R"({"pd":1050,"operate":1,"emails":{"a":1}})");
    EXPECT_EQ(model().cells.size(), 2u);
    EXPECT_TRUE(log.Contains("pd 1050 skipped"));
}

} // namespace
