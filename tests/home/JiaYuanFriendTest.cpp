/*
 * Checks how the friend screen of the home feature turns a search, a friend row or a random pick
 * into a visit. Each of these sends a request 290 with the target's name in cwName, and the
 * visited home opens only when that player's home message arrives. A failure result in between
 * ends the wait. The tests read requests with Sent and play the server with Receive.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "home/panels/JiaYuanFriendBar.h"
#include "home/panels/JiaYuanFriendPanel.h"
#include "home/panels/JiaYuanVisit.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/UIInput.h"
#include "social/friend/FriendModel.h"
#include "ui/lists/EndlessScrollView.h"

class JiaYuanFriendTest : public HomeTest {
protected:
    JiaYuanFriendPanel* OpenFriends() { return Open<JiaYuanFriendPanel>(PANEL_ID::JiaYuanFriendPanel); }
};

TEST_F(JiaYuanFriendTest, NothingIsSentWithoutFriendsOrForTheOwnOrAnEmptyName) {
    JiaYuanFriendPanel* p = OpenFriends();
    ASSERT_NE(p, nullptr);
    // With no friends listed the random visit has nobody to pick. The first search runs with the
    // name box still empty, the second with the player's own name from the fixture.
    EXPECT_TRUE(p->scroller.Get()->datas.empty());
    Click(p->btnVisit.Get());
    Click(p->btnSearch.Get());
    p->inputName.Get()->SetValue("我");
    Click(p->btnSearch.Get());
    EXPECT_TRUE(Sent(290).empty());
    Click(p->btnBlock.Get());
    EXPECT_TRUE(ui->Asked(int(PANEL_ID::JiaYuanStreetPanel)));
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanFriendPanel));
}

TEST_F(JiaYuanFriendTest, AFailedSearchEndsTheWait) {
    Receive(Home());
    JiaYuanFriendPanel* p = OpenFriends();
    p->inputName.Get()->SetValue("无名");
    Click(p->btnSearch.Get());
    EXPECT_EQ(Sent(290).at(0)["cwName"], "无名");
    // The failure has to clear the pending visit: neither the player's own home nor the
    // neighbour's, arriving later, may open the visit screen.
    Receive(Result(26, 4));
    Receive(Home({{"y", 2}}));
    Receive(Other());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPanel1));
}

TEST_F(JiaYuanFriendTest, FriendRowsAndTheRandomVisitFollowTheFriendListAsItStands) {
    // The friends tab would put the one with more rebirths first; this screen keeps the list's
    // own order and does not reorder the model.
    auto& friends = game().dataPool->friendModel = MakeOwnedService<FriendModel>();
    // Fills two lists: roles holds the records and friends the ids in display order. The rebirth
    // counts 0, 2, 1 would give another order if the screen sorted by them.
    auto befriend = [&](const std::string& id, const std::string& name, int32_t level, int32_t zhuanshen) {
        auto vo = std::make_shared<FriendVo>();
        vo->roleId = id;
        vo->name = name;
        vo->level = level;
        vo->zhuanshen = zhuanshen;
        friends->roles.push_back(vo);
        friends->friends.push_back(id);
    };
    befriend("r3", "路人", 12, 0);
    befriend("r2", "邻居", 30, 2);
    befriend("r1", "旧友", 20, 1);
    friends->friends.push_back("gone"); // an id the server sent no record for
    const std::vector<std::string> order = friends->friends;
    JiaYuanFriendPanel* p = OpenFriends();
    Frame();
    std::vector<std::string> rows;
    // An entry that is null or holds another type is passed over, because any_cast on a pointer
    // gives null instead of throwing. The id without a record gets no row.
    for (const auto& vo : p->scroller.Get()->datas)
        if (const auto* data = vo ? std::any_cast<JiaYuanFriendBar::Data>(&vo->data) : nullptr)
            rows.push_back(data->friendVo.name);
    EXPECT_EQ(rows, (std::vector<std::string>{"路人", "邻居", "旧友"}));
    EXPECT_EQ(friends->friends, order);

    auto* row = dynamic_cast<JiaYuanFriendBar*>(p->scroller.Get()->GetBar(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row, "txtName"), "邻居");
    EXPECT_EQ(Text(row, "txtLevel"), "Lv.30");
    // A click on the row itself sends nothing; only its visit button does.
    Click(row->gameObject());
    EXPECT_TRUE(Sent(290).empty());
    Click(row->btnBaiFang.Get());
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["cwName"], "邻居");

    // The draw is an index of the whole list, the id without a record included.
    const char* byIndex[] = {"路人", "邻居", "旧友", nullptr};
    size_t sent = 1;
    bool missed = false, visited = false;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // The first seeding finds out which index will be drawn, the second rewinds the shared
        // generator so that the click draws the same one. This holds only while the panel's first
        // draw is also Below(4), the length of the whole id list.
        plat::Random::Shared().Seed(seed);
        const int32_t pick = plat::Random::Shared().Below(4);
        plat::Random::Shared().Seed(seed);
        Click(p->btnVisit.Get());
        SCOPED_TRACE(pick);
        if (!byIndex[pick]) {
            EXPECT_EQ(Sent(290).size(), sent) << "no visit without a record";
            EXPECT_TRUE(log.Contains("no record"));
            missed = true;
            continue;
        }
        visited = true;
        // Starts from the one request of the row's button and goes up only for a real visit, so a
        // pick without a record is held against the old count.
        ASSERT_EQ(Sent(290).size(), ++sent);
        EXPECT_EQ(Sent(290).back()["cwName"], byIndex[pick]);
    }
    EXPECT_TRUE(missed && visited) << "the seeds reach both kinds of entry";
    EXPECT_EQ(friends->friends, order);
    Receive(Other());
    Frame();
    // The visited home opens over the friend screen, which stays open.
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanPanel1));
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanFriendPanel));
}
