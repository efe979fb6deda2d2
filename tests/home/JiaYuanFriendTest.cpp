#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "home/panels/JiaYuanFriendBar.h"
#include "home/panels/JiaYuanFriendPanel.h"
#include "home/panels/JiaYuanVisit.h"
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
    Receive(Result(26, 4));
    Receive(Home({{"y", 2}}));
    Receive(Other());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPanel1));
}

TEST_F(JiaYuanFriendTest, FriendRowsVisitFromTheirButtonOnly) {
    // Two friends, the one with more rebirths first.
    auto& friends = game().dataPool->friendModel = MakeOwnedService<FriendModel>();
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
    JiaYuanFriendPanel* p = OpenFriends();
    Frame();
    auto* row = dynamic_cast<JiaYuanFriendBar*>(p->scroller.Get()->GetBar(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row, "txtName"), "邻居");
    EXPECT_EQ(Text(row, "txtLevel"), "Lv.30");
    Click(row->gameObject());
    EXPECT_TRUE(Sent(290).empty());
    Click(row->btnBaiFang.Get());
    EXPECT_EQ(Sent(290).at(0)["cwName"], "邻居");
    Click(p->btnVisit.Get());
    ASSERT_EQ(Sent(290).size(), 2u);
    const std::string name = Sent(290)[1]["cwName"];
    EXPECT_TRUE(name == "邻居" || name == "路人") << name;
    Receive(Other());
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanPanel1));
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanFriendPanel));
}
