/*
 * Drives the synthesis hall, its month countdown and its model by pushing server messages as JSON
 * and reading back labels, tips and captured requests. The fixture pushes one pd 1074 message and
 * fills both balances before a panel opens, so each hall test starts from exp 10 with a synthesis
 * it can pay for. Operations leave as request 112 and are told apart by their "operate" field.
 * Their outcome comes back through Result, and Advance moves the clock past the delays that hold
 * back pop-ups and free the button. The countdown and the model are also checked alone, without
 * the scene.
 */
#include "RecruitFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "herocraft/recruit/HeChengFailPanel.h"
#include "herocraft/recruit/HeroFirstGetPanel.h"
#include "herocraft/synthesis/HeroHeChengModel.h"
#include "herocraft/synthesis/HeroHeChengPanel.h"
#include "hero/model/HeroVo.h"
#include "platform/widgets/UILabel.h"

namespace {

class SynthesisTest : public RecruitTest {
protected:
    SynthesisTest() {
        // The second argument decides which pop-up a result opens later on: 50003, added with 6,
        // opens the new-hero panel, while 50002, added with 5, opens the failure panel.
        AddTemplate(50001, 6).heroName = "心愿";
        AddTemplate(50002, 5).heroName = "普通";
        AddTemplate(50003, 6).heroName = "往昔";
        Receive(R"({"pd":1074,"heroIds":[50001,50002],"lishiHeros":[50003],"exp":10})");
        RoleVo& role = game().dataPool->roleVo;
        // 500 and 300 cover the costs of 200 and 100 that the hall shows, so a test that is not
        // about costs can click straight away.
        role.jiban = 500;
        role.xuejing = 300;
    }
    HeroHeChengPanel* OpenHall() {
        auto* p = Open<HeroHeChengPanel>(PANEL_ID::HeroHeChengPanel);
        Frame();
        return p;
    }
    // A null label counts as hidden, so a false answer does not prove that the label exists.
    static bool Shown(const plat::Ref<plat::UILabel>& l) { return l && l->gameObject()->activeSelf(); }
};

TEST_F(SynthesisTest, DrawsTheHallAndKeepsTheSuccessLabelUntilAResult) {
    HeroHeChengPanel* p = OpenHall();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtName->text(), "心愿");
    EXPECT_EQ(p->txtNowName->text(), "往昔");
    EXPECT_EQ(p->txtGaiLv->text(), "15%");
    EXPECT_EQ(p->txtJiBan->text(), "500/200");
    EXPECT_EQ(p->txtXueJing->text(), "300/100");
    // Written straight to the role record; the label is read only after the message below has made
    // the hall draw again.
    game().dataPool->roleVo.jiban = 300;
    Receive(R"({"pd":1074,"heroIds":[50002],"lishiHeros":[50001],"exp":40})"); // a reset
    EXPECT_EQ(p->txtName->text(), "普通");
    EXPECT_EQ(p->txtNowName->text(), "心愿");
    EXPECT_EQ(p->txtJiBan->text(), "300/200");
    // exp went from 10 to 40 in that message, yet the label keeps 15%. The chance changes on
    // screen only once a synthesis result has been shown.
    EXPECT_EQ(p->txtGaiLv->text(), "15%");
    p->BtnClick(p->btnReset.Get());
    ASSERT_EQ(Sent(112).size(), 1u);
    EXPECT_EQ(Sent(112)[0]["operate"], 3);
    EXPECT_EQ(Sent(112)[0]["heros"], nlohmann::json::array());
}

TEST_F(SynthesisTest, CostsAreCheckedUnlessATicketIsHeld) {
    HeroHeChengPanel* p = OpenHall();
    RoleVo& role = game().dataPool->roleVo;
    // Each balance is tried at one below its cost. At 199 the first tip comes; at exactly 200 that
    // check passes and 99 against 100 gives the second tip.
    role.jiban = 199;
    p->BtnClick(p->btnHeCheng.Get());
    role.jiban = 200;
    role.xuejing = 99;
    p->BtnClick(p->btnHeCheng.Get());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"羁绊不足", "血精不足"}));
    EXPECT_TRUE(Sent(112).empty());
    // Both balances are now too low (0 and 99), so the request that goes out further down proves
    // that a held ticket skips both checks.
    role.jiban = 0;
    AddItem(HeroHeChengPanel::kTicket, 2);
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_PACKAGE, EventParam{});
    EXPECT_FALSE(Shown(p->txtJiBan));
    EXPECT_FALSE(Shown(p->txtXueJing));
    EXPECT_EQ(p->txtItemNum->text(), "2");
    p->BtnClick(p->btnHeCheng.Get());
    ASSERT_EQ(Sent(112).size(), 1u);
    EXPECT_EQ(Sent(112)[0]["id"], 1);
    EXPECT_EQ(Sent(112)[0]["operate"], 1);
    EXPECT_FALSE(p->spendPending); // the ticket paid: nothing to report
    p->BtnClick(p->btnHeCheng.Get());
    EXPECT_EQ(Sent(112).size(), 1u); // waiting for the result
    Result(0, "合成失败", 112, 27);    // a refusal frees the button
    p->BtnClick(p->btnHeCheng.Get());
    EXPECT_EQ(Sent(112).size(), 2u);
    // Pins only an upper bound: the wait for a reply has lapsed by 10.5 seconds.
    Advance(10.5); // no answer at all frees it too
    p->BtnClick(p->btnHeCheng.Get());
    EXPECT_EQ(Sent(112).size(), 3u);
}

TEST_F(SynthesisTest, ATopGradeOpensTheNewHeroPopUpAndALesserOneTheFailure) {
    HeroHeChengPanel* p = OpenHall();
    p->BtnClick(p->btnHeCheng.Get());
    EXPECT_TRUE(p->spendPending);
    // The lists and the new exp arrive before the result. The label must still read 15% until the
    // pop-up opens, or the player would see the outcome early.
    Receive(R"({"pd":1074,"heroIds":[50001,50002],"lishiHeros":[50003],"exp":0})");
    Result(1, "8|50003|1", 112);
    EXPECT_FALSE(p->spendPending); // reported with the result
    // The two steps bracket the delay: nothing is open after 2.1 seconds, and by 2.3 the pop-up is
    // up and the label has moved to 5% for exp 0.
    Advance(2.1);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroFirstGetPanel));
    EXPECT_EQ(p->txtGaiLv->text(), "15%");
    Advance(0.2);
    auto* pop = Panel<HeroFirstGetPanel>(PANEL_ID::HeroFirstGetPanel);
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->staticHeroVo.templeteId, 50003);
    EXPECT_EQ(p->txtGaiLv->text(), "5%");
    Advance(2.6);
    pop->BtnClick(pop->btnClose.Get());
    Frame();

    p->BtnClick(p->btnHeCheng.Get());
    // The middle field of the result text is the hero's template id; changing it from 50003 to
    // 50002 is what switches the pop-up.
    Result(1, "8|50002|1", 112);
    Advance(2.3);
    auto* fail = Panel<HeChengFailPanel>(PANEL_ID::HeChengFailPanel);
    ASSERT_TRUE(fail);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroFirstGetPanel));
    // Changed after the result was handled, so 77 on the label can come only from a later redraw.
    game().dataPool->roleVo.jiban = 77;
    Advance(2.6);
    fail->BtnClick(fail->btnClose.Get());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::HeChengFailPanel));
    EXPECT_EQ(p->txtJiBan->text(), "77/200"); // the close redrew the hall
    // Results of other requests show nothing here.
    Result(1, "8|50003|1", 6);
    // Longer than the 2.3 seconds a real result needs, so a pop-up that was merely late would be
    // caught.
    Advance(3);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroFirstGetPanel));
}

TEST_F(SynthesisTest, OnlyAPickOfTheHallsOwnPickerSendsAChange) {
    OpenHall();
    HeroVo hero;
    hero.templateId = 50003;
    UIDataModel& d = *game().dataPool->uiData;
    // Both events carry the same hero; only this panel number differs. 1100 is another picker's
    // and is ignored, 1048 is the hall's own.
    d.nowSelectNormalHeroPanel = 1100;
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, EventParam(&hero));
    EXPECT_TRUE(Sent(112).empty());
    d.nowSelectNormalHeroPanel = 1048;
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, EventParam(&hero));
    ASSERT_EQ(Sent(112).size(), 1u);
    EXPECT_EQ(Sent(112)[0]["operate"], 4);
    EXPECT_EQ(Sent(112)[0]["heroTemplateId"], 50003);
}

TEST(HeroHeChengTimeTest, TimeToTheNextMonthInChinaTime) {
    struct Case {
        int64_t utcSeconds;
        const char* text;
    };
    // Hours are cut, not rounded: half an hour before the month ends reads 0 days 0 hours. From 3
    // February 17:00, 25 days lead to 28 February 17:00 and 7 more hours to 1 March.
    const Case cases[] = {
        {1769873400, "0天0小时"},   // 2026-01-31 23:30 UTC+8
        {1769875200, "28天0小时"},  // 2026-02-01 00:00 UTC+8
        {1798650000, "0天23小时"},  // 2026-12-31 01:00 UTC+8: into the next year
        {1770109200, "25天7小时"},  // 2026-02-03 17:00 UTC+8
    };
    // TimeLeft takes milliseconds while the table holds seconds, and the 64-bit field keeps the
    // product from overflowing.
    for (const Case& c : cases) EXPECT_EQ(HeroHeChengPanel::TimeLeft(c.utcSeconds * 1000), c.text) << c.utcSeconds;
}

TEST(HeroHeChengModelTest, ListsAreReplacedAndABadMessageChangesNothing) {
    HeroHeChengModel m;
    m.Update(nlohmann::json::parse(R"({"heroIds":[1,2,3],"lishiHeros":[4],"exp":5})"));
    // The entry that is no number is dropped and 7 stays, while the empty list clears the old
    // history instead of leaving it.
    m.Update(nlohmann::json::parse(R"({"heroIds":[7,"x"],"lishiHeros":[],"exp":6})"));
    EXPECT_EQ(m.heroIds, (std::vector<int32_t>{7}));
    EXPECT_TRUE(m.lishiHeros.empty());
    // "lishiHeros" is missing, so Update throws. The list still holds 7 and exp is still 6, which
    // means nothing may be stored before the whole message has been read.
    EXPECT_THROW(m.Update(nlohmann::json::parse(R"({"heroIds":[9],"exp":1})")), std::exception);
    EXPECT_EQ(m.heroIds, (std::vector<int32_t>{7}));
    EXPECT_EQ(m.exp, 6);
}

} // namespace
