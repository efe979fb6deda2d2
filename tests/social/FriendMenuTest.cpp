/*
 * Works the menu that opens on a chat sender and checks its buttons by the tip shown, the request
 * sent and whether the menu stays open. Menu opens the panel and hands it a sender; Press calls
 * the click handler directly and then runs a frame, so that a closing menu is really gone. Senders
 * made with server id 0 count as being on the player's own server, others as foreign. The
 * blacklist takes two paths: foreign names are kept in localStorage, while the player's own server
 * is told by a request.
 */
#include "FriendFixture.h"

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hub/title/ChengHaoModel.h"
#include "social/chat/ChatBlackList.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatSubListPanel.h"
#include "social/chat/ChatVo.h"
#include "social/friend/FriendBattleBar.h"
#include "social/friend/FriendBattlePanel.h"
#include "social/friend/FriendModel.h"

namespace {

std::shared_ptr<ChatVo> Sender(const std::string& name, int serverId = 0) {
    auto vo = std::make_shared<ChatVo>();
    vo->roleName = name;
    // The role id is made from the name but differs from it, so a test can tell whether a request
    // carried "id-Cat" or "Cat".
    vo->roleId = "id-" + name;
    vo->serverId = serverId;
    return vo;
}

class FriendMenu : public FriendTest {
protected:
    ChatSubListPanel* Menu(const std::shared_ptr<ChatVo>& vo) {
        auto* menu = Open<ChatSubListPanel>(PANEL_ID::ChatSubListPanel);
        if (menu) menu->Create(vo, {0, 0, 0});
        return menu;
    }
    void Press(ChatSubListPanel* menu, const plat::Ref<plat::GameObject>& btn) {
        menu->BtnClick(btn.Get());
        Frame();
    }
};

TEST_F(FriendMenu, AnotherServersSenderCanOnlyBeBlacklisted) {
    ChatSubListPanel* menu = Menu(Sender("Amy", 3));
    ASSERT_TRUE(menu);
    for (const auto* btn : {&menu->btnChaKan, &menu->btnAdd, &menu->btnChat, &menu->btnJiaYuan, &menu->btnJingYan}) {
        // The five buttons must give the same tip, so the earlier ones are cleared; otherwise a
        // button that says nothing would pass on its predecessor's tip.
        ui->tips.clear();
        Press(menu, *btn);
        EXPECT_EQ(LastTip(), "该玩家不与你同服");
    }
    EXPECT_TRUE(Sent(11).empty());
    EXPECT_TRUE(Sent(285).empty());
    EXPECT_TRUE(IsOpen(PANEL_ID::ChatSubListPanel));
}

TEST_F(FriendMenu, BlacklistingTwoServersStoresBothAndSurvivesARestart) {
    ChatSubListPanel* menu = Menu(Sender("Amy", 3));
    ASSERT_TRUE(menu);
    Press(menu, menu->btnPingBi);
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms.back().text, "是否将Amy加入黑名单？");
    ui->PressOK();
    EXPECT_EQ(LastTip(), "添加成功");
    menu->Create(Sender("Bob", 5), {0, 0, 0});
    Press(menu, menu->btnPingBi);
    ui->PressOK();
    // An entry is the server id, a # and the name, closed by a bar. The text ends with a bar too,
    // and loading it must still give two entries and no empty third.
    EXPECT_EQ(localStorage::getItem(ChatBlackList::Key()), "3#Amy|5#Bob|");
    // Emptying the list in memory leaves storage as the only source from which Load can bring the
    // two names back.
    game().dataPool->uiData->blackList.clear();
    ChatBlackList::Load();
    const std::vector<std::string> expected{"3#Amy", "5#Bob"};
    EXPECT_EQ(game().dataPool->uiData->blackList, expected);
    EXPECT_TRUE(Sent(11).empty()) << "another server's blacklist stays on the device";
}

TEST_F(FriendMenu, OwnServerBlacklistGoesToTheServer) {
    ChatSubListPanel* menu = Menu(Sender("Cat"));
    ASSERT_TRUE(menu);
    Press(menu, menu->btnPingBi);
    ui->PressOK();
    Frame();
    // The same button takes the other path for a sender on server 0: one request with the role id
    // goes out, and the menu closes.
    const std::vector<std::pair<int, std::string>> expected{{9, "id-Cat"}};
    EXPECT_EQ(FriendRequests(), expected);
    EXPECT_FALSE(IsOpen(PANEL_ID::ChatSubListPanel));
}

TEST_F(FriendMenu, AddChecksTheFullListBeforeAnExistingFriend) {
    nlohmann::json roles = nlohmann::json::array();
    std::vector<nlohmann::json> list{Role("id-Amy", "Amy")};
    Receive(AddFriends(list));
    ChatSubListPanel* menu = Menu(Sender("Amy"));
    ASSERT_TRUE(menu);
    Press(menu, menu->btnAdd);
    EXPECT_EQ(LastTip(), "对方已经是你的好友");
    // Amy is a friend already and the list is now full with her alone, so both refusals apply. The
    // tip shows that the full list is tested first.
    friends().maxFriend = 1;
    Press(menu, menu->btnAdd);
    EXPECT_EQ(LastTip(), "好友人数已满");
    EXPECT_TRUE(Sent(11).empty());
    menu->Create(Sender("Bob"), {0, 0, 0});
    // The limit has to rise again before Bob is added, or he would be refused for the full list as
    // well.
    friends().maxFriend = 150;
    Press(menu, menu->btnAdd);
    const std::vector<std::pair<int, std::string>> expected{{2, "id-Bob"}};
    EXPECT_EQ(FriendRequests(), expected);
}

TEST_F(FriendMenu, ModeratorButtonsAndMute) {
    ChatSubListPanel* plain = Menu(Sender("Amy"));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->btnJingYan->activeSelf());
    EXPECT_FALSE(plain->btnJieJin->activeSelf());
    // The first menu is destroyed before gm changes, so the buttons checked next belong to a menu
    // opened with the new value.
    ui->Destroy(PANEL_ID::ChatSubListPanel);
    Frame();
    game().dataPool->roleVo.gm = 1;
    ChatSubListPanel* menu = Menu(Sender("Amy"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->btnJingYan->activeSelf());
    Press(menu, menu->btnJingYan);
    const auto mute = Sent(285);
    ASSERT_EQ(mute.size(), 1u);
    EXPECT_EQ(mute[0]["roleId"], "id-Amy");
    EXPECT_EQ(mute[0]["operate"], 1);
    EXPECT_EQ(LastTip(), "已将Amy禁言");
    EXPECT_FALSE(IsOpen(PANEL_ID::ChatSubListPanel));
}

TEST_F(FriendMenu, HomeDuringABattleIsRefusedFirst) {
    game().dataPool->inFuBenBattle = true;
    // Amy is on server 3, so the refusal for another server would apply too. The expected tip
    // shows that the battle is tested before it.
    ChatSubListPanel* menu = Menu(Sender("Amy", 3));
    ASSERT_TRUE(menu);
    Press(menu, menu->btnJiaYuan);
    EXPECT_EQ(LastTip(), "正在战斗中，不可进入家园");
}

TEST_F(FriendMenu, ViewOpensTheSparringPanelWithTheFoundRole) {
    ChatSubListPanel* menu = Menu(Sender("Amy"));
    ASSERT_TRUE(menu);
    Press(menu, menu->btnChaKan);
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ChatSubListPanel));
    ASSERT_TRUE(IsOpen(PANEL_ID::FriendBattlePanel));
    // The lookup carries the sender's name, not the role id "id-Amy", and the sparring panel is
    // already open before a reply has come.
    const std::vector<std::pair<int, std::string>> expected{{11, "Amy"}};
    EXPECT_EQ(FriendRequests(), expected);
    nlohmann::json role = Role("id-Amy", "Amy", true);
    // The inner double braces make each hero an object with one key; with single braces nlohmann
    // would read the pair as an array of two values.
    role["heros"] = {{{"templateId", 80000001}}, {{"templateId", 10001}}, {{"templateId", 10002}}};
    Receive(nlohmann::json{{"pd", FriendModel::kPdFind}, {"role", role}});
    Frame();
    auto* panel = ui->GetPanelById(PANEL_ID::FriendBattlePanel)->GetComponent<FriendBattlePanel>();
    ASSERT_TRUE(panel && panel->friendBattleBar);
    EXPECT_TRUE(panel->friendBattleBar->gameObject()->activeSelf());
}

} // namespace
