/*
 * Tests the list of saved configurations as opened for one hero: stepping through the line-up, the
 * content of the rows, and the wear, move, clear and rename buttons. Each test stores
 * configurations with Save, opens the list for one of three owned heroes and clicks buttons on its
 * rows, then checks the messages sent, the tips and the panels on screen. A changed order is
 * different: it stays in the model and goes out when the list closes, so tests about it have to
 * call Close first.
 */
#include <nlohmann/json.hpp>

#include "EquipConfigFixture.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "equip/info/EquipConfigInfoOnePanel.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/save/EquipSaveVo.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/wardrobe/EquipConfigBar.h"
#include "hero/wardrobe/EquipConfigBodyCell.h"
#include "hero/wardrobe/EquipConfigPanel.h"
#include "hero/wardrobe/EquipNameEditPanel.h"
#include "platform/widgets/UIInput.h"
#include "startup/config/StaticHeroPool.h"
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/text/EquipVo.h"

namespace {
class EquipConfigPanelTest : public EquipConfigTest {
protected:
    EquipConfigPanelTest() {
        AddHero(80000001);
        AddHero(30001).heroName = "弓手";
        AddHero(30002).heroName = "法师";
        Row(101, 1);
        Row(107, 7);
        Row(108, 8);
        Row(109, 9);
        // The first argument is the hero's index, 5, 7 and 9 here; the line-up and the wear
        // message use it, not the template id.
        role = OwnHero(5, 80000001);
        role->isMainRole = true;
        archer = OwnHero(7, 30001);
        mage = OwnHero(9, 30002);
        // The main role is shown under the player's name, so this text is expected in its row
        // instead of a hero name from the table.
        game().dataPool->roleVo.roleName = "主角甲";
    }
    EquipConfigPanel* Open(std::shared_ptr<HeroVo> hero) {
        auto* p = OpenPanel<EquipConfigPanel>(PANEL_ID::EquipConfigPanel);
        if (p) p->Create(std::move(hero));
        Frame();
        return p;
    }
    EquipConfigBar* Bar(EquipConfigPanel* p, int i) {
        // Gives null when the row does not exist or has another type; tests that depend on it
        // assert the result.
        return dynamic_cast<EquipConfigBar*>(p->myscroller.Get()->GetBar(i));
    }
    void Close() {
        ui->Destroy(PANEL_ID::EquipConfigPanel);
        Frame();
    }
    EquipSaveModel& Model() { return *game().dataPool->equipSaveModel; }
    std::shared_ptr<HeroVo> role, archer, mage;
};

TEST_F(EquipConfigPanelTest, ArrowsFollowTheLineUpSkippingEmptyPlacesAndWrapping) {
    // Places count from 0 and 0 marks an empty one, so archer (7) stands at place 1 and mage (9)
    // at place 3. Next runs towards higher places, Forward towards lower ones.
    lineUp.line = {0, 7, 0, 9, 0, 0};
    auto* p = Open(mage);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->btnForward.Get()->activeSelf());
    p->ClickBtn(p->btnNext.Get()); // from place 3 past the empty tail to place 1
    EXPECT_EQ(p->nowHero, archer);
    p->ClickBtn(p->btnForward.Get()); // from place 1 back over the head to place 3
    EXPECT_EQ(p->nowHero, mage);
    p->ClickBtn(p->btnForward.Get());
    EXPECT_EQ(p->nowHero, archer);
    // With no hero left to find, the search has to end after one round and keep the current hero
    // instead of looping.
    lineUp.line = {0, 0, 0, 0, 0, 0}; // every place emptied while the list is open
    p->ClickBtn(p->btnNext.Get());
    EXPECT_EQ(p->nowHero, archer);
    Close();
    // Hero 5 is not in the line-up, so there is no place to step from and both arrows are hidden.
    auto* outside = Open(role);
    ASSERT_TRUE(outside);
    EXPECT_FALSE(outside->btnForward.Get()->activeSelf());
    EXPECT_FALSE(outside->btnNext.Get()->activeSelf());
}

TEST_F(EquipConfigPanelTest, RowsShowTheWearerAndTheWornMark) {
    Save(1, "方案1", {});
    Save(2, "玄武阵", {Piece(11, 109), Piece(12, 101)});
    Save(3, "空", {});
    // A hero's savePageIndex names the configuration it wears by index, which is how a row finds
    // its wearer.
    archer->savePageIndex = 1;
    role->savePageIndex = 2;
    auto* p = Open(archer);
    ASSERT_TRUE(p);
    // The mark belongs to the hero the list was opened for: row 1 names the main role as wearer
    // but has no mark, because the list was opened for archer.
    struct Case {
        int row;
        std::string name, wearer;
        bool mark;
    } cases[] = {{0, "方案1", "弓手", true}, {1, "玄武阵", "主角甲", false}, {2, "空", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipConfigBar* bar = Bar(p, c.row);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->txtName.Get()->text(), c.name);
        EXPECT_EQ(bar->txtNowWare.Get()->text(), c.wearer);
        EXPECT_EQ(bar->imgChuanDaiZhong.Get()->activeSelf(), c.mark);
    }
    // A two-handed main hand locks the off hand; the pieces sit in their position's cell.
    EquipConfigBar* two = Bar(p, 1);
    ASSERT_EQ(two->equips.size(), 8u);
    EXPECT_TRUE(two->equips[7].Get()->suo.Get()->activeSelf());
    // Cells count from 0 and positions from 1, so the helmet sits in cell 0. The two-handed piece
    // sits in the main hand's cell 6 although its own position is 9.
    EXPECT_EQ(two->equips[6].Get()->equipVo->index, 11);
    EXPECT_EQ(two->equips[0].Get()->equipVo->index, 12);
    EXPECT_FALSE(Bar(p, 0)->equips[7].Get()->suo.Get()->activeSelf());
}

TEST_F(EquipConfigPanelTest, WearSendsTheHeroAndPageAndTipsAtOnce) {
    Save(4, "A", {});
    auto* p = Open(mage);
    ASSERT_TRUE(p);
    EquipConfigBar* bar = Bar(p, 0);
    ASSERT_TRUE(bar);
    bar->BtnClick(bar->btnEquip.Get());
    auto sent = Sent(257);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["heroIndex"], 9);
    // The message carries the configuration's index 4, not its row number 0.
    EXPECT_EQ(sent[0]["pageIndex"], 4);
    // No server answer has been fed in at this point, so the tip does not wait for one.
    EXPECT_EQ(LastTip(), "更换成功");
}

TEST_F(EquipConfigPanelTest, TheOrderIsSentOnceOnCloseAndOnlyAfterAMove) {
    Save(1, "A", {});
    Save(2, "B", {});
    Save(3, "C", {});
    auto* p = Open(mage);
    ASSERT_TRUE(p);
    Close();
    // Opening and closing without a move must not send an order.
    EXPECT_TRUE(Sent(274).empty());
    p = Open(mage);
    ASSERT_TRUE(p);
    EquipConfigBar* second = Bar(p, 1);
    ASSERT_TRUE(second);
    // Moving the second row up swaps it with the first, turning 1, 2, 3 into 2, 1, 3. The row is
    // fetched again after the frame because the list has been redrawn.
    second->BtnClick(second->btnUp.Get());
    Frame();
    EXPECT_EQ(Bar(p, 0)->saveVo->index, 2); // redrawn in the new order
    Close();
    auto sent = Sent(274);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["indexs"], nlohmann::json::array({2, 1, 3}));
    // The flag is cleared by the send, so closing the list again would not repeat the order.
    EXPECT_FALSE(Model().updateIndex);
}

TEST_F(EquipConfigPanelTest, ClearAsksThenSendsAnEmptyPieceList) {
    Save(4, "A", {Piece(12, 101)});
    auto* p = Open(mage);
    ASSERT_TRUE(p);
    EquipConfigBar* bar = Bar(p, 0);
    bar->BtnClick(bar->btnDelete.Get());
    Frame();
    ConfirmPanel* confirm = ui->nowConfirmPanel.Get();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->txtDesc.Get()->text(), "是否清空衣柜？");
    // Nothing may go out until the player has confirmed.
    EXPECT_TRUE(Sent(256).empty());
    confirm->BtnClick(confirm->btnOK.Get());
    auto sent = Sent(256);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["index"], 4);
    // Clearing is a save (operate 2) with no pieces. The field has to be an empty array, as a JSON
    // null would not compare equal.
    EXPECT_EQ(sent[0]["equipIndexs"], nlohmann::json::array());
}

TEST_F(EquipConfigPanelTest, RenameRefusesAnEmptyNameAndSendsOnlyAChange) {
    Save(4, "A", {});
    auto* p = Open(mage);
    ASSERT_TRUE(p);
    EquipConfigBar* bar = Bar(p, 0);
    auto type = [&](const std::string& name) {
        bar->BtnClick(bar->groupName.Get());
        Frame();
        EquipNameEditPanel* box = bar->editPanel.Get();
        EXPECT_TRUE(box);
        // An assertion that returns would leave just the lambda, so a missing box is reported
        // above and skipped here.
        if (!box) return;
        box->inputName.Get()->SetValue(name);
        box->ClickOk(box->btnOk.Get());
        Frame();
    };
    type("");
    EXPECT_EQ(LastTip(), "名称不能为空");
    EXPECT_TRUE(IsOpen(PANEL_ID::EquipNameEditPanel));
    EXPECT_FALSE(ui->nowConfirmPanel.Get());
    // The refused box is still open and has to go before the row opens the next one.
    ui->Destroy(PANEL_ID::EquipNameEditPanel);
    Frame();
    // The old name passes the empty check and still asks for confirmation, but OK then closes the
    // box without sending.
    type("A");
    ConfirmPanel* confirm = ui->nowConfirmPanel.Get();
    ASSERT_TRUE(confirm);
    confirm->BtnClick(confirm->btnOK.Get());
    Frame();
    EXPECT_TRUE(Sent(256).empty());
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipNameEditPanel));
    type("新名字");
    // Fetched again, since the earlier confirmation has already been answered.
    confirm = ui->nowConfirmPanel.Get();
    ASSERT_TRUE(confirm);
    confirm->BtnClick(confirm->btnOK.Get());
    Frame();
    auto sent = Sent(256);
    // Exactly one message shows that confirming the unchanged name added none.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["name"], "新名字");
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipNameEditPanel));
}

TEST_F(EquipConfigPanelTest, ListCellsNeverOfferTakeOff) {
    Save(4, "A", {Piece(12, 101)});
    auto* p = Open(mage);
    ASSERT_TRUE(p);
    EquipConfigBodyCell* cell = Bar(p, 0)->equips[0].Get();
    cell->ClickBtn(cell->gameObject());
    Frame();
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::EquipConfigInfoOnePanel);
    ASSERT_TRUE(go);
    auto* detail = go->GetComponent<EquipConfigInfoOnePanel>();
    ASSERT_TRUE(detail);
    // The list shows saved content and has no working copy to take a piece from, so the detail
    // panel hides this button.
    EXPECT_FALSE(detail->btnXieXia.Get()->activeSelf());
    ui->Destroy(PANEL_ID::EquipConfigInfoOnePanel);
    Frame();
    Bar(p, 0)->equips[1].Get()->ClickBtn(nullptr); // an empty slot opens nothing
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipConfigInfoOnePanel));
}
} // namespace
