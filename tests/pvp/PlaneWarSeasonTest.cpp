/*
 * Covers the season screens: the hall of fame, the title list with its level-up popup, and the
 * rankings for all servers and for the player's own. Each test fills the static tables or the
 * model first, opens a panel, and then plays the server by passing in answers and counting the
 * requests. The ranking boards share one message and one shared model, so a panel has to tell its
 * own answer from another's. The record of title levels already shown lies in localStorage and
 * carries over from one opening to the next.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlaneWarFinalsFixture.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "core/localStorage.h"
#include "hero/view/HeroIcon.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/season/WeiMianZhanBenFuRankPanel.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoBar.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoPanel.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoUpgradePanel.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangHeroBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangHistoryBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangPanel.h"
#include "pvp/planewar/season/WeiMianZhanRankRewardPanel.h"
#include "pvp/planewar/season/WeiMianZhanRankingBar.h"
#include "pvp/planewar/season/WeiMianZhanRankingPanel.h"
#include "hero/model/SimpleHeroVo.h"
#include "shop/ranking/RankModel.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "startup/config/StaticWeiMianZhanRankRewardPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/SelectGroup.h"

using nlohmann::json;

namespace {
// A null object counts as hidden, so a check for hidden also passes when the object is not there,
// while a check for shown needs it to exist.
bool Shown(const plat::GameObject* go) { return go && go->activeSelf(); }

// Sets up the ranking and title services and offers builders for table rows, badge prefabs and
// ranking answers. The builders create their table on first use, so a test that adds no rows runs
// without it.
class PlaneWarSeasonTest : public PlaneWarFinalsTest {
protected:
    PlaneWarSeasonTest() {
        game().dataPool->rankModel = MakeOwnedService<RankModel>();
        // the shop's route: every board lands in the shared ranking model first
        game().dataPool->SetRoute(Opcodes::RESPONSE_RANK, [](DataPool& p, const json& msg) { p.rankModel->Update(msg); });
        game().dataPool->chenghaoModel = MakeOwnedService<ChengHaoModel>();
        // Prefabs name their components as text, as the one built in Badge does, so these types
        // have to be registered before such a prefab is loaded.
        plat::ComponentRegistry::Global().Register<TitleLevelUpComponent>();
        plat::ComponentRegistry::Global().Register<BoxInfoPanel>();
    }
    // Sets the current season through an ordinary state message, so the model takes it in the way
    // it would in play.
    void Season(int index) { Receive(Data(21, true, {{"index", index}})); }
    // The 307 requests as (operate, index) since the last clear.
    std::vector<std::pair<int, int>> Asked() const {
        std::vector<std::pair<int, int>> out;
        for (const json& r : Sent(307)) out.emplace_back(r["operate"].get<int>(), r["index"].get<int>());
        return out;
    }
    // Gives the visible rows of one type. A list can mix row types, as the hall of fame does with
    // entries and expanded teams, and may hold bars that are not shown; the cast drops the other
    // types and the activity test the hidden bars. The pointers describe the list at this moment,
    // so call it again after anything that redraws the rows.
    template <class Bar>
    static std::vector<Bar*> BarsOf(EndlessScrollView* list) {
        std::vector<Bar*> out;
        for (const auto& ref : list->bars)
            if (auto* b = dynamic_cast<Bar*>(ref.Get()); b && b->gameObject()->activeInHierarchy()) out.push_back(b);
        return out;
    }
    StaticTitleVo& Title(int32_t id, int32_t group, int32_t fuwuqi = 0) {
        if (!tables.staticTitlePool) tables.staticTitlePool = std::make_unique<StaticTitlePool>();
        // The icon and description are built from the id, so a badge found on screen can be traced
        // to its title: 200001 gets "own200001".
        StaticTitleVo& t = tables.staticTitlePool->datapool.emplace_back();
        t.id = id, t.groupId = group, t.fuwuqi = fuwuqi, t.icon = "own" + std::to_string(id), t.desc = "d" + std::to_string(id);
        return t;
    }
    void LevelRow(int32_t id, int32_t level, const std::string& icon) {
        if (!tables.staticWeiMianTitlePool) tables.staticWeiMianTitlePool = std::make_unique<StaticWeiMianTitlePool>();
        StaticWeiMianTitleVo& r = tables.staticWeiMianTitlePool->datapool.emplace_back();
        r.titleId = id, r.level = level, r.icon = icon;
    }
    void Badge(const std::string& picture) {
        // Registers a small prefab under the badge folder. Its root carries the picture's name and
        // its label is wired to txtLevel, which are the two things BadgeIn reads back.
        files[std::string(WeiMianZhanChengHaoPanel::kBadgeFolder) + picture] =
            R"({ "format": 1, "root": { "name": ")" + picture + R"(", "components": [
            { "type": "UIWidget", "width": 180, "height": 60 },
            { "type": "TitleLevelUpComponent", "container": ".:UIWidget", "txtLevel": "lv:UILabel" } ],
            "children": [ { "name": "lv", "components": [ { "type": "UILabel", "width": 40, "height": 20 } ] } ] } })";
    }
    ChengHaoModel& titles() { return *game().dataPool->chenghaoModel; }
    static std::pair<std::string, std::string> BadgeIn(const plat::Ref<plat::GameObject>& holder) {
        plat::GameObject* h = holder.Get();
        if (!h || h->childCount() == 0) return {"<none>", ""};
        plat::GameObject* b = h->GetChild(0);
        auto* c = b->GetComponent<TitleLevelUpComponent>();
        return {b->name(), c && c->txtLevel ? c->txtLevel->text() : ""};
    }
    // The answer carries no rankId, so two boards for different screens look alike; the ranking
    // tests use this to send a board nobody asked for.
    static json Board(const std::vector<json>& rows, const json& me) {
        return {{"pd", Opcodes::RESPONSE_RANK}, {"rankType", 1}, {"roleList", rows}, {"meRank", me}};
    }
    static json Row(int rank, const std::string& name, int jifen) {
        return {{"rank", rank}, {"roleId", "id" + name}, {"templateId", 1}, {"roleName", name}, {"level", 60}, {"jifen", jifen}};
    }
};
} // namespace

// Opening asks for the list of seasons (3, 0) and for the last finished season, so season 5 asks
// for (1, 4). In seasons 0 and 1 there is no finished season and nothing is asked. Paging reaches
// from season 1 up to the current one and sends no request beyond either end.
TEST_F(PlaneWarSeasonTest, TheHallOfFameAsksForThePastSeasonAndPagesWithinTheSeasons) {
    struct Case {
        int season;
        std::vector<std::pair<int, int>> opening, next;
    } cases[] = {
        {0, {}, {}},
        {1, {}, {{1, 1}}},
        {5, {{3, 0}, {1, 4}}, {{1, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        Season(c.season);
        session().ClearRequests();
        auto* hall = Open<WeiMianZhanMingRenTangPanel>(PANEL_ID::WeiMianZhanMingRenTangPanel);
        ASSERT_TRUE(hall);
        EXPECT_EQ(Asked(), c.opening);
        session().ClearRequests();
        if (c.season < 2) {
            Click(hall->btnBefore.Get());
            EXPECT_TRUE(Asked().empty()) << "nothing before season 1";
        }
        Click(hall->btnNext.Get());
        EXPECT_EQ(Asked(), c.next);
        // The answer makes the current season the one on show, which puts the panel at its upper
        // limit for the next click.
        Receive(Record(c.season, {32}));
        session().ClearRequests();
        Click(hall->btnNext.Get());
        EXPECT_TRUE(Asked().empty()) << "nothing past the current season";
        ui->Destroy(PANEL_ID::WeiMianZhanMingRenTangPanel);
        Frame();
    }
    auto* hall = Open<WeiMianZhanMingRenTangPanel>(PANEL_ID::WeiMianZhanMingRenTangPanel);
    ASSERT_TRUE(hall);
    // Set directly to start one step above the lower limit; the loop has left the current season
    // at 5.
    hall->nowMingRenTangJie = 2;
    session().ClearRequests();
    Click(hall->btnBefore.Get());
    EXPECT_EQ(Asked(), (std::vector<std::pair<int, int>>{{1, 1}}));
    Receive(Record(1, {32}));
    session().ClearRequests();
    Click(hall->btnBefore.Get());
    EXPECT_TRUE(Asked().empty());

    Click(hall->btnOpenSel.Get());
    std::vector<int32_t> offered;
    for (const auto& vo : hall->scrollViewHistory->datas)
        offered.push_back(std::any_cast<WeiMianZhanMingRenTangHistoryBar::Args>(vo->data).ind);
    // With season 5 running, the chooser offers just the finished seasons.
    EXPECT_EQ(offered, (std::vector<int32_t>{1, 2, 3, 4}));
    // The title line takes its number from the record, but its month comes from this separate list
    // of season times: 20 February 2024 becomes "2024年2月".
    Receive(json{{"pd", WeiMianZhanModel::kPdIndexTime}, {"logs", {{{"a", 4}, {"b", Beijing(2024, 2, 20)}}}}});
    Receive(Record(4, {32}));
    EXPECT_EQ(hall->txtTitle->text(), "第4次位面战");
    EXPECT_EQ(hall->txtTime->text(), "2024年2月");
    Receive(Record(0, {}));
    EXPECT_EQ(hall->txtTitle->text(), "尚未开始");
}

// Expanding an entry puts a team row into the same list and closes the entry opened before.
// Opening 32 and then 31 therefore leaves one team row and nowSelect at 31.
TEST_F(PlaneWarSeasonTest, OneHallOfFameEntryExpandsAtATimeAndTheTabSwitchesThePlane) {
    Season(5);
    auto* hall = Open<WeiMianZhanMingRenTangPanel>(PANEL_ID::WeiMianZhanMingRenTangPanel);
    ASSERT_TRUE(hall);
    Receive(Record(4, {32, 31, 30}));
    Frame();
    auto rows = BarsOf<WeiMianZhanMingRenTangBar>(hall->scrollView.Get());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->txtName->text(), "天32");
    Click(rows[0]->btnZhanKai.Get());
    // The rows are fetched again because the first click redrew the list. Index 1 is still the
    // entry of rank 31, since BarsOf leaves out the team row in between.
    Click(BarsOf<WeiMianZhanMingRenTangBar>(hall->scrollView.Get())[1]->btnZhanKai.Get());
    EXPECT_EQ(hall->nowSelect, 31);
    auto heroes = BarsOf<WeiMianZhanMingRenTangHeroBar>(hall->scrollView.Get());
    ASSERT_EQ(heroes.size(), 1u) << "one entry expanded";
    HeroIcon* first = heroes[0]->duiwu1[0].Get();
    ASSERT_TRUE(first && first->simpleVo);
    EXPECT_EQ(first->simpleVo->star, 4) << "stars from g..i";
    EXPECT_EQ(first->simpleVo->pinjie, 2) << "grades from j..l";
    EXPECT_EQ(first->simpleVo->level, 150);
    EXPECT_FALSE(Shown(heroes[0]->duiwu1[1]->gameObject())) << "an empty slot";

    // The second tab shows the other plane: the open entry is closed, nowSelect returns to 0, and
    // the first name changes from "天32" to "费32".
    hall->selectGroup->BtnClick(hall->selectGroup->selects[1]->gameObject());
    Frame();
    EXPECT_EQ(hall->nowSelect, 0);
    EXPECT_TRUE(BarsOf<WeiMianZhanMingRenTangHeroBar>(hall->scrollView.Get()).empty());
    EXPECT_EQ(BarsOf<WeiMianZhanMingRenTangBar>(hall->scrollView.Get())[0]->txtName->text(), "费32");
}

// Owned titles come first, the latest received on top, followed by the fixed titles not yet owned,
// here 200001 and 200008. The owned 100001 belongs to another group and is left out, and so is
// 200004, which is neither owned nor fixed. 200005 is bound to plane 2 by its fuwuqi and appears
// there alone; a fuwuqi of 0 fits either plane.
TEST_F(PlaneWarSeasonTest, TheTitleListShowsOwnedTitlesLastReceivedFirstAndTheFixedOnes) {
    Title(200001, 9);
    Title(200004, 11);
    Title(200008, 12);
    Title(200002, 9);
    Title(200003, 10);
    Title(200005, 13, 2);
    Title(100001, 1);
    titles().chIds = {100001, 200002, 200003, 200005};
    struct Case {
        int plane;
        std::vector<int32_t> listed;
    } cases[] = {
        {1, {200003, 200002, 200001, 200008}},
        {2, {200005, 200003, 200002, 200001, 200008}},
    };
    for (const Case& c : cases) {
        Receive(Data(21, true, {{"k", c.plane}}));
        std::vector<int32_t> ids;
        for (const StaticTitleVo* t : WeiMianZhanChengHaoPanel::ListTitles()) ids.push_back(t->id);
        EXPECT_EQ(ids, c.listed) << "plane " << c.plane;
    }
    // The loop ended on plane 2, so the rows are 200005, 200003, 200002, 200001, 200008, and the
    // worn title sits at index 2.
    titles().nowUseId = 200002;
    static plat::NullAudioBackend sounds; // outlives the scene's sound sources
    // The static backend keeps its records when the test is repeated in one process, and the play
    // count below needs an empty start.
    sounds.ClearRecords();
    plat::AudioBackend::Install(&sounds);
    plat::GameObject* audio = runtime().Create("Audio");
    AudioManager* manager = audio->AddComponent<AudioManager>();
    manager->yinxiaoSource = {runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>()};
    // A silent clip under the expected name is enough, since the backend records the clip that was
    // played and the test compares names.
    manager->clips.push_back(plat::AudioClip::Silent("36_TitleWear", 1.0f));
    auto* panel = Open<WeiMianZhanChengHaoPanel>(PANEL_ID::WeiMianZhanChengHaoPanel);
    ASSERT_TRUE(panel);
    const auto rows = BarsOf<WeiMianZhanChengHaoBar>(panel->scrollView.Get());
    ASSERT_GE(rows.size(), 4u);
    auto* worn = rows[2];
    EXPECT_TRUE(Shown(worn->btnXieXia.Get()));
    EXPECT_FALSE(Shown(worn->btnPeiDai.Get()));
    auto* unowned = rows[4];
    EXPECT_EQ(unowned->staticTitleVo->id, 200008);
    EXPECT_TRUE(Shown(unowned->btnWeiHuoDe.Get()));
    EXPECT_FALSE(Shown(unowned->btnPeiDai.Get()) || Shown(unowned->btnXieXia.Get()));

    session().ClearRequests();
    // Putting on row 1 sends its title id and taking off the worn title sends 0. The two presses
    // make one sound between them.
    Click(rows[1]->btnPeiDai.Get());
    Click(worn->btnXieXia.Get());
    const auto sent = Sent(255);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["id"], rows[1]->staticTitleVo->id);
    EXPECT_EQ(sent[1]["id"], 0);
    EXPECT_EQ(sounds.Plays().size(), 1u);
    if (!sounds.Plays().empty()) { EXPECT_EQ(sounds.Plays()[0].clip, "36_TitleWear"); }
    EXPECT_FALSE(Shown(worn->btnPeiDai.Get())) << "rows change only with the server's answer";
}

// A title changes its look at levels 1, 3 and 5, and the popup appears when a level reaches a row
// not yet shown. The record keeps the row's level, not the title's: at level 2 the row is still
// that of 1, so the record stays at 1 and nothing pops up. Level 3 shows wm_1 with "2" beside wm_3
// with "3". At level 1 there is no lower row, so the title's own icon is the earlier look.
TEST_F(PlaneWarSeasonTest, ATitlePopsUpOnceEachTimeItsLevelReachesANewRow) {
    Title(200001, 9);
    for (int l : {1, 3, 5}) {
        LevelRow(200001, l, "wm_" + std::to_string(l));
        Badge("wm_" + std::to_string(l));
    }
    Badge("own200001");
    titles().chIds = {200001};
    struct Case {
        int level;
        bool pops;
        std::pair<std::string, std::string> last, now;
        const char* record;
    } cases[] = {
        {1, true, {"own200001", "1"}, {"wm_1", "1"}, R"({"id200001":1})"},
        {2, false, {}, {}, R"({"id200001":1})"},
        {3, true, {"wm_1", "2"}, {"wm_3", "3"}, R"({"id200001":3})"},
    };
    // The order of the cases matters, because each opening reads the record that the one before it
    // left in localStorage.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        titles().chWMZ_TianXuan = c.level; // the counter of title 200001
        auto* panel = Open<WeiMianZhanChengHaoPanel>(PANEL_ID::WeiMianZhanChengHaoPanel);
        ASSERT_TRUE(panel);
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::WeiMianZhanChengHaoUpgradePanel);
        ASSERT_EQ(go != nullptr, c.pops);
        if (go) {
            auto* popup = go->GetComponent<WeiMianZhanChengHaoUpgradePanel>();
            EXPECT_EQ(BadgeIn(popup->tsChengHaoLast), c.last);
            EXPECT_EQ(BadgeIn(popup->tsChengHaoNow), c.now);
            ui->Destroy(PANEL_ID::WeiMianZhanChengHaoUpgradePanel);
        }
        EXPECT_EQ(localStorage::getItem(WeiMianZhanChengHaoPanel::RecordKey()), c.record);
        ui->Destroy(PANEL_ID::WeiMianZhanChengHaoPanel);
        Frame();
    }
    // Valid JSON, but an array where an object of levels is expected. It is read as an empty
    // record, so level 3 counts as not shown and the popup comes up once more.
    localStorage::setItem(WeiMianZhanChengHaoPanel::RecordKey(), "[1]");
    EXPECT_EQ(Open<WeiMianZhanChengHaoPanel>(PANEL_ID::WeiMianZhanChengHaoPanel)->CheckUpgrade().size(), 0u)
        << "the record read as {} was rewritten by the opening";
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::WeiMianZhanChengHaoUpgradePanel)) << "a damaged record shows the level-up again";
    ui->Destroy(PANEL_ID::WeiMianZhanChengHaoUpgradePanel);
    ui->Destroy(PANEL_ID::WeiMianZhanChengHaoPanel);
    Frame();
    // A stored level of 2^32 + 3 once read as 3, the level reached: now it counts as none shown.
    localStorage::setItem(WeiMianZhanChengHaoPanel::RecordKey(), R"({"id200001":4294967299})");
    // The title is still at level 3, so the popup can open here only if the stored number was not
    // cut down to 32 bits.
    ASSERT_TRUE(Open<WeiMianZhanChengHaoPanel>(PANEL_ID::WeiMianZhanChengHaoPanel));
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::WeiMianZhanChengHaoUpgradePanel));
}

// Two titles reach their first row in the same opening and share one popup. Its list holds the
// titles still waiting: showing the first leaves one, the first press shows the second and empties
// the list, and the popup stays open until the next press finds nothing left.
TEST_F(PlaneWarSeasonTest, TheLevelUpPopupShowsOneQueuedTitlePerPressThenCloses) {
    Title(200001, 9);
    Title(200002, 9);
    LevelRow(200001, 1, "wm_1");
    LevelRow(200002, 1, "wm_b");
    titles().chIds = {200001, 200002};
    titles().chWMZ_TianXuan = 1;
    titles().chWMZ_JunTuan = 1; // the counter of title 200002
    ASSERT_TRUE(Open<WeiMianZhanChengHaoPanel>(PANEL_ID::WeiMianZhanChengHaoPanel));
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::WeiMianZhanChengHaoUpgradePanel);
    ASSERT_TRUE(go);
    auto* popup = go->GetComponent<WeiMianZhanChengHaoUpgradePanel>();
    Frame();
    EXPECT_EQ(popup->list.size(), 1u) << "the first shown, the second waiting";
    Click(popup->btnClose.Get());
    EXPECT_TRUE(popup->list.empty());
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::WeiMianZhanChengHaoUpgradePanel));
    Click(popup->btnClose.Get());
    Frame();
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::WeiMianZhanChengHaoUpgradePanel));
}

// The pinned row takes its score from the player's own state, not from the board: 10 from l plus
// 10, 5 and 5 from n make 30, although the answer says 999. A rank of 0 means not listed, so the
// "not on the board" text takes the place of the number.
TEST_F(PlaneWarSeasonTest, TheAllServerRankingPinsThePlayersOwnSeasonScore) {
    Receive(Data(21, true, {{"l", 10}, {"n", {10, 5, 5}}}));
    session().ClearRequests();
    auto* panel = Open<WeiMianZhanRankingPanel>(PANEL_ID::WeiMianZhanRankingPanel);
    ASSERT_TRUE(panel);
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_EQ(Sent(20)[0]["rankId"], 12);
    EXPECT_EQ(Sent(20)[0]["rankType"], 1);
    // The list stays hidden until an answer arrives, so rows of an earlier board are not shown as
    // if they were this one.
    EXPECT_FALSE(Shown(panel->barScroller->gameObject()));
    Receive(Board({Row(1, "甲", 900), Row(2, "乙", 800)}, Row(0, "我", 999)));
    EXPECT_EQ(panel->barScroller->datas.size(), 2u);
    WeiMianZhanRankingBar* me = panel->rankingMe.Get();
    EXPECT_EQ(me->txtJiFen->text(), "30");
    EXPECT_TRUE(Shown(me->txtWeiShangBang.Get()));
    EXPECT_FALSE(Shown(me->txtRank->gameObject()));
    // The panel's single request is already answered, so this second board must leave its two rows
    // as they are.
    Receive(Board({Row(1, "丙", 1)}, Row(3, "我", 1)));
    EXPECT_EQ(panel->barScroller->datas.size(), 2u) << "another screen's board is not drawn";
}

// The answer to the panel's own request is copied into weiMianBenFuRankModel, apart from the
// shared ranking model that every board overwrites. The copy serves the pinned row, the reward
// button and the next opening.
TEST_F(PlaneWarSeasonTest, TheOwnServerRankingKeepsItsAnswerAndOpensTheRewardOfTheOwnRank) {
    tables.staticWeiMianZhanRankRewardPool = std::make_unique<StaticWeiMianZhanRankRewardPool>();
    // Rank ranges include both ends and a # separates the items of a reward, so the first range
    // gives one item and the second gives two.
    for (const auto& [from, to, reward] : std::vector<std::tuple<int, int, std::string>>{
             {1, 1000, "3|0|100"}, {1001, 99999, "3|0|20#1|5|1"}}) {
        StaticWeiMianZhanRankRewardVo& r = tables.staticWeiMianZhanRankRewardPool->datapool.emplace_back();
        r.rankStart = from, r.rankEnd = to, r.reward = reward;
    }
    session().ClearRequests();
    auto* panel = Open<WeiMianZhanBenFuRankPanel>(PANEL_ID::WeiMianZhanBenFuRankPanel);
    ASSERT_TRUE(panel);
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_EQ(Sent(20)[0]["rankId"], 13);
    EXPECT_EQ(Sent(20)[0]["rankType"], 3) << "the game server's id";
    Receive(Board({Row(1, "甲", 900)}, Row(1500, "我", 7)));
    // The shared model takes this board as well, but the request was already answered, so the
    // stored copy must keep rank 1500 and not change to 2.
    Receive(Board({}, Row(2, "他", 1)));
    const RankModel& kept = model().weiMianBenFuRankModel;
    ASSERT_TRUE(kept.meRank);
    EXPECT_EQ(kept.meRank->rank, 1500) << "only the answer to its own request is stored";
    EXPECT_EQ(panel->rankingMe->txtJiFen->text(), "7");
    Click(panel->btnJiangLiSelf.Get());
    plat::GameObject* box = ui->GetPanelById(PANEL_ID::WeiMianZhanBenFuBoxInfoPanel);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetComponent<BoxInfoPanel>()->dropStr, "3|0|20#1|5|1") << "rank 1500 takes the row of 1001";
    ui->Destroy(PANEL_ID::WeiMianZhanBenFuBoxInfoPanel);
    Frame();
    auto* table = Open<WeiMianZhanRankRewardPanel>(PANEL_ID::WeiMianZhanRankRewardPanel);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->itemObj1[0]->gameObject()->activeSelf());
    EXPECT_FALSE(table->itemObj1[1]->gameObject()->activeSelf()) << "a reward of one item";
    EXPECT_TRUE(table->itemObj11[1]->gameObject()->activeSelf()) << "the group of 1001 shows both items";
    ui->Destroy(PANEL_ID::WeiMianZhanRankRewardPanel);
    ui->Destroy(PANEL_ID::WeiMianZhanBenFuRankPanel);
    Frame();
    panel = Open<WeiMianZhanBenFuRankPanel>(PANEL_ID::WeiMianZhanBenFuRankPanel);
    // No board was received after reopening, so this one row can come only from the stored answer.
    EXPECT_EQ(panel->barScroller->datas.size(), 1u) << "the stored board shows before the answer";
}
