/*
 * Drives the hero awakening screen of the battlefield: which heroes it offers, how they are laid
 * out in rows, what choosing one draws and when its result popup may close. Each test sends a run
 * state with a list of heroes before opening the panel, so the candidates come from that message.
 * Choosing a hero and pressing the button sends request 315, and the popup then ignores its close
 * button until an answer to that request arrives.
 */
#include "BattlefieldFixture.h"

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "pvp/battlefield/events/ZhanChangJueXingPanel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using json = nlohmann::json;
// Both paths end in a slash because the tests append the widget's name directly.
constexpr const char* kWin = "UIRoot/Center/ZhanChangJueXingPanel/Window/";
constexpr const char* kPopup = "UIRoot/Center/ZhanChangJueXingResultPanel/Window/";

class AwakenTest : public BattlefieldTest {
protected:
    // The first awake heroes of the list count as awakened already, so heroes - awake candidates
    // remain.
    ZhanChangJueXingPanel* OpenAwaken(int heroes, int awake) {
        Receive(Run({{"e", 3}, {"heros", Heros(heroes, awake)}}));
        return Open<ZhanChangJueXingPanel>(PANEL_ID::ZhanChangJueXingPanel);
    }
    // Heroes shown by the list, row by row.
    std::vector<int> ShownPerRow(ZhanChangJueXingPanel* p) {
        std::vector<int> out;
        for (auto* bar : p->scrollView->gameObject()->GetComponentsInChildren<ZhanChangJueXingHeroBar>()) {
            int shown = 0;
            // Adds 1 for each visible cell; an empty place adds 0 and is not dereferenced.
            for (auto& c : bar->cells) shown += c && c->gameObject()->activeSelf();
            out.push_back(shown);
        }
        return out;
    }
    void TapHero(ZhanChangJueXingPanel* p, int row, int cell) {
        auto bars = p->scrollView->gameObject()->GetComponentsInChildren<ZhanChangJueXingHeroBar>();
        // Protects the index below; a negative row turns into a huge size_t and fails here too. A
        // failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_LT(size_t(row), bars.size());
        testsupport::ClickListener(bars[size_t(row)]->cells[size_t(cell)]->gameObject());
        Frame();
    }
};

TEST_F(AwakenTest, AllAwakenedLeavesThreeEmptyRowsAndChooseOnlyTips) {
    ZhanChangJueXingPanel* p = OpenAwaken(4, 4);
    ASSERT_TRUE(p);
    // Three rows are the least the list shows, even with no candidate to fill them.
    EXPECT_EQ(p->rowCount, 3u);
    EXPECT_EQ(ShownPerRow(p), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Active(std::string(kWin) + "objWeiXuanZe"));
    EXPECT_FALSE(Active(std::string(kWin) + "objSkill"));
    Click(std::string(kWin) + "btnJueXing");
    EXPECT_EQ(LastTip(), "请选择一个伙伴");
    EXPECT_TRUE(Sent(315).empty());
}

TEST_F(AwakenTest, RowsHoldFiveCandidatesAndGrowPastFifteen) {
    ZhanChangJueXingPanel* p = OpenAwaken(7, 2);
    ASSERT_TRUE(p);
    // 7 heroes less 2 awakened leave 5, exactly one full row.
    EXPECT_EQ(ShownPerRow(p), (std::vector<int>{5, 0, 0}));

    // Sixteen is the first number that three rows of five cannot hold, so a fourth row appears
    // with one hero in it. Fifteen must still give three.
    std::vector<StaticHeroVo> sixteen(16);
    const auto rows = ZhanChangJueXingPanel::Rows(sixteen);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[3].heroes[0].has_value());
    EXPECT_FALSE(rows[3].heroes[1].has_value());
    EXPECT_EQ(ZhanChangJueXingPanel::Rows(std::vector<StaticHeroVo>(15)).size(), 3u);
}

TEST_F(AwakenTest, TappingTheChosenHeroAgainKeepsBothViews) {
    ZhanChangJueXingPanel* p = OpenAwaken(7, 2);
    ASSERT_TRUE(p);
    TapHero(p, 0, 0);
    EXPECT_EQ(Text(std::string(kWin) + "txtName"), "英雄3"); // the first not awakened
    EXPECT_EQ(p->viewsBuilt, 1);
    TapHero(p, 0, 0);
    // The count of built views stays at 1, so the second tap on the same hero rebuilt nothing.
    // Another hero raises it to 2.
    EXPECT_EQ(p->viewsBuilt, 1);
    TapHero(p, 0, 1);
    EXPECT_EQ(p->viewsBuilt, 2);
    EXPECT_EQ(Text(std::string(kWin) + "txtName"), "英雄4");
}

TEST_F(AwakenTest, ThePopupClosesOnlyAfterARealAnswerOrARefusal) {
    ZhanChangJueXingPanel* p = OpenAwaken(3, 0);
    ASSERT_TRUE(p);
    // The third cell is the third hero, as none is awakened, which gives the id 10003 in the
    // request.
    TapHero(p, 0, 2);
    Click(std::string(kWin) + "btnJueXing");
    ASSERT_EQ(Sent(315).size(), 1u);
    EXPECT_EQ(Sent(315)[0]["operate"], 3);
    EXPECT_EQ(Sent(315)[0]["id"], 10003);
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::ZhanChangJueXingResultPanel));

    Click(std::string(kPopup) + "btnClose");
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangJueXingResultPanel));
    EventCenter::instance->CallEvent(ZhanChangModel::kPd, {}); // a closing screen's nudge, no message
    Click(std::string(kPopup) + "btnClose");
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangJueXingResultPanel));
    // d tells which request is being answered. 314 is not the 315 the popup waits for, so it has
    // to stay open.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", ""}, {"d", 314}}); // another request's answer
    Click(std::string(kPopup) + "btnClose");
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangJueXingResultPanel));

    // The state with the heroes awakened is the real answer. Closing the popup now closes the
    // awakening panel too.
    Receive(Run({{"e", 1}, {"heros", Heros(3, 3)}}));
    Click(std::string(kPopup) + "btnClose");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangJueXingResultPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangJueXingPanel));

    ZhanChangJueXingPanel* again = OpenAwaken(3, 0);
    TapHero(again, 0, 0);
    Click(std::string(kWin) + "btnJueXing");
    Frame();
    // The same kind of message as before but with d 315, so it answers this request and frees the
    // close button, although no new state came.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", ""}, {"d", 315}}); // refused
    Click(std::string(kPopup) + "btnClose");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangJueXingResultPanel));
}

} // namespace
