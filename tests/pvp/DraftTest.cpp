/*
 * Walks through the hero draft, in which the server offers three heroes at a time until seven are
 * held. State builds the message for a given number of held heroes, OpenDraft feeds it and opens
 * the panel, and the taps then run against a clock moved by hand. That clock is needed because a
 * pick is sent a second after the press and the details change with a delay of their own. With
 * seven held, the draft closes through a popup that leads on to the line-up.
 */
#include "BattlefieldFixture.h"

#include "platform/widgets/UISprite.h"
#include "pvp/battlefield/events/ZhanChangChuShiPanel.h"
#include "pvp/battlefield/events/ZhanChangSkillComponent.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"

namespace {

using json = nlohmann::json;
constexpr const char* kWin = "UIRoot/Center/ZhanChangChuShiPanel/Window/";
const json kOffers = {10011, 10012, 10013};

// Offers 10011..10013 with their main (1), artifact (2) and awakening (3) skills, whose
// descriptions read the level they are built at.
class DraftTest : public BattlefieldTest {
protected:
    DraftTest() {
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        for (int id : {1, 2, 3}) {
            StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
            s.templateId = id;
            s.skillName = "技能" + std::to_string(id);
            // The number stands between the two pieces, and with the parameter below it equals the
            // level: at level 150 the text reads 威力150点.
            s.descs = {"威力", "点"};
            s.skillParam = "0|1";
        }
        tables.staticShenQiPool = std::make_unique<StaticShenQiPool>();
        // Both hero tables get the same values. The line break in the duty is deliberate, as the
        // panel has to show it as a space.
        for (auto* heroes : {tables.staticZhanChangHeroPool.get(), tables.staticHeroPool.get()})
            for (StaticHeroVo& h : heroes->datapool) {
                h.skills = {1};
                h.battleDuty = "前排\n承伤";
            }
        for (int id = 10001; id <= 10040; ++id) {
            tables.staticShenQiPool->datapool.emplace_back().templateId = id;
            tables.staticShenQiPool->datapool.back().skillId = 2;
            tables.staticJueXingPool->datapool.emplace_back().heroId = id;
            tables.staticJueXingPool->datapool.back().skillId = 3;
        }
        // Rows start at 10001, so index 11 is 10012. Type 0 is what gives this hero the "quan"
        // sprite.
        tables.staticZhanChangHeroPool->datapool[11].type = 0; // 10012
    }
    // The state goes in first, so the panel already finds offers and held heroes when it opens.
    ZhanChangChuShiPanel* OpenDraft(int held, const json& offers = kOffers) {
        Receive(State(held, offers));
        return Open<ZhanChangChuShiPanel>(PANEL_ID::ZhanChangChuShiPanel);
    }
    // The step is 101 plus the heroes held: two held give 103, the same number the pick is sent
    // with.
    static json State(int held, const json& offers = kOffers) {
        // After the seventh pick the server has moved on to the line-up.
        return Run({{"e", held >= 7 ? 99 : 101 + held}, {"f", offers}, {"heros", Heros(held)}});
    }
    bool Icon(int i) { return Active(std::string(kWin) + "picked/icon" + std::to_string(i)); }
    void Tap(int slot) { Click(std::string(kWin) + "offers/slot" + std::to_string(slot)); }
    std::vector<json> Picks() { return Sent(315); }
};

// No offer is tapped, so the pick goes to the first one, 10011, which is selected from the start.
// The marker sits over icon2, the first free place after two held heroes.
TEST_F(DraftTest, TwoHeldMarkTheThirdIconAndThePickGoesOutASecondAfterChoose) {
    ZhanChangChuShiPanel* p = OpenDraft(2);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Icon(0));
    EXPECT_TRUE(Icon(1));
    EXPECT_FALSE(Icon(2));
    EXPECT_TRUE(Active(std::string(kWin) + "picked/objXuanZeZhong"));
    EXPECT_EQ(driver.Find(std::string(kWin) + "picked/objXuanZeZhong")->localPosition().x,
              driver.Find(std::string(kWin) + "picked/icon2")->localPosition().x);
    Click(std::string(kWin) + "btnChoose");
    // The button hides until the next state arrives, so one step cannot be chosen twice.
    EXPECT_FALSE(Active(std::string(kWin) + "btnChoose"));
    // 0.9 is just short of the one-second delay; 0.2 more makes 1.1 and passes it.
    AdvanceTime(0.9);
    EXPECT_TRUE(Picks().empty());
    AdvanceTime(0.2);
    ASSERT_EQ(Picks().size(), 1u);
    EXPECT_EQ(Picks()[0]["operate"], 103);
    EXPECT_EQ(Picks()[0]["id"], 10011);

    Receive(State(3));
    EXPECT_TRUE(Active(std::string(kWin) + "btnChoose"));
    EXPECT_TRUE(Icon(2));
}

// A pick belongs to the step it was made in. The first is pressed at 103 and dropped when 104
// arrives half a second later; the second is dropped because the player leaves before its second
// is over. Leaving early must not open the line-up either.
TEST_F(DraftTest, APickPendingWhenTheDraftClosesOrTheStateMovesIsDropped) {
    OpenDraft(2);
    Tap(1);
    Click(std::string(kWin) + "btnChoose");
    AdvanceTime(0.5);
    Receive(State(3)); // the server moved on to 104 meanwhile
    AdvanceTime(1);
    EXPECT_TRUE(Picks().empty());

    Click(std::string(kWin) + "btnChoose");
    AdvanceTime(0.3);
    Click(std::string(kWin) + "btnLeave");
    AdvanceTime(1.5);
    EXPECT_TRUE(Picks().empty());
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangChuShiPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
}

// With seven held and no offers the popup is the only thing left to answer. Receiving the same
// state again must not close it, and Choose finds no hero to send.
TEST_F(DraftTest, SevenHeldKeepTheClosingPopupUpAndChooseSendsNothing) {
    ZhanChangChuShiPanel* p = OpenDraft(7, json::array());
    ASSERT_TRUE(p);
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangChuShiConfirmPanel));
    EXPECT_FALSE(p->nowHero.has_value()); // no offers: nothing selected, nothing indexed
    EXPECT_FALSE(Active(std::string(kWin) + "picked/objXuanZeZhong"));
    Receive(State(7, json::array()));
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangChuShiConfirmPanel));
    Click(std::string(kWin) + "btnChoose");
    AdvanceTime(1.5);
    EXPECT_TRUE(Picks().empty());

    Click("UIRoot/Center/ZhanChangChuShiConfirmPanel/Window/btnOK");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangChuShiConfirmPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangChuShiPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
}

// The closing popup's only way out is OK: back presses it, and one press leaves the draft for
// the line-up.
TEST_F(DraftTest, BackOnTheClosingPopupLeadsToTheLineUp) {
    ASSERT_TRUE(OpenDraft(7, json::array()));
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::ZhanChangChuShiConfirmPanel));
    // This is the back action; true means that a panel took it.
    EXPECT_TRUE(ui->DestroyTopPanel());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangChuShiConfirmPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangChuShiPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
}

TEST_F(DraftTest, QuickTapsBringTheDetailsBackOnceOnTheLastOffer) {
    ZhanChangChuShiPanel* p = OpenDraft(0);
    ASSERT_TRUE(p);
    AdvanceTime(0.5);
    EXPECT_EQ(Text(std::string(kWin) + "detail/txtName"), "英雄11");
    Tap(1);
    AdvanceTime(0.2);
    Tap(2);
    AdvanceTime(0.2);
    Tap(1);
    AdvanceTime(0.3);
    EXPECT_EQ(Text(std::string(kWin) + "detail/txtName"), "英雄11"); // still the old details
    AdvanceTime(0.15);
    EXPECT_EQ(Text(std::string(kWin) + "detail/txtName"), "英雄12");
    EXPECT_EQ(p->nowHero->templeteId, 10012);
    EXPECT_EQ(Find<plat::UISprite>(std::string(kWin) + "detail/imgType")->spriteName(), "quan");
    EXPECT_EQ(Text(std::string(kWin) + "detail/txtDuty"), "前排 承伤");

    Click(std::string(kWin) + "btnChoose");
    AdvanceTime(1.1);
    ASSERT_EQ(Picks().size(), 1u);
    EXPECT_EQ(Picks()[0]["operate"], 101);
    EXPECT_EQ(Picks()[0]["id"], 10012);
}

// All three skills share the same text pattern, so the number shown is the level itself: 10 for
// the artifact, 150 for the main and the awakening skill.
TEST_F(DraftTest, SkillTabsDescribeTheArtifactAtLevelTenAndTheOthersAt150) {
    OpenDraft(0);
    AdvanceTime(0.5);
    const std::string skill = std::string(kWin) + "detail/skill/";
    EXPECT_EQ(Text(skill + "txtSkillName"), "技能1");
    EXPECT_EQ(Text(skill + "txtSkillDesc"), "威力[17F388]150[-]点");
    Click(skill + "tabs/tab1");
    EXPECT_EQ(Text(skill + "txtSkillName"), "技能2");
    EXPECT_EQ(Text(skill + "txtSkillDesc"), "威力[17F388]10[-]点");
    Click(skill + "tabs/tab2");
    EXPECT_EQ(Text(skill + "txtSkillName"), "技能3");
    EXPECT_EQ(Text(skill + "txtSkillDesc"), "威力[17F388]150[-]点");
}

// 99999 has no table row and 0 is no hero, so both slots stay hidden while the valid offer keeps
// its place.
TEST_F(DraftTest, AnOfferWithoutARowLeavesItsSlotHidden) {
    OpenDraft(1, {10011, 99999, 0});
    EXPECT_TRUE(Active(std::string(kWin) + "offers/slot0"));
    EXPECT_FALSE(Active(std::string(kWin) + "offers/slot1"));
    EXPECT_FALSE(Active(std::string(kWin) + "offers/slot2"));
}

// The effect has three stages: juese1 at the press, juese2 present by 0.6 and juese3 by 1.05, when
// the spark has arrived.
TEST_F(DraftTest, ThePickSendsASparkFromTheSlotThatLandsOnTheMarker) {
    OpenDraft(2);
    const std::string win = kWin;
    Click(win + "btnChoose");
    EXPECT_TRUE(driver.Find(win + "offers/juese1"));
    AdvanceTime(0.6);
    ASSERT_TRUE(driver.Find(win + "offers/juese2"));
    AdvanceTime(0.45);
    plat::GameObject* burst = driver.Find(win + "offers/juese3");
    ASSERT_TRUE(burst);
    // The burst and the marker hang under different parents, so only their world positions can be
    // compared.
    const plat::Vec3 at = burst->WorldPosition(), marker = driver.Find(win + "picked/objXuanZeZhong")->WorldPosition();
    EXPECT_NEAR(at.x, marker.x, 0.01);
    EXPECT_NEAR(at.y, marker.y, 0.01);
}

} // namespace
