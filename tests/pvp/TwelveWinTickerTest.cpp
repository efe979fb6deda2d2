/*
 * Feeds role messages and time into the twelve-win ticker and checks each stage they pass through.
 * A received message fills a model in the data pool, an open entry screen rebuilds its scrolling
 * list from that, and a line or the detail panel draws a single role. Separate components poll the
 * server on the game clock. Server names come from a static list on LoginManager, which the
 * fixture swaps for its own and restores afterwards.
 */
#include "BattlefieldFixture.h"

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/BasePanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "pvp/battlefield/ticker/ZhanChang12WinModel.h"
#include "pvp/battlefield/ticker/ZhangChangTipComponent.h"
#include "pvp/battlefield/ticker/ZhanChangTipInfoPanel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

// The record owns heroes 7 and 8, but "g" places only 7, at the first of six positions; 0 marks an
// empty one. The gap between the two lists is what lets a test tell the line-up from the bench.
nlohmann::json Role(const std::string& name, int server) {
    return {{"a", 10001}, {"b", "r" + name}, {"c", name}, {"d", server}, {"e", 100}, {"f", 0},
            {"g", {7, 0, 0, 0, 0, 0}}, {"heros", {{{"a", 7}, {"b", false}}, {{"a", 8}, {"b", false}}}}, {"h", nlohmann::json::array()}};
}

class TwelveWinTickerTest : public BattlefieldTest {
protected:
    TwelveWinTickerTest() {
        // The pool is static and outlives the fixture, so the destructor has to put the saved one
        // back or later tests would see these two servers.
        saved_ = LoginManager::staticServerListPool;
        auto list = std::make_shared<StaticServerListPool>();
        // Only servers 1 and 2 exist, so a role from server 9 exercises the lookup's fallback.
        for (int id : {1, 2}) {
            StaticServerListVo& row = list->datapool.emplace_back();
            row.platId = game().serverType;
            row.serverId = id;
            row.serverName = "服" + std::to_string(id);
        }
        LoginManager::staticServerListPool = list;
    }
    ~TwelveWinTickerTest() override { LoginManager::staticServerListPool = saved_; }

    std::shared_ptr<StaticServerListPool> saved_;
};

TEST_F(TwelveWinTickerTest, ModelKeepsMessageOrderAndAnEmptyListEmptiesIt) {
    // The third entry is a bare number, not a record. It is skipped without losing its neighbours:
    // three entries leave two roles, in message order.
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ZHANCHANG_12Sheng}, {"roles", {Role("甲", 1), Role("乙", 9), 5}}});
    // Bound once and read again after the second message, so the check relies on the model
    // emptying this same vector in place.
    const auto& roles = game().dataPool->zhanChang12WinModel->roles;
    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles[0]->roleName, "甲");
    EXPECT_EQ(roles[1]->buzhen, (std::vector<int32_t>{7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(roles[1]->heros.size(), 2u);
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ZHANCHANG_12Sheng}, {"roles", nlohmann::json::array()}});
    EXPECT_TRUE(roles.empty());
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_KUANGYE_ZHANCHANG_12Sheng}, {"roles", {Role("丙", 2)}}});
    EXPECT_EQ(game().dataPool->kuangYeZhanChang12WinModel->roles.size(), 1u);
}

TEST_F(TwelveWinTickerTest, PollsPastEachIntervalAndNeverWithoutOne) {
    auto* ticker = runtime().Create("ticker")->AddComponent<ZhangChangTipComponent>();
    ticker->updateTime = 10;
    auto* idle = runtime().Create("idle")->AddComponent<KuangYeZhangChangTipComponent>();
    idle->updateTime = 0;
    const double start = runtime().clock().time;
    std::vector<int> polledAt;
    size_t seen = 0;
    for (int s = 1; s <= 35; ++s) {
        AdvanceTime(1.0);
        // A poll shows up as growth in the number of sent requests, sampled once per second;
        // adding 0.5 before the cast rounds to the nearest second.
        if (Sent(316).size() != seen) {
            seen = Sent(316).size();
            polledAt.push_back(int(runtime().clock().time - start + 0.5));
        }
    }
    // The first frame past 10 s of game time, then one per interval.
    ASSERT_EQ(polledAt.size(), 3u);
    EXPECT_NEAR(runtime().clock().time - start, 35, 0.01);
    EXPECT_LE(polledAt[1] - polledAt[0], 11);
    // A poll goes out on the first frame past the interval and is seen at whole-second steps, so a
    // 10 s interval reads as 10 or 11.
    EXPECT_GE(polledAt[1] - polledAt[0], 10);
    EXPECT_TRUE(Sent(323).empty());
}

TEST_F(TwelveWinTickerTest, EveryAnswerRebuildsTheEntryScreensTickerAtItsLastLine) {
    ASSERT_TRUE(Open<BasePanel>(PANEL_ID::ZhanChangPanel));
    auto* list = Find<EndlessScrollView>("UIRoot/Center/ZhanChangPanel/Window/groupTip/scrollView");
    ASSERT_TRUE(list);
    nlohmann::json five = nlohmann::json::array();
    for (const char* n : {"甲", "乙", "丙", "丁", "[ff0000]x"}) five.push_back(Role(n, 2));
    // The list is filled first so that the empty answer further down has five lines to remove.
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ZHANCHANG_12Sheng}, {"roles", five}});
    Frame();
    EXPECT_EQ(list->datas.size(), 5u);
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ZHANCHANG_12Sheng}, {"roles", nlohmann::json::array()}});
    Frame();
    EXPECT_TRUE(list->datas.empty());
}

// A name is player text and may look like a colour tag. The stored text breaks the bracket up as
// "[[~]", so the label prints the tag literally instead of applying it.
TEST_F(TwelveWinTickerTest, LinesEscapeNamesAndFallBackToTheFirstServer) {
    auto role = std::make_shared<ZhanChangBattleRoleVo>();
    role->Update(Role("[ff0000]x", 9));
    plat::GameObject* go = runtime().Create("bar");
    auto* bar = go->AddComponent<ZhanChangTipBar>();
    auto* label = runtime().Create("txtDesc", go)->AddComponent<plat::UILabel>();
    plat::GameObject* mark = runtime().Create("tsChaKan", go);
    bar->txtDesc = plat::Ref<plat::UILabel>(label);
    bar->tsChaKan = plat::Ref<plat::GameObject>(mark);
    bar->Create(std::any(role));
    EXPECT_EQ(label->text(), "[ff9626][[~]ff0000]x[-][ff9626](服1)[-][f3f3f3]获得了[-][00ffc0]12胜[-]");
    // The ten characters compared are all ASCII, so the cut cannot split a multi-byte character of
    // the server name.
    EXPECT_EQ(label->printedText().substr(0, 10), "[ff0000]x(");
    // The mark follows the printed width, without the markup, plus a gap of 5.
    EXPECT_FLOAT_EQ(mark->localPosition().x, label->printedSize().x + 5);
}

TEST_F(TwelveWinTickerTest, TipInfoPlacesTheLineUpByPositionAndTheRestOnTheBench) {
    auto role = std::make_shared<ZhanChangBattleRoleVo>();
    nlohmann::json msg = Role("甲", 2);
    msg["g"] = {10007, 0, 0, 0, 0, 0};
    msg["heros"] = {{{"a", 10007}, {"b", false}}, {{"a", 10008}, {"b", false}}};
    role->Update(msg);
    auto* info = Open<ZhanChangTipInfoPanel>(PANEL_ID::ZhanChangTipInfoPanel);
    ASSERT_TRUE(info);
    info->Create(role);
    const std::string win = "UIRoot/Center/ZhanChangTipInfoPanel/Window/";
    EXPECT_EQ(Text(win + "txtName"), "甲(服2)");
    ASSERT_TRUE(Active(win + "groupBuZhen/icon0"));
    // "g" holds template ids by position, so 10007 lands on icon0 and the five zeros hide icon1 to
    // icon5; 10008 is in no position and goes to the bench.
    EXPECT_EQ(info->buzhenList[0]->heroVo->templateId, 10007);
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(Active(win + "groupBuZhen/icon" + std::to_string(i))) << i;
    ASSERT_TRUE(Active(win + "groupPackage/icon0"));
    EXPECT_EQ(info->packageList[0]->heroVo->templateId, 10008);
    EXPECT_FALSE(Active(win + "groupPackage/icon1"));
    EXPECT_TRUE(Active(win + "groupBuff/objWuZhuFu"));
    // The groupBuff field is not the node called groupBuff in the path above: that one has
    // objWuZhuFu as a child, this one is empty.
    EXPECT_TRUE(info->groupBuff->children().empty());
}

} // namespace
