/*
 * Checks the data behind the ranking boards and two of their row types, the boss row and the blood
 * arena row. Rank responses go through Receive into the model returned by ranks(), and the rows
 * are then created from its entries. The boss part also covers the shortening of large numbers and
 * the daily hooks that hand the same board to the boss screens. In the arena part the clock
 * matters, since line-ups are shown by weekday.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/Opcodes.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankingBossBar.h"
#include "shop/ranking/RankingXueZhanBar.h"
#include "ui/panels/PanelLoader.h"

using RankingTest = ShopTest;

namespace {
// Unless a test passes its own `me`, the player is off the board with rank 0. The key itself has
// to be there, since a response without "meRank" is ignored.
nlohmann::json Board(int kind, nlohmann::json rows, nlohmann::json me = {{"rank", 0}, {"roleId", "me"}, {"templateId", 0}, {"roleName", "我"}}) {
    return {{"pd", Opcodes::RESPONSE_RANK}, {"rankType", kind}, {"meRank", me}, {"roleList", rows}};
}
// Id and name follow from the rank, so Row(1) is r1 and name1. Keys in `extra` are added or
// replace the defaults.
nlohmann::json Row(int rank, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json r = {{"rank", rank}, {"roleId", "r" + std::to_string(rank)}, {"templateId", 10001}, {"roleName", "name" + std::to_string(rank)}};
    for (auto it = extra.begin(); it != extra.end(); ++it) r[it.key()] = it.value();
    return r;
}
} // namespace

TEST_F(RankingTest, RowsReadOnlyTheirOwnKeys) {
    // Five elements go in and four rows come out. The rows carry different keys, which shows that
    // a missing one leaves its field at 0 or empty and takes nothing over from the row before.
    Receive(Board(5, {Row(1), Row(2, {{"beiDongSkills", {5, 6}}}), Row(3, {{"heros", {{{"templateId", 10002}}}}, {"duiwu1", nullptr}}),
                      Row(4, {{"bossTotalDamage", 3000000000LL}, {"bossNowDamage", 42}}), "not a row"}));
    ASSERT_EQ(ranks().ranks.size(), 4u) << "the element that is not an object is skipped";
    const RankVo& bare = *ranks().ranks[0];
    EXPECT_EQ(bare.level + bare.openLevel + bare.mainRoleZhanli + bare.jifen + bare.zhuanshen, 0);
    EXPECT_TRUE(bare.zhuDongSkills.empty() && bare.beiDongSkills.empty() && bare.heros.empty() && bare.duiwu3.empty());
    EXPECT_EQ(ranks().ranks[1]->beiDongSkills, (std::vector<int32_t>{5, 6}));
    EXPECT_TRUE(ranks().ranks[1]->zhuDongSkills.empty());
    ASSERT_EQ(ranks().ranks[2]->heros.size(), 1u);
    EXPECT_EQ(ranks().ranks[2]->heros[0]->templateId, 10002);
    EXPECT_TRUE(ranks().ranks[2]->duiwu1.empty()) << "a null list adds nothing";
    // Three billion does not fit into 32 bits, so the damage has to stay 64-bit all the way from
    // the JSON.
    EXPECT_EQ(ranks().ranks[3]->bossTotalDamage, 3000000000LL);
    EXPECT_EQ(ranks().ranks[3]->bossNowDamage, 42);
    EXPECT_EQ(ranks().rankType, 5);
}

TEST_F(RankingTest, EmptyBoardKeepsThePlayersRowAndABadOneChangesNothing) {
    Receive(Board(3, nlohmann::json::array(), Row(7)));
    EXPECT_TRUE(ranks().ranks.empty());
    ASSERT_TRUE(ranks().meRank);
    EXPECT_EQ(ranks().meRank->rank, 7);
    // Has a valid kind and a row but no "meRank". The kind must still be 3 afterwards, so the
    // response is checked before any of the board is overwritten.
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_RANK}, {"rankType", 4}, {"roleList", nlohmann::json::array({Row(1)})}});
    EXPECT_EQ(ranks().rankType, 3) << "no \"meRank\": the board stays";
    EXPECT_TRUE(ranks().ranks.empty());
}

TEST_F(RankingTest, ZipNumShortensWithWanAndYi) {
    // Numbers below 100000 stay as they are, negative ones included. Above that the rest is cut
    // and not rounded: 99999999 gives 9999万. From 100000000 on, 亿 comes first and 万 follows only
    // if at least one is left, so 100009999 gives 1亿 and 100010000 gives 1亿1万.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {-5, "-5"},        {99999, "99999"},      {100000, "10万"},      {99999999, "9999万"},
        {100000000, "1亿"}, {100009999, "1亿"}, {100010000, "1亿1万"}, {234567890, "2亿3456万"}, {200005000, "2亿"},
        {200010000, "2亿1万"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(RankingBossBar::ZipNum(n), text) << n;
}

TEST_F(RankingTest, BossRowsShowOnlyTheCurrentDamageOnEventBoards) {
    // The bool says whether the total is shown, which is the case on kind 5 and not on 6, 10 and
    // 11.
    const std::pair<int, bool> cases[] = {{5, true}, {6, false}, {10, false}, {11, false}};
    for (const auto& [kind, total] : cases) {
        Receive(Board(kind, nlohmann::json::array({Row(1, {{"bossTotalDamage", 234567890}, {"bossNowDamage", 100000}})})));
        plat::GameObject* go = PanelLoader::Instantiate("UI/RankingPanel/RankingBossBar", center);
        auto* bar = go->GetComponent<RankingBossBar>();
        bar->Create(ranks().ranks[0]);
        EXPECT_EQ(bar->nowDamage->gameObject()->activeSelf(), total) << kind;
        // This label holds bossTotalDamage despite its name, and allDamage holds bossNowDamage.
        // The text is set even on the kinds where the label is hidden.
        EXPECT_EQ(bar->nowDamage->text(), "2亿3456万");
        EXPECT_EQ(bar->allDamage->text(), "10万");
        EXPECT_EQ(bar->txtName->text(), "name1");
    }
}

TEST_F(RankingTest, BoardFeedsTheBossScreensRows) {
    Receive(Board(6, nlohmann::json::array({Row(1, {{"level", 30}, {"bossTotalDamage", 900}, {"bossNowDamage", 500}})}), Row(4)));
    const DailyRankAnswer a = DailyHooks::RankAnswer();
    EXPECT_EQ(a.rankId, 6);
    EXPECT_EQ(a.meRank, 4);
    ASSERT_EQ(a.ranks.size(), 1u);
    EXPECT_EQ(a.ranks[0].name, "name1");
    EXPECT_EQ(a.ranks[0].level, 30);
    // The boss screens get bossNowDamage, 500, and not the total of 900.
    EXPECT_EQ(a.ranks[0].damage, 500);
    // The arguments are the board and then the scope, sent as rankId and rankType in the same
    // request the ranking screen uses.
    DailyHooks::SendRank(6, 2);
    auto sent = Sent(20);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["rankId"], 6);
    EXPECT_EQ(sent[0]["rankType"], 2);
}

class XueZhanRowTest : public ShopTest {
protected:
    // Each call replaces the whole board with this one row, so back() is the row just sent. The
    // clock has to be set beforehand, because Create already decides whether the line-up may be
    // seen.
    RankingXueZhanBar* Bar(const nlohmann::json& row) {
        Receive(Board(8, nlohmann::json::array({row})));
        plat::GameObject* go = PanelLoader::Instantiate("UI/RankingPanel/RankingXueZhanBar", center);
        Frame();
        auto* bar = go->GetComponent<RankingXueZhanBar>();
        bar->Create(ranks().ranks.back());
        return bar;
    }
    // 0 stands for an icon without a hero, so whole line-ups can be compared as plain lists.
    static int Shown(const plat::Ref<HeroIcon>& icon) { return icon->simpleVo ? icon->simpleVo->templateId : 0; }
};

TEST_F(XueZhanRowTest, LineUpsShowFromThursdayInUtc8) {
    for (int id : {10001, 10002, 10004, 10005, 10006}) AddHero(id);
    // 2026-01-07 is a Wednesday: 23:59:59 UTC+8 is 15:59:59 UTC.
    constexpr int64_t wednesdayLate = 1767801599000;
    nlohmann::json heroes = nlohmann::json::array();
    for (int id : {10001, 10002, 80000001, 10004, 10005, 10006}) heroes.push_back({{"templateId", id}, {"star", 5}});
    // The last second of Wednesday in UTC+8, when the line-up must still be hidden behind the
    // question mark.
    Now(wednesdayLate);
    auto* bar = Bar(Row(2, {{"jifen", 1234}, {"heros", heroes}}));
    EXPECT_FALSE(bar->heroGroup->activeSelf());
    EXPECT_TRUE(bar->imgWenHao->activeSelf());
    EXPECT_EQ(bar->txtZhanLi->text(), "1234");
    Click(bar->imgWenHao.Get());
    EXPECT_EQ(LastTip(), "每周四至周日可看阵容");

    // One second later it is Thursday 00:00 in UTC+8 but still Wednesday 16:00 in UTC. A weekday
    // taken from UTC would keep the line-up hidden.
    Now(wednesdayLate + 1000);
    ranks().ranks.back()->heros[0]->star = 5;
    // The row does not have to be created again: Show reads the clock anew.
    bar->Show();
    EXPECT_TRUE(bar->heroGroup->activeSelf());
    std::vector<int> shown;
    for (const auto& icon : bar->heroIcons) shown.push_back(Shown(icon));
    // The main role stands third in the data. The heroes after it close the gap, and five remain
    // for the five icons.
    EXPECT_EQ(shown, (std::vector<int>{10001, 10002, 10004, 10005, 10006})) << "the main role is left out";
    EXPECT_EQ(bar->heroIcons[0]->simpleVo->star, 0) << "ranking icons show no stars";
    EXPECT_EQ(ranks().ranks.back()->heros[0]->star, 5) << "the board keeps its records";
}

TEST_F(XueZhanRowTest, OnePopupOpenInAList) {
    auto* first = Bar(Row(1));
    auto* second = Bar(Row(2));
    Click(first->gameObject());
    EXPECT_TRUE(first->btnInfo->activeSelf());
    Click(second->gameObject());
    EXPECT_TRUE(second->btnInfo->activeSelf());
    // Two rows know nothing of each other in this test, yet only one popup may stay open, so
    // opening one has to close the other.
    EXPECT_FALSE(first->btnInfo->activeSelf()) << "opening the second closes the first";
    // A click on the popup itself closes it as well, not just one on the row.
    Click(second->btnInfo.Get());
    EXPECT_FALSE(second->btnInfo->activeSelf());
}

TEST_F(XueZhanRowTest, PopupIconsShowTheirHeroesOnceOpened) {
    AddHero(10001);
    // Any day from Thursday to Sunday would do. Before that the line-up is not shown.
    Now(1767801599000 + 1000); // Thursday 00:00 UTC+8
    auto* bar = Bar(Row(1, {{"heros", {{{"templateId", 10001}}}}}));
    Click(bar->gameObject());
    ASSERT_TRUE(bar->btnInfo->activeSelf());
    HeroIcon* first = bar->heroIcons[0].Get();
    ASSERT_TRUE(first->icon);
    // activeInHierarchy also needs every parent to be active, so this fails if the icon is
    // switched on inside something still hidden.
    EXPECT_TRUE(first->icon->gameObject()->activeInHierarchy()) << "icons made on the popup's first showing are drawn again";
    EXPECT_FALSE(bar->heroIcons[1]->simpleVo) << "an empty slot shows no hero";
}
