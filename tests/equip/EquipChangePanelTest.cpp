#include "ForgeFixture.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "equip/cells/NormalEquipSelectPanel.h"
#include "equip/forge/EquipChangePanel.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/model/EquipModel.h"
#include "ui/panels/args/ShopTuJianArgs.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

class EquipChangeTest : public ForgeTest {
protected:
    EquipChangeTest() {
        Row(601, 1, 5, 3, 50);     // the target's kind: orange set, level 50
        Row(602, 2, 5, 3, 50);
        Row(603, 2, 5, 3, 60);     // another level
        Row(604, 2, 6, 3, 50);     // another colour
        Row(605, 2, 5, 3, 50, 1);  // another rebirth tier
        Row(606, 2, 5, 0, 50);     // not a set piece
        Bag({Piece(1, 602), Piece(2, 602, true), Piece(3, 603), Piece(4, 604), Piece(5, 605), Piece(6, 606),
             Piece(7, 601)});
        ForgeHooks::hooks.openEquipChoice = [this](const std::vector<std::shared_ptr<EquipVo>>& pieces,
                                                   std::function<void(const std::shared_ptr<EquipVo>&)> chosen) {
            offered.clear();
            for (const auto& p : pieces) offered.push_back(p->index);
            choose = std::move(chosen);
        };
        // The shop's set catalogue, kept as what it is opened with.
        ArgsStub(ToInt(PANEL_ID::ShopTuJianPanel), false);
        testsupport::ArgsStubPanel::onArgs = [this](int id, const PanelArgs& args) {
            if (const auto* a = id == ToInt(PANEL_ID::ShopTuJianPanel) ? args.As<ShopTuJianArgs>("ShopTuJianPanel") : nullptr) {
                range = {a->min, a->max};
                target = a->chosen;
            }
        };
        panel = Open<EquipChangePanel>(PANEL_ID::EquipChangePanel);
    }
    void Tap(const char* name) {
        plat::GameObject* go = panel->gameObject()->Find(std::string("Window/") + name);
        if (!go) go = panel->gameObject()->Find(std::string("Window/") + name + "Layer/" + name);
        ASSERT_NE(go, nullptr) << name;
        panel->BtnClick(go);
    }
    void Pick(int32_t index) { choose(model().GetEquip(index)); }

    EquipChangePanel* panel = nullptr;
    std::vector<int32_t> offered;
    std::function<void(const std::shared_ptr<EquipVo>&)> choose;
    std::function<void(int32_t)> target;
    std::pair<int, int> range{-1, -1};
};

TEST_F(EquipChangeTest, TheChoiceListKeepsUnlockedSetPiecesOfTheLevelColourAndTier) {
    ASSERT_NE(panel, nullptr);
    Tap("btnResult");
    EXPECT_EQ(range, std::make_pair(0, 60)); // the bag's highest set level
    target(601);
    EXPECT_EQ(panel->equipResult, 601);
    EXPECT_TRUE(panel->itemResult->gameObject()->activeSelf());

    Tap("btnChoose1");
    EXPECT_EQ(offered, (std::vector<int32_t>{7, 1})); // helmet before armour
    Pick(1);
    EXPECT_EQ(panel->equipChoose1, 1);
    EXPECT_TRUE(panel->itemChoose1->gameObject()->activeSelf());
    EXPECT_EQ(panel->itemChoose1->drop, "6|602|1");
    Tap("btnChoose2");
    EXPECT_EQ(offered, (std::vector<int32_t>{7})); // the first choice is not offered again

    // A second tap on a chosen button clears it instead of opening the list.
    offered.clear();
    Tap("btnChoose1");
    EXPECT_EQ(panel->equipChoose1, 0);
    EXPECT_FALSE(panel->itemChoose1->gameObject()->activeSelf());
    EXPECT_TRUE(offered.empty());

    // No target: the other choice gives level and colour; nothing: any colour, levels 0 to 210.
    ui->tips.clear();
    panel->checkSuo->BtnClick(panel->checkSuo->gameObject()); // unlock the target
    Tap("itemResult");
    EXPECT_EQ(panel->equipResult, 0);
    Tap("btnChoose2");
    EXPECT_EQ(offered, (std::vector<int32_t>{7, 1, 3, 4}));
    Pick(3);
    Tap("btnChoose1");
    EXPECT_EQ(offered, std::vector<int32_t>{});
    Tap("btnResult");
    EXPECT_EQ(range, std::make_pair(60, 60)); // the chosen piece's level
}

TEST_F(EquipChangeTest, TheLockedTargetSurvivesAnExchangeAndOnlyTheReceivedPieceIsShown) {
    Tap("btnChange");
    EXPECT_EQ(ui->tips.back(), "还未选择目标装备");
    Tap("btnResult");
    target(601);
    Tap("btnChange");
    EXPECT_EQ(ui->tips.back(), "还未选择分解装备");
    Tap("btnChoose1");
    Pick(1);
    Tap("btnChoose2");
    Pick(7);
    Tap("btnChange");
    ASSERT_EQ(ui->confirms.back().text, "将消耗掉您选择的2件套装，是否确定兑换？");
    EXPECT_TRUE(Sent(273).empty());
    ui->PressOK();
    const auto sent = Sent(273);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["targetId"], 601);
    EXPECT_EQ(sent[0]["equipIndex1"], 1);
    EXPECT_EQ(sent[0]["equipIndex2"], 7);

    // A refusal (pd 1004) and an unrelated bag change: no reward, the choices stay.
    Receive({{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 273}, {"c", ""}, {"d", 0}});
    Bag({Piece(20, 604)});
    EXPECT_FALSE(IsOpen(PANEL_ID::GetRewardPanel));
    EXPECT_EQ(panel->equipChoose1, 1);

    Receive({{"pd", EquipModel::kPd}, {"a", 2}, {"b", {Piece(1, 602), Piece(7, 601)}}});
    Bag({Piece(21, 601)});
    EXPECT_TRUE(IsOpen(PANEL_ID::GetRewardPanel));
    EXPECT_EQ(game().dataPool->tipData.param2, "6|601|1");
    EXPECT_EQ(panel->equipResult, 601);
    EXPECT_EQ(panel->equipChoose1, 0);
    EXPECT_EQ(panel->equipChoose2, 0);
    Tap("itemResult");
    EXPECT_EQ(ui->tips.back(), "兑换目标已锁定，无法更换");
    EXPECT_EQ(panel->equipResult, 601);

    // Unlocked, the next exchange clears the target.
    panel->checkSuo->BtnClick(panel->checkSuo->gameObject());
    EXPECT_EQ(panel->imgSuo->spriteName(), "btn_suo2");
    Tap("btnChoose1");
    Pick(21);
    panel->equipChoose2 = 99; // the bag holds no second piece of the kind
    Tap("btnChange");
    ui->PressOK();
    Bag({Piece(22, 601)});
    EXPECT_EQ(panel->equipResult, 0);
}

TEST_F(EquipChangeTest, ClosingThePanelEndsItsWaitForTheExchangedPiece) {
    Tap("btnResult");
    target(601);
    panel->equipChoose1 = 1;
    panel->equipChoose2 = 7;
    Tap("btnChange");
    ui->PressOK();
    ui->Destroy(PANEL_ID::EquipChangePanel);
    Frame();
    Bag({Piece(40, 601)});
    EXPECT_FALSE(IsOpen(PANEL_ID::GetRewardPanel));
}

TEST_F(EquipChangeTest, WithoutSetPiecesAboveTwentyTheCatalogueRangeIsZeroToTwenty) {
    model().items.clear();
    Row(610, 1, 5, 3, 12);
    Bag({Piece(30, 610), Piece(31, 606)});
    Tap("btnResult");
    EXPECT_EQ(range, std::make_pair(0, 20));
}

// The choice buttons as the equipment feature registers them: the choice grid lists the
// offered pieces, and a tap on one fills the button and closes the grid.
TEST_F(EquipChangeTest, TheChoiceGridOfTheRegistrationOffersThePiecesAndATapChoosesOne) {
    ForgeHooks::hooks.openEquipChoice = ForgeTest::Registered().openEquipChoice;
    Tap("btnChoose1");
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::NormalEquipSelectPanel);
    auto* grid = go ? go->GetComponent<NormalEquipSelectPanel>() : nullptr;
    ASSERT_NE(grid, nullptr);
    std::vector<int32_t> listed;
    for (const auto& p : grid->cells) listed.push_back(p->index);
    EXPECT_EQ(listed, (std::vector<int32_t>{7, 1, 3, 4})); // no target yet: any level and colour
    Frame();

    ASSERT_TRUE(driver.Press("UIRoot/Center/NormalEquipSelectPanel/Window/Scroller/Anchor/0: EquipChangeBar/equip1"))
        << driver.lastError();
    driver.Release();
    AdvanceTime(0.25);
    EXPECT_EQ(panel->equipChoose1, 7);
    EXPECT_EQ(panel->itemChoose1->drop, "6|601|1");
    EXPECT_FALSE(IsOpen(PANEL_ID::NormalEquipSelectPanel));
}

} // namespace
