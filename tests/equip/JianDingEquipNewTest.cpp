/*
 * Tests JianDingEquipNew, created straight from its template without the forge page around it. The
 * tests tick its checkbox, tap its cards and feed waiting lists, then compare the 105 requests as
 * pairs of position and operation, where 1 appraises and 2 collects. A running chain alternates
 * the two on timers, so time must be advanced after each list.
 */
#include "ForgeFixture.h"

#include "equip/forge/JianDingEquipCellNew.h"
#include "equip/forge/JianDingEquipNew.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

// The single-result design, from its template on the page's centre.
class JianDingNewTest : public ForgeTest {
protected:
    JianDingNewTest() {
        Cost(10, 100);
        RongLian(1000);
        Row(301, 3, 3);       // blue shoulders
        Row(302, 3, 2, 5);    // green set shoulders
        Row(309, 9, 4);       // purple two-handed
    }
    // Each call creates a further screen and leaves earlier ones in place; null means the template
    // did not load.
    JianDingEquipNew* OpenScreen() {
        plat::GameObject* go = PanelLoader::Instantiate("UI/EquipPanel/JianDingEquipNew", center);
        Frame();
        return go ? go->GetComponent<JianDingEquipNew>() : nullptr;
    }
    std::vector<std::pair<int, int>> Appraisals() {
        std::vector<std::pair<int, int>> out;
        for (const auto& j : Sent(105)) out.emplace_back(j["wareType"].get<int>(), j["operate"].get<int>());
        return out;
    }
};

TEST_F(JianDingNewTest, TheSetLockWaitsForAReincarnationWhateverTheProgress) {
    // High progress alone must not show the lock; one rebirth does, seen on a screen opened after
    // the change.
    guaji = 5000;
    JianDingEquipNew* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->checkboxSuoDing->gameObject()->activeSelf());
    zhuanshen = 1;
    EXPECT_TRUE(OpenScreen()->checkboxSuoDing->gameObject()->activeSelf());
}

TEST_F(JianDingNewTest, ItsChainStopsOnAnySetPieceAndCollectsEveryWaitingPiece) {
    JianDingEquipNew* screen = OpenScreen();
    screen->checkbox->BtnClick(screen->checkbox->gameObject());
    screen->cell3->ClickBtn(screen->cell3->gameObject());
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(screen->nowLianXu, 3);
    EXPECT_TRUE(screen->btnStop->activeSelf());

    session().ClearRequests();
    // The reply to the appraisal: the card shows the piece, and the chain collects it after a
    // short delay.
    Waiting({Piece(900, 301)});
    EXPECT_TRUE(screen->cell3->groupActive->activeSelf());
    EXPECT_FALSE(screen->btnChaKan->activeSelf()); // not while a chain runs
    Advance(0.25);
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 2}}));
    session().ClearRequests();
    // An empty list means the piece was collected, which lets the chain appraise the same position
    // again.
    Waiting({});
    Advance(0.07);
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 1}}));

    session().ClearRequests();
    Waiting({Piece(901, 302)}); // a green set piece ends this design's chain
    Advance(0.5);
    EXPECT_TRUE(Appraisals().empty());
    EXPECT_EQ(ui->tips.back(), "自动鉴定结束");
    EXPECT_EQ(screen->nowLianXu, JianDingEquipNew::kNoPos);
    EXPECT_TRUE(screen->btnChaKan->activeSelf());

    // One click collects both pieces, each by its position: ware type 3 goes to position 3, the
    // two-handed type 9 to position 7.
    Waiting({Piece(902, 302), Piece(903, 309)});
    screen->BtnClick(screen->btnLingQu.Get());
    EXPECT_EQ(Appraisals(), (std::vector<std::pair<int, int>>{{3, 2}, {7, 2}}));
}

} // namespace
