/*
 * Tests JianDingEquip as it sits on the forge page: its price, its hundred-times and continuous
 * modes, the set lock, the tutorial tips and the level rules behind the set list. Most tests tap a
 * card or feed a waiting list and compare the 105 requests that follow, where operate 1 appraises,
 * 2 collects and 3 appraises a hundred times. The continuous chain is driven by server lists and
 * timers together: a list arrives, a delay runs, the next request goes out.
 */
#include "ForgeFixture.h"

#include <algorithm>
#include <tuple>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/OwnedService.h"
#include "core/localStorage.h"
#include "equip/forge/EquipRongLianPanel.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/JianDingEquip.h"
#include "equip/forge/JianDingEquipCell.h"
#include "equip/forge/JianDingRules.h"
#include "equip/forge/RongLianSetPanel.h"
#include "startup/config/StaticEquipJianDingPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "support/LogCapture.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

class JianDingTest : public ForgeTest {
protected:
    JianDingTest() {
        // Level 10 costs 100 and the role holds 1000, so an appraisal is affordable unless a test
        // lowers the value.
        Cost(10, 100);
        RongLian(1000);
        Row(301, 3, 3);        // blue shoulders
        Row(305, 3, 5, 7);     // orange set shoulders
        Row(306, 3, 6);        // red shoulders, no set
        Row(309, 9, 4);        // purple two-handed
    }
    // Goes through the whole page, so null can mean that the page, the group or its component is
    // absent.
    JianDingEquip* OpenScreen() {
        auto* page = Open<EquipRongLianPanel>(PANEL_ID::EquipRongLianPanel);
        plat::GameObject* group = page ? page->gameObject()->Find("groupJianDing") : nullptr;
        return group ? group->GetComponent<JianDingEquip>() : nullptr;
    }
    static void Tap(JianDingEquipCell* cell) { cell->ClickBtn(cell->gameObject()); }
    // The (wareType, operate) of every 105 sent.
    std::vector<std::pair<int, int>> Appraisals() {
        std::vector<std::pair<int, int>> out;
        // The hundred-times request is read by index, not wareType; the check skips bodies without
        // that key, since reading a missing key of a const json is undefined.
        for (const auto& j : Sent(105))
            if (j.contains("wareType")) out.emplace_back(j["wareType"].get<int>(), j["operate"].get<int>());
        return out;
    }
};

// The discounted price is rounded once and that figure decides. 333 less 15 percent is 283.05,
// shown as 283: holding 283 is enough, although it is below the exact value, and 282 is not.
TEST_F(JianDingTest, ThePriceShownIsThePriceTested) {
    const struct {
        int cost, percent, holding;
        const char* shown;
        bool sent;
    } cases[] = {{100, 10, 90, "90", true}, {333, 15, 283, "283", true}, {333, 15, 282, "283", false}};
    for (const auto& c : cases) {
        // Cost appends, so without this the last round's row for level 10 would remain beside the
        // new one.
        tables.staticEquipJianDingPool->datapool.clear();
        Cost(10, c.cost);
        ForgeHooks::hooks.jiandingRonglianPercent = [&c] { return c.percent; };
        RongLian(c.holding);
        JianDingEquip* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->txtPrice->text(), c.shown);
        session().ClearRequests();
        ui->tips.clear();
        Tap(screen->cell2.Get());
        if (c.sent) {
            EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{2, 1}})) << c.cost;
            // The effect position is set only when a request goes out; a refused tap leaves it at
            // kNoPos.
            EXPECT_EQ(screen->lastEftPos, 2);
        } else {
            EXPECT_TRUE(Sent(105).empty());
            EXPECT_EQ(ui->tips, std::vector<std::string>{"熔炼值不足"});
            EXPECT_EQ(screen->lastEftPos, JianDingEquip::kNoPos);
        }
        ui->Destroy(PANEL_ID::EquipRongLianPanel);
        Frame();
    }
}

TEST_F(JianDingTest, AHundredAtOnceOpensAfterStageEightAndSendsTheStoredQualities) {
    // The bound is strict: 1600 still refuses with the tip and 1601 opens the settings panel.
    guaji = 1600;
    JianDingEquip* screen = OpenScreen();
    screen->BtnClick(screen->jianDing100Mask.Get());
    EXPECT_EQ(ui->tips, std::vector<std::string>{"通关8-200开启一键鉴定100次"});
    EXPECT_FALSE(IsOpen(PANEL_ID::RongLianSetPanel));
    EXPECT_FALSE(screen->JianDing100);

    guaji = 1601;
    // The settings are stored under the role's id, which the fixture sets to 10001. The flags
    // stand for qualities counted from 1, so true, false, true becomes the list 1, 3 in the
    // request below.
    localStorage::setItem(std::string(RongLianSetPanel::kKeyPrefix) + "10001", "true|false|true");
    screen->BtnClick(screen->jianDing100Mask.Get());
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::RongLianSetPanel));
    auto* set = ui->GetPanelById(PANEL_ID::RongLianSetPanel)->GetComponent<RongLianSetPanel>();
    // The mode comes on with the settings panel's OK, which also hides the mask over the checkbox.
    set->BtnClick(set->btnOK.Get());
    Frame();
    EXPECT_TRUE(screen->JianDing100);
    EXPECT_FALSE(screen->LianXuJianDing);
    EXPECT_TRUE(screen->checkbox100->Selected());
    EXPECT_FALSE(screen->jianDing100Mask->activeSelf());

    // In this mode a tap on a card sends one request for its position and opens the result panel,
    // with no chain started.
    Tap(screen->cell4.Get());
    Frame();
    const auto sent = Sent(105);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 3);
    EXPECT_EQ(sent[0]["index"], 4);
    EXPECT_EQ(sent[0]["name"], "");
    EXPECT_EQ(sent[0]["equipIndexs"], nlohmann::json::array({1, 3}));
    EXPECT_TRUE(IsOpen(PANEL_ID::JianDingResultPanel));

    // Continuous mode turns the hundred-times mode off again.
    screen->checkbox->BtnClick(screen->checkbox->gameObject());
    EXPECT_TRUE(screen->LianXuJianDing);
    EXPECT_FALSE(screen->JianDing100);
    EXPECT_TRUE(screen->jianDing100Mask->activeSelf());
}

TEST_F(JianDingTest, TheSetLockOpensAfterProgressThreeThousandAndLocksInHundreds) {
    // 3000 still hides the lock and 3001 shows it. The page is destroyed and opened again between
    // the two, so the second value is read by a new screen.
    guaji = 3000;
    JianDingEquip* screen = OpenScreen();
    EXPECT_FALSE(screen->checkboxSuoDing->gameObject()->activeSelf());
    ui->Destroy(PANEL_ID::EquipRongLianPanel);
    Frame();

    Row(11700100, 1, 5, 3);
    std::vector<nlohmann::json> pieces;
    // 250 unlocked set pieces must go out as 100, 100 and 50. Counting the locked piece or the one
    // without a set would make the last batch larger.
    for (int i = 1; i <= 250; ++i) pieces.push_back(Piece(i, 11700100));
    pieces.push_back(Piece(300, 11700100, true)); // already locked
    pieces.push_back(Piece(301, 301));            // not a set piece
    Bag(pieces);
    guaji = 3001;
    screen = OpenScreen();
    SelfCheckBox* box = screen->checkboxSuoDing.Get();
    ASSERT_TRUE(box->gameObject()->activeSelf());
    // SetSelected only changes the tick and sends nothing; Select then acts on the tick as it
    // stands, so the order of these two calls matters.
    box->SetSelected(false);
    screen->Select(2); // now unticked: lock
    std::vector<size_t> sizes;
    for (const auto& r : Sent(309)) sizes.push_back(r["equips"].size());
    EXPECT_EQ(sizes, (std::vector<size_t>{100, 100, 50}));
    EXPECT_EQ(ui->tips.back(), "背包套装上锁");

    session().ClearRequests();
    // The other direction picks only locked set pieces, so the 250 left unlocked in the bag stay
    // out of the request.
    box->SetSelected(true);
    screen->Select(2); // ticked: unlock the one locked piece
    ASSERT_EQ(Sent(309).size(), 1u);
    EXPECT_EQ(Sent(309)[0]["equips"], nlohmann::json::array({300}));
}

// One chain on position 3 is followed step by step. Each list from the server is answered after
// its own delay, and requests are cleared before each step so that the comparison sees only the
// new one.
TEST_F(JianDingTest, TheContinuousChainCollectsAppraisesAndStopsOnAValuableSetPiece) {
    JianDingEquip* screen = OpenScreen();
    screen->checkbox->BtnClick(screen->checkbox->gameObject());
    EXPECT_EQ(ui->tips.back(), "自动鉴定开启");
    JianDingEquipCell* card = screen->cell3.Get();
    Tap(card);
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(screen->nowLianXu, 3);
    EXPECT_TRUE(screen->btnStop->activeSelf());

    session().ClearRequests();
    Waiting({Piece(900, 301)}); // blue
    // The delay before collecting is bracketed: nothing by 0.15 seconds, the request by 0.25. That
    // leaves the piece on show for a moment.
    Advance(0.15);
    EXPECT_TRUE(Appraisals().empty());
    Advance(0.1);
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 2}}));

    session().ClearRequests();
    Waiting({});
    // The next appraisal comes sooner than a collection, after 0.04 but by 0.07 seconds.
    Advance(0.04);
    EXPECT_TRUE(Appraisals().empty());
    Advance(0.03);
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 1}}));

    // A red piece without a set is collected too.
    session().ClearRequests();
    // Red ranks above the orange piece that ends the chain later, so it is the set, not the
    // quality alone, that makes the chain stop.
    Waiting({Piece(901, 306)});
    Advance(0.25);
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 2}}));

    // Not enough value: the chain pauses without a word and goes on once the value suffices.
    session().ClearRequests();
    ui->tips.clear();
    // 50 is below the cost of 100. The position stays at 3, which is what lets the chain go on
    // later without another tap.
    RongLian(50);
    Waiting({});
    Advance(0.5);
    EXPECT_TRUE(Appraisals().empty());
    EXPECT_TRUE(ui->tips.empty());
    EXPECT_EQ(screen->nowLianXu, 3);
    // Writing the value sends no message; the empty list after it gives the chain its next step.
    RongLian(1000);
    Waiting({});
    Advance(0.1);
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 1}}));

    session().ClearRequests();
    // An orange set piece is left uncollected for the player: no request goes out, the chain's
    // position is cleared and the stop button is hidden.
    Waiting({Piece(902, 305)}); // orange set piece
    Advance(0.5);
    EXPECT_TRUE(Appraisals().empty());
    EXPECT_EQ(ui->tips.back(), "自动鉴定结束");
    EXPECT_EQ(screen->nowLianXu, JianDingEquip::kNoPos);
    EXPECT_FALSE(screen->btnStop->activeSelf());
}

// Mode and chain position must belong to the instance. Were they shared, ticking the first
// screen's box would start a chain from the second screen's card too.
TEST_F(JianDingTest, EachScreenKeepsItsOwnModesAndChain) {
    JianDingEquip* first = OpenScreen();
    // The second screen comes from the template, since the panel manager already has the page open
    // under its id.
    plat::GameObject* copy = PanelLoader::Instantiate("UI/EquipPanel/EquipRongLianPanel", center);
    Frame();
    JianDingEquip* second = copy->Find("groupJianDing")->GetComponent<JianDingEquip>();
    first->checkbox->BtnClick(first->checkbox->gameObject());
    Tap(first->cell3.Get());
    EXPECT_TRUE(first->LianXuJianDing);
    EXPECT_EQ(first->nowLianXu, 3);
    EXPECT_FALSE(second->LianXuJianDing);
    EXPECT_EQ(second->nowLianXu, JianDingEquip::kNoPos);
    // The second screen's card follows its own (normal) mode: one appraisal, no chain.
    session().ClearRequests();
    Tap(second->cell5.Get());
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{5, 1}}));
    EXPECT_EQ(first->nowLianXu, 3);
}

// The piece has ware type 9 but is shown on card 7, and the collect request names 7, the position,
// not the piece's own type.
TEST_F(JianDingTest, TheMainHandCardShowsAndCollectsATwoHandedPiece) {
    JianDingEquip* screen = OpenScreen();
    Waiting({Piece(903, 309)});
    JianDingEquipCell* card = screen->cell7.Get();
    ASSERT_NE(card->equipVo, nullptr);
    EXPECT_EQ(card->txtName->text(), "装备309");
    EXPECT_TRUE(card->imgTip->activeSelf());
    Tap(card);
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{7, 2}}));
}

// The tutorial's two tips, with a rule that lets through every tip not yet pressed.
class JianDingGuideTest : public JianDingTest {
protected:
    JianDingGuideTest() {
        DataPool& pool = *game().dataPool;
        // The pressed tips are kept in this model, so it must exist before a screen is opened; one
        // already there is kept.
        if (!pool.openSystemModel) pool.openSystemModel = MakeOwnedService<OpenSystemModel>();
        tables.staticGuideTipPool = std::make_unique<StaticGuideTipPool>();
        // The rows ask for level 5, which the role's level 10 meets.
        for (int id : {14, 69}) {
            StaticGuideTipVo& row = tables.staticGuideTipPool->datapool.emplace_back();
            row.id = id;
            row.desc = "提示" + std::to_string(id);
            row.level = 5;
        }
        guaji = 100;
        // Replaces the usual rule, so a tip's visibility here depends only on whether its id has
        // been recorded as pressed.
        GuideTipPanel::checkRule = [this](const GuideTipPanel& t) { return !Pressed(t.id); };
    }
    bool Pressed(int id) {
        const auto& seen = game().dataPool->openSystemModel->openBtns;
        return std::count(seen.begin(), seen.end(), id) > 0;
    }
    // Looks at the whole hierarchy, so a tip under a hidden parent counts as not shown, as does
    // one that is absent.
    static bool Shown(const plat::Ref<GuideTipPanel>& tip) { return tip && tip->gameObject()->activeInHierarchy(); }
};

TEST_F(JianDingGuideTest, AppraiseTipAtStartCollectTipOnTheFirstWaitingCardEachPressedByItsCard) {
    JianDingEquip* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Shown(screen->guideTip14));
    EXPECT_EQ(screen->guideTip14->txtDesc->text(), "提示14");
    EXPECT_FALSE(Shown(screen->guideTip69));

    // Another screen's guide step is not this screen's.
    EventCenter::instance->CallEvent(GameEventTypeDefine::ClickEquipItem, EventParam(2));
    EXPECT_TRUE(Shown(screen->guideTip14));
    Tap(screen->cell2.Get());
    EXPECT_FALSE(Shown(screen->guideTip14));
    EXPECT_TRUE(Pressed(14));

    // Pieces for the main hand and the shoulders: the tip goes to the lower position.
    Waiting({Piece(905, 309), Piece(906, 301)});
    ASSERT_TRUE(Shown(screen->guideTip69));
    EXPECT_EQ(screen->guideTip69->gameObject()->parent(), screen->cell3->gameObject());
    const plat::Vec3 at = screen->guideTip69->gameObject()->localPosition();
    EXPECT_EQ(std::make_tuple(at.x, at.y, at.z), std::make_tuple(9.f, 156.f, 0.f));
    Tap(screen->cell3.Get());
    EXPECT_EQ(Appraisals().back(), std::make_pair(3, 2));
    EXPECT_FALSE(Shown(screen->guideTip69));
    EXPECT_TRUE(Pressed(69));
}

// Template 399 has no row, so its ware type and thus its card cannot be known. All eight positions
// are checked to stay face down and unnamed, and the log must name the id.
TEST_F(JianDingTest, AWaitingPieceWithoutARowIsLoggedAndEveryCardStaysEmpty) {
    JianDingEquip* screen = OpenScreen();
    testsupport::LogCapture log;
    Waiting({Piece(904, 399)});
    for (int pos = 1; pos <= 8; ++pos) {
        JianDingEquipCell* card = screen->Cell(pos);
        EXPECT_TRUE(card->kabao->activeSelf()) << pos;
        EXPECT_EQ(card->txtName->text(), "") << pos;
    }
    EXPECT_TRUE(log.Contains("399"));
}

TEST_F(JianDingTest, TheLevelWindowAndTheSetRowsOfAPosition) {
    const struct {
        int level, lo, hi;
    } cases[] = {{52, 45, 55}, {3, 1, 10}, {998, 995, 1000}, {1, 1, 5}};
    for (const auto& c : cases) EXPECT_EQ(JianDingRules::LevelWindow(c.level), std::make_pair(c.lo, c.hi)) << c.level;
    // The level comes from the mainRoleLevel hook, not from the role data, which says 10 here.
    EXPECT_EQ(JianDingRules::LevelWindow(), std::make_pair(1, 1)); // no main role

    ForgeHooks::hooks.mainRoleLevel = [] { return std::optional<int>(52); };
    // Level 45 is the lower edge of the window for 52 and is included.
    Row(1201, 1, 5, 9, 45);
    Row(1202, 1, 5, 9, 56);     // above the window
    Row(1203, 1, 5, 9, 50);     // a campaign drop
    Row(1204, 1, 5, 9, 50, 1);  // another rebirth tier
    Row(12030, 1, 5, 9, 50);    // its id holds the drop's id: still listed
    // The drop's id is the middle field and must match a row's id as a whole: 1203 is left out,
    // while 12030 stays.
    ForgeHooks::hooks.rewardFuBenDrop = [] { return std::vector<std::string>{"6|1203|1"}; };
    EXPECT_EQ(JianDingRules::SetLines(1), "装备1201(头)\n装备12030(头)\n");
    // No row has ware type 2, which gives an empty text and not a heading or a blank line.
    EXPECT_EQ(JianDingRules::SetLines(2), "");
}

} // namespace
