/*
 * Checks the recruit panel and its result popup, both for the battlefield and for its event copy.
 * A card has to be opened before the choice is sent, and the popup then lies over the recruit
 * panel until a tap closes both. One templated fixture serves the two variants, and its
 * OpenRecruit receives the run with the offers before it opens the panel.
 */
#include "BattlefieldFixture.h"

#include "pvp/battlefield/events/ZhanChangZhaoMuPanel.h"
#include "pvp/battlefield/events/ZhanChangZhaoMuResultPanel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "ui/widgets/ScreenKit.h"

namespace {

using json = nlohmann::json;

// The panel type alone picks the variant: kCopy switches the scene paths, the panel ids, the
// packet number (322 for the copy, 315 otherwise) and the flag passed to Run, so the helpers read
// the same in both suites.
template <class Panel>
class RecruitOf : public BattlefieldTest {
protected:
    static constexpr bool kCopy = std::is_same_v<Panel, KuangYeZhanChangZhaoMuPanel>;
    std::string Win() const { return std::string("UIRoot/Center/") + (kCopy ? "KuangYe" : "") + "ZhanChangZhaoMuPanel/Window/"; }
    std::string Popup() const {
        return std::string("UIRoot/Center/") + (kCopy ? "KuangYe" : "") + "ZhanChangZhaoMuResultPanel/Window/";
    }
    PANEL_ID Id() const { return kCopy ? PANEL_ID::KuangYeZhanChangZhaoMuPanel : PANEL_ID::ZhanChangZhaoMuPanel; }
    PANEL_ID PopupId() const {
        return kCopy ? PANEL_ID::KuangYeZhanChangZhaoMuResultPanel : PANEL_ID::ZhanChangZhaoMuResultPanel;
    }
    int Pkt() const { return kCopy ? 322 : 315; }
    Panel* OpenRecruit(const json& offers = {10021, 10022, 10023}) {
        Receive(Run({{"e", 2}, {"f", offers}, {"heros", Heros(3)}}, kCopy));
        return Open<Panel>(Id());
    }
    std::string Card(int i) const { return Win() + "cells/cell" + std::to_string(i) + "/"; }
};

using RecruitTest = RecruitOf<ZhanChangZhaoMuPanel>;
using CopyRecruitTest = RecruitOf<KuangYeZhanChangZhaoMuPanel>;

TEST_F(RecruitTest, ChooseNeedsACardAndSendsTheLastOneOpened) {
    ZhanChangZhaoMuPanel* p = OpenRecruit();
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(Card(0) + "front/txtName"), "英雄21");
    Click(Win() + "btnChoose");
    EXPECT_EQ(LastTip(), "请选择一个伙伴");
    EXPECT_TRUE(Sent(315).empty());
    EXPECT_FALSE(IsOpen(PopupId()));

    Click(Card(1) + "btnOpen");
    EXPECT_TRUE(Active(Card(1) + "btnInfo"));
    // Opening card 2 takes the selection away from card 1. Cards follow the order of the offers,
    // so the choice below must send 10023.
    Click(Card(2) + "btnOpen");
    EXPECT_FALSE(Active(Card(1) + "btnInfo"));
    EXPECT_FALSE(Active(Card(1) + "gameObjectEft"));
    EXPECT_TRUE(Active(Card(2) + "btnInfo"));
    EXPECT_TRUE(Active(Card(2) + "gameObjectEft"));
    Click(Win() + "btnChoose");
    ASSERT_EQ(Sent(315).size(), 1u);
    EXPECT_EQ(Sent(315)[0]["operate"], 2);
    EXPECT_EQ(Sent(315)[0]["id"], 10023);
    Frame();
    EXPECT_TRUE(IsOpen(PopupId()));
    EXPECT_TRUE(IsOpen(Id()));

    // The popup closes at the first tap, before any answer, and takes the recruit panel along.
    Click(Popup() + "btnClose");
    Frame();
    EXPECT_FALSE(IsOpen(PopupId()));
    EXPECT_FALSE(IsOpen(Id()));
}

TEST_F(RecruitTest, SkipShowsAfterHalfASecondAndJumpsTheEntranceToItsEnd) {
    ZhanChangZhaoMuPanel* p = OpenRecruit();
    ASSERT_TRUE(p);
    EXPECT_FALSE(Active(Win() + "btnJump"));
    AdvanceTime(0.45);
    EXPECT_FALSE(Active(Win() + "btnJump"));
    // 0.45 s lies before the half second, and 0.45 + 0.1 = 0.55 s just after it.
    AdvanceTime(0.1);
    ASSERT_TRUE(Active(Win() + "btnJump"));
    Click(Win() + "btnJump");
    EXPECT_FALSE(Active(Win() + "btnJump"));
    EXPECT_FALSE(Active(Win() + "groupEft"));
    // The test advances no time after the click, so these end positions must come from the jump
    // itself and not from the entrance running on.
    const plat::Vec3 title = driver.Find(Win() + "title")->localPosition();
    EXPECT_EQ(title.x, -40);
    EXPECT_EQ(title.y, 592);
    EXPECT_EQ(driver.Find(Card(0))->localPosition().y, 0);

    // A second opening lets the entrance run out without a skip: the button is there at 0.6 s and
    // gone at 1.6 s.
    ScreenKit::Close(Id());
    ZhanChangZhaoMuPanel* again = OpenRecruit();
    ASSERT_TRUE(again);
    AdvanceTime(0.6);
    EXPECT_TRUE(Active(Win() + "btnJump"));
    AdvanceTime(1.0); // the last card has arrived
    EXPECT_FALSE(Active(Win() + "btnJump"));
}

TEST_F(RecruitTest, AnOfferWithoutAHeroRowLeavesItsCardHidden) {
    OpenRecruit({10021, 0, 99999});
    EXPECT_TRUE(Active(Card(0)));
    EXPECT_FALSE(Active(Card(1)));
    EXPECT_FALSE(Active(Card(2)));
}

TEST_F(CopyRecruitTest, TheCopysPopupFollowsItsOwnMessageAndSends322) {
    KuangYeZhanChangZhaoMuPanel* p = OpenRecruit();
    ASSERT_TRUE(p);
    EXPECT_EQ(driver.Find(Win() + "btnChaKan"), nullptr);
    Click(Card(0) + "btnOpen");
    Click(Win() + "btnChoose");
    ASSERT_EQ(Sent(322).size(), 1u);
    EXPECT_EQ(Sent(322)[0]["id"], 10021);
    EXPECT_TRUE(Sent(315).empty());
    Frame();
    auto* popup = Find<KuangYeZhanChangZhaoMuResultPanel>("UIRoot/Center/KuangYeZhanChangZhaoMuResultPanel");
    ASSERT_TRUE(popup);
    // Both messages carry the same e, so the variant flag makes the difference: the battlefield's
    // message leaves the count at 0, and the copy's raises it to 1.
    Receive(Run({{"e", 1}}));
    EXPECT_EQ(popup->attacksPlayed, 0);
    Receive(Run({{"e", 1}}, true));
    EXPECT_EQ(popup->attacksPlayed, 1);
}

} // namespace
