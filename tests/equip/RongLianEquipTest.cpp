/*
 * Tests smelting from the bag: the forge page's list, the one-press panel, the panel for automatic
 * smelting and the page's hint. Bag messages fill the grid, the ticked quality boxes put pieces
 * into the static Selection(), and the smelt button sends their indexes after a delay, asking
 * first when an orange piece is among them. The ticks are kept in localStorage behind the role id
 * and are read when the page opens, so tests store them before that. Delayed steps are reached
 * with Advance and Frame, and requests are looked at after those calls.
 */
#include "ForgeFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "equip/forge/EquipRongLianPanel.h"
#include "equip/forge/QuickRongLianPanel.h"
#include "equip/forge/RongLianEquip.h"
#include "equip/forge/RongLianEquipSelectBar.h"
#include "equip/forge/RongLianEquipSelectCell.h"
#include "equip/forge/RongLianSetPanel.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

// The forge page with its smelting list, opened the way the bottom bar opens it.
class RongLianTest : public ForgeTest {
protected:
    RongLianTest() {
        // Qualities 1, 2, 3 and 5 are covered; template 199, used further down, has no row at all.
        Row(101, 4, 1);  // white shoes
        Row(102, 6, 2);  // green ring
        Row(103, 1, 2);  // green helmet
        Row(104, 2, 3);  // blue armour
        Row(105, 5, 5);  // orange necklace
    }
    RongLianEquip* OpenList() {
        auto* page = Open<EquipRongLianPanel>(PANEL_ID::EquipRongLianPanel);
        if (!page) return nullptr;
        plat::GameObject* group = page->gameObject()->Find("ShowRongLianGroup");
        return group ? group->GetComponent<RongLianEquip>() : nullptr;
    }
    // Copies the rows out of the scroller, so it has to be called again after each change;
    // any_cast throws if a row holds another type.
    std::vector<RongLianRow> Rows(RongLianEquip& list) {
        std::vector<RongLianRow> rows;
        for (const auto& vo : list.myscroller->datas) rows.push_back(std::any_cast<RongLianRow>(vo->data));
        return rows;
    }
    // A static list, not tied to one page object; its entries are plain pointers and own nothing.
    std::vector<EquipVo*>& selection() { return RongLianEquip::Selection(); }
    // `count` pieces of the template from index `first` on.
    void Fill(int first, int count, int32_t templateId, bool locked = false) {
        std::vector<nlohmann::json> pieces;
        for (int i = 0; i < count; ++i) pieces.push_back(Piece(first + i, templateId, locked));
        Bag(pieces);
    }
    static std::vector<size_t> Sizes(const std::vector<nlohmann::json>& requests) {
        std::vector<size_t> out;
        for (const auto& r : requests) out.push_back(r["equips"].size());
        return out;
    }
};

TEST_F(RongLianTest, FirstStartTicksWhiteAndGreenAndTakesTheKeyFromAnotherRole) {
    // The stored value belongs to role 20002 while the player is 10001, so its ticks are dropped:
    // white and green are ticked instead, and the value is rewritten with this role's id and all
    // eight flags.
    localStorage::setItem(RongLianEquip::kSelectedKey, "20002|False|False|True|True|False|False|False|False");
    Fill(1, 1, 101);
    Fill(2, 1, 104);
    RongLianEquip* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->boxes.size(), 8u);
    EXPECT_TRUE(list->boxes[0]->Selected());
    EXPECT_TRUE(list->boxes[1]->Selected());
    EXPECT_FALSE(list->boxes[2]->Selected());
    EXPECT_EQ(localStorage::getItem(RongLianEquip::kSelectedKey), "10001|True|True|False|False|False|False|False|False");
    ASSERT_EQ(selection().size(), 1u);
    EXPECT_EQ(selection()[0]->index, 1);

    // This role's own value is read back; a box change selects and stores at once.
    ui->Destroy(PANEL_ID::EquipRongLianPanel);
    Frame();
    // Stored while the page is closed, since opening reads it. Three of the eight flags are given;
    // the other five count as unticked, as the value stored after the click shows.
    localStorage::setItem(RongLianEquip::kSelectedKey, "10001|False|False|True");
    list = OpenList();
    EXPECT_FALSE(list->boxes[0]->Selected());
    EXPECT_TRUE(list->boxes[2]->Selected());
    ASSERT_EQ(selection().size(), 1u);
    EXPECT_EQ(selection()[0]->index, 2);
    list->boxes[0]->BtnClick(list->boxes[0]->gameObject());
    EXPECT_EQ(selection().size(), 2u);
    EXPECT_EQ(localStorage::getItem(RongLianEquip::kSelectedKey), "10001|True|False|True|False|False|False|False|False");
}

TEST_F(RongLianTest, ReincarnationShowsTheSilverAndTopBoxes) {
    const struct {
        int zhuanshen;
        bool box7, box8;
    } cases[] = {{4, false, false}, {5, true, false}, {8, true, false}, {9, true, true}};
    // The cases sit on both sides of each limit: the seventh box shows from 5, the eighth from 9.
    for (const auto& c : cases) {
        zhuanshen = c.zhuanshen;
        RongLianEquip* list = OpenList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->boxes[6]->gameObject()->activeSelf(), c.box7) << c.zhuanshen;
        EXPECT_EQ(list->boxes[7]->gameObject()->activeSelf(), c.box8) << c.zhuanshen;
        ui->Destroy(PANEL_ID::EquipRongLianPanel);
        Frame();
    }
}

TEST_F(RongLianTest, TheGridKeepsFiveRowsAndPutsTheLastAddedPieceFirst) {
    Fill(1, 3, 102);
    RongLianEquip* list = OpenList();
    std::vector<RongLianRow> rows = Rows(*list);
    ASSERT_EQ(rows.size(), 5u);
    int empty = 0;
    for (const auto& r : rows)
        for (const auto& p : r.pieces) empty += p == nullptr;
    // Five rows of five are 25 cells, and three pieces leave 22 of them null.
    EXPECT_EQ(empty, 22);

    Bag({Piece(50, 103), Piece(51, 103)}); // A then B, one message
    rows = Rows(*list);
    EXPECT_EQ(rows[0].pieces[0]->index, 51);
    EXPECT_EQ(rows[0].pieces[1]->index, 50);

    // 3 + 2 + 21 pieces are one more than five rows hold.
    Fill(60, 21, 102);
    EXPECT_EQ(Rows(*list).size(), 6u); // 26 pieces
    // A removal takes the piece out of the grid.
    Receive({{"pd", EquipModel::kPd}, {"a", 2}, {"b", {Piece(51, 103)}}});
    int shown = 0;
    for (const auto& r : Rows(*list))
        for (const auto& p : r.pieces)
            if (p) {
                ++shown;
                EXPECT_NE(p->index, 51);
            }
    EXPECT_EQ(shown, 25);
}

TEST_F(RongLianTest, GridOrderPutsUnlockedThenLowerQualityThenNewPieces) {
    // Quality and slot come from the table by template id, so these loose pieces need no bag. A
    // negative result puts the first argument first.
    EquipVo white, newGreen, oldGreen, lockedWhite;
    white.equipTemlateId = 101;
    newGreen.equipTemlateId = oldGreen.equipTemlateId = 102;
    newGreen.newEquip = true;
    lockedWhite.equipTemlateId = 101;
    lockedWhite.suo = true;
    EXPECT_LT(RongLianEquip::SortEquipDesc(newGreen, oldGreen), 0);
    EXPECT_LT(RongLianEquip::SortEquipDesc(white, newGreen), 0);
    EXPECT_LT(RongLianEquip::SortEquipDesc(white, oldGreen), 0);
    // A lock weighs more than quality: the locked white comes after an unlocked green.
    EXPECT_GT(RongLianEquip::SortEquipDesc(lockedWhite, oldGreen), 0);
    // Two new pieces: the later one first; two old ones: shoes (rank 1) before the ring (rank 2)
    // before the helmet (rank 5).
    EquipVo a = newGreen, b = newGreen, ring = oldGreen, helmet = oldGreen;
    a.index = 3;
    b.index = 9;
    helmet.equipTemlateId = 103;
    EXPECT_LT(RongLianEquip::SortEquipDesc(b, a), 0);
    EXPECT_LT(RongLianEquip::SortEquipDesc(ring, helmet), 0);
}

TEST_F(RongLianTest, AnOrangePieceAsksFirstAndLowerQualitiesSmeltAtOnce) {
    Fill(1, 2, 101);
    Fill(3, 1, 105);
    RongLianEquip* list = OpenList();
    // White and green are ticked by default, so the orange piece 3 is not chosen. The 104 given to
    // Sent below picks the smelting requests and has nothing to do with template 104.
    list->ClickBtn(list->btnRongLian.Get()); // whites only
    EXPECT_TRUE(ui->confirms.empty());
    EXPECT_TRUE(list->click);
    Advance(0.8);
    ASSERT_EQ(Sent(104).size(), 1u);
    EXPECT_EQ(Sent(104)[0]["equips"], nlohmann::json::array({1, 2}));
    EXPECT_TRUE(selection().empty());

    session().ClearRequests();
    // No removal message has come for 1 and 2, so they are still in the bag and are chosen again
    // together with 3.
    list->boxes[4]->BtnClick(list->boxes[4]->gameObject()); // orange too
    list->ClickBtn(list->btnRongLian.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, RongLianEquip::kConfirmText);
    // Longer than the 0.8 that was enough above, which shows that nothing starts before OK.
    Advance(1);
    EXPECT_TRUE(Sent(104).empty());
    ui->PressOK();
    Advance(0.8);
    ASSERT_EQ(Sent(104).size(), 1u);
    EXPECT_EQ(Sent(104)[0]["equips"], nlohmann::json::array({1, 2, 3}));
}

TEST_F(RongLianTest, ManyPiecesGoOutInRequestsOf101AfterTheEffect) {
    Fill(1, 250, 101);
    RongLianEquip* list = OpenList();
    ASSERT_EQ(selection().size(), 250u);
    list->ClickBtn(list->btnRongLian.Get());
    list->ClickBtn(list->btnRongLian.Get()); // ignored while the effect plays
    // The effect ends between 0.7 and 0.8 seconds; the requests then go out together, 101 + 101 +
    // 48 = 250.
    Advance(0.7);
    EXPECT_TRUE(Sent(104).empty());
    Advance(0.1);
    const auto sent = Sent(104);
    EXPECT_EQ(Sizes(sent), (std::vector<size_t>{101, 101, 48}));
    // Joined in sending order, the requests must hold each index from 1 to 250 once; a slip at a
    // batch edge would lose or repeat one.
    std::vector<int> all;
    for (const auto& r : sent)
        for (const auto& i : r["equips"]) all.push_back(i.get<int>());
    std::vector<int> expected;
    for (int i = 1; i <= 250; ++i) expected.push_back(i);
    EXPECT_EQ(all, expected);
}

TEST_F(RongLianTest, AChosenPieceThatLeftTheBagIsNotSent) {
    Fill(1, 3, 101);
    RongLianEquip* list = OpenList();
    ASSERT_EQ(selection().size(), 3u);
    // Action 2 removes the piece after it was chosen, so the selection made on opening can't be
    // sent as it stood.
    Receive({{"pd", EquipModel::kPd}, {"a", 2}, {"b", {Piece(2, 101)}}}); // exchanged away meanwhile
    list->ClickBtn(list->btnRongLian.Get());
    Advance(0.8);
    ASSERT_EQ(Sent(104).size(), 1u);
    EXPECT_EQ(Sent(104)[0]["equips"], nlohmann::json::array({1, 3}));
}

TEST_F(RongLianTest, PressesTellTapsScrollsAndLongPressesApart) {
    Fill(1, 1, 104);                // blue, not ticked
    Fill(2, 1, 102, /*locked*/ true);
    RongLianEquip* list = OpenList();
    // Green is ticked by default, yet the locked green piece is not chosen: the boxes pass over
    // locked pieces.
    ASSERT_TRUE(selection().empty());
    auto* bar = static_cast<RongLianEquipSelectBar*>(list->myscroller->GetBar(0));
    ASSERT_NE(bar, nullptr);
    RongLianEquipSelectCell* blue = bar->equip1.Get();   // unlocked first
    RongLianEquipSelectCell* locked = bar->equip2.Get();
    ASSERT_EQ(blue->equipVo->index, 1);
    ASSERT_EQ(locked->equipVo->index, 2);
    plat::UIPanel* clip = list->myscroller->panel.Get();

    // A press that scrolls 6 px: neither chosen nor opened.
    blue->Press(blue->gameObject(), true);
    // The clip offset moves between press and release, which marks the gesture as a scroll.
    clip->SetClipOffset(clip->clipOffset() + plat::Vec2(0, 6));
    blue->Press(blue->gameObject(), false);
    Advance(0.25);
    EXPECT_TRUE(selection().empty());
    EXPECT_TRUE(detailOpened.empty());

    // A tap chooses it, a second tap lets it go.
    blue->Press(blue->gameObject(), true);
    blue->Press(blue->gameObject(), false);
    // The release is given 0.25 seconds to take effect before the selection is read.
    Advance(0.25);
    ASSERT_EQ(selection().size(), 1u);
    EXPECT_TRUE(blue->selectbool);
    blue->Press(blue->gameObject(), true);
    blue->Press(blue->gameObject(), false);
    Advance(0.25);
    EXPECT_TRUE(selection().empty());

    // A locked piece opens its detail on every tap; a held press opens any piece's detail.
    for (int i = 0; i < 2; ++i) {
        locked->Press(locked->gameObject(), true);
        locked->Press(locked->gameObject(), false);
        Advance(0.25);
    }
    blue->Press(blue->gameObject(), true);
    // Here the 0.25 seconds pass before the release, which makes it a long press: it opens the
    // detail and leaves the selection alone.
    Advance(0.25);
    blue->Press(blue->gameObject(), false);
    ASSERT_EQ(detailOpened.size(), 3u);
    EXPECT_EQ(detailOpened[0]->index, 2);
    EXPECT_EQ(detailOpened[2]->index, 1);
    EXPECT_TRUE(selection().empty());
}

TEST_F(RongLianTest, QuickSmeltSendsUnlockedLowQualitiesInHundreds) {
    const struct {
        int count;
        // Batches hold 100 here against 101 in the list. An exact 100 gives no empty second
        // request, and 0 gives no request.
        std::vector<size_t> sizes;
    } cases[] = {{250, {100, 100, 50}}, {100, {100}}, {0, {}}};
    int next = 1;
    for (const auto& c : cases) {
        // Emptied directly and not by a message; next keeps moving on, so indexes stay unique over
        // the cases.
        model().items.clear();
        Fill(next, c.count, 104);
        next += c.count;
        Fill(next, 3, 105);       // orange: kept
        Fill(next + 3, 2, 101, true); // locked: kept
        Fill(next + 5, 1, 199);       // no table row, so no known quality: kept
        next += 6;
        session().ClearRequests();
        // Starting from 7 shows that the count is set anew and not added to: 3, 1 and 0 follow.
        game().dataPool->equipJianDingModel->yijianRongLianPktCount = 7;
        auto* quick = Open<QuickRongLianPanel>(PANEL_ID::QuickRongLianPanel);
        ASSERT_NE(quick, nullptr);
        quick->BtnClick(quick->btnRongLian.Get());
        Frame();
        EXPECT_FALSE(IsOpen(PANEL_ID::QuickRongLianPanel));
        EXPECT_EQ(Sizes(Sent(104)), c.sizes) << c.count;
        EXPECT_EQ(game().dataPool->equipJianDingModel->yijianRongLianPktCount, int(c.sizes.size()));
    }
}

TEST_F(RongLianTest, TheAutoSmeltPanelReadsAndStoresItsQualities) {
    const std::string key = std::string(RongLianSetPanel::kKeyPrefix) + "10001";
    // The role id is part of the key here and not of the value, and the flags are in lower case,
    // unlike those of the list.
    localStorage::setItem(key, "true|false|true");
    int called = 0;
    RongLianSetPanel* panel = RongLianSetPanel::Open(CallFunction::Keyed(this, 0, [&] { ++called; }));
    ASSERT_NE(panel, nullptr);
    Frame();
    EXPECT_TRUE(panel->boxes[0]->Selected());
    EXPECT_FALSE(panel->boxes[1]->Selected());
    EXPECT_TRUE(panel->boxes[2]->Selected());
    panel->boxes[1]->BtnClick(panel->boxes[1]->gameObject());
    panel->BtnClick(panel->btnOK.Get());
    Frame();
    EXPECT_EQ(called, 1);
    // Sixteen characters cover the first three flags and the start of the fourth, which had no
    // stored value and is written as false.
    EXPECT_EQ(localStorage::getItem(key).substr(0, 16), "true|true|true|f");
    EXPECT_FALSE(IsOpen(PANEL_ID::RongLianSetPanel));
}

TEST_F(RongLianTest, TheForgePageHintFollowsTheWaitingPieces) {
    auto* page = Open<EquipRongLianPanel>(PANEL_ID::EquipRongLianPanel);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->imgTip->activeSelf());
    // The page stays open, so the hint has to change with the message itself.
    Waiting({Piece(900, 104)});
    EXPECT_TRUE(page->imgTip->activeSelf());
    Waiting({});
    EXPECT_FALSE(page->imgTip->activeSelf());
}

} // namespace
