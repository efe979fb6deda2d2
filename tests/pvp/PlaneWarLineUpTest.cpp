/*
 * Checks the line-up screen and its hero selector: how proposed slots find owned heroes, which
 * requests the buttons send, how cells are dragged and which heroes may be chosen. Tests own some
 * heroes, receive a season state with Teams as its edit, open the screen and read the slots
 * through Slot. The slots belong to the panel class and not to one panel object. Placing a hero
 * takes two events in order, first the cell and then the hero. Sign-up, rebuild, change of
 * partners and reorder each pass through a confirmation that ConfirmButton or the test itself
 * presses.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlaneWarFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hub/HubReads.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/widgets/UILabel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenCell.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenCellIcon.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"
#include "pvp/planewar/panels/WeiMianZhanHeroSelectPanel.h"
#include "ui/lists/EndlessScrollView.h"

using nlohmann::json;

namespace {

class PlaneWarLineUpTest : public PlaneWarTest {
protected:
    PlaneWarLineUpTest() {
        // Template 20001 + t gets type 1 + t % 3 and zhongzu t % 5, so 20002 has type 2 and
        // zhongzu 1. The selector test relies on these types.
        for (int t = 0; t < 18; ++t) AddRow(20001 + t, 5, 5, 1 + t % 3, t % 5);
    }
    // Teams of six distinct templates 20001.. (team 1), 20007.. (team 2), 20013.. (team 3).
    static json Teams(const json& edit = json::object()) {
        json m = {{"a", {20001, 20002, 20003, 20004, 20005, 20006}}, {"b", {20007, 20008, 20009, 20010, 20011, 20012}},
                  {"c", {20013, 20014, 20015, 20016, 20017, 20018}}};
        // Stars 3 and grade 2 are what an owned hero has to reach for a proposed slot.
        for (const char* k : {"g", "h", "i"}) m[k] = {3, 3, 3, 3, 3, 3};
        for (const char* k : {"d", "e", "f"}) m[k] = {2, 2, 2, 2, 2, 2};
        for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
        return m;
    }
    // Every proposed slot has an owned hero that fits (index = 100 + template offset).
    void OwnAll() {
        // Stars and grade equal the demand exactly, so these heroes fit with nothing to spare.
        // Cell i holds hero number 101 + i.
        for (int t = 0; t < 18; ++t) Own(101 + t, 20001 + t, 3, 2);
    }
    WeiMianZhanBuZhenPanel* OpenLineUp(int finals = 0) {
        session().ClearRequests();
        auto* p = Open<WeiMianZhanBuZhenPanel>(PANEL_ID::WeiMianZhanBuZhenPanel);
        // A nonzero value opens the finals form; what is passed on is 1 in either case.
        if (p && finals) {
            p->Create(1);
            Frame();
        }
        return p;
    }
    // Gives null for an empty slot, and `k` counts from 0.
    static HeroVo* Slot(int team, int k) { return WeiMianZhanBuZhenPanel::Team(team)->Get(k).get(); }
    WeiMianZhanBuZhenCellIcon* Cell(WeiMianZhanBuZhenPanel* p, int team, int k) {
        auto& list = team == 1 ? p->herosFirstLst : team == 2 ? p->herosSecondLst : p->herosThirdLst;
        return list[size_t(k)].Get();
    }
    // Release gets no target object, so the screen has to find the cell under the drop from its
    // position.
    void DropOnto(WeiMianZhanBuZhenCellIcon* from, WeiMianZhanBuZhenCellIcon* onto) {
        from->OnDragDropStart();
        from->gameObject()->SetLocalPosition(onto->gameObject()->localPosition());
        from->OnDragDropRelease(nullptr);
        Frame();
    }
    void ConfirmButton(plat::GameObject* btn) {
        Click(btn);
        ui->PressOK();
        Frame();
    }
};

} // namespace

TEST_F(PlaneWarLineUpTest, AProposedSlotTakesTheLastOwnedHeroThatFits) {
    struct Case {
        const char* what;
        int star, pinjie;
        bool inHall;
        bool filled;
    };
    const Case cases[] = {
        {"more stars", 4, 2, false, true},
        {"fewer stars", 2, 2, false, false},
        {"lower grade", 3, 1, false, false},
        {"in a collection hall", 4, 2, true, false},
    };
    for (const Case& c : cases) {
        // Heroes and halls left by the previous case would change the result, so both start empty.
        game().dataPool->heroModel->cells.clear();
        auto& halls = *game().dataPool->heroTuJianGuanModel;
        halls = HeroTuJianGuanModel();
        HeroVo& h = Own(7, 20001, c.star, c.pinjie);
        if (c.inHall) {
            // "c" names hero number 7, the one owned above. With 4 stars and grade 2 it would fit,
            // so the hall alone keeps it out.
            halls.Update(json{{"tujians", {{{"a", 1}, {"b", 6}, {"c", 7}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}, {"h", 0}}}}});
        }
        Receive(Data(10, false, Teams()));
        ASSERT_TRUE(OpenLineUp()) << c.what;
        EXPECT_EQ(Slot(1, 0) == &h, c.filled) << c.what;
        ui->Destroy(PANEL_ID::WeiMianZhanBuZhenPanel);
        AdvanceTime(1);
    }
    game().dataPool->heroModel->cells.clear();
    *game().dataPool->heroTuJianGuanModel = HeroTuJianGuanModel();
    // Two equal heroes both fit, and the one added later takes the slot.
    Own(1, 20001, 3, 2);
    HeroVo& later = Own(2, 20001, 3, 2);
    Receive(Data(10, false, Teams()));
    OpenLineUp();
    EXPECT_EQ(Slot(1, 0), &later);
}

TEST_F(PlaneWarLineUpTest, SignUpSendsOwnedHeroNumbersAndTheServer) {
    OwnAll();
    Receive(Data(10, false, Teams()));
    WeiMianZhanBuZhenPanel* p = OpenLineUp();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->BtnBaoMing.Get()->activeSelf());
    // The click just asks for confirmation; request 305 goes out after OK.
    Click(p->BtnBaoMing.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms.back().text, "是否确认报名？");
    ui->PressOK();
    Frame();
    const auto sent = Sent(305);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries hero numbers, not templates: the slot proposed as 20001 was filled by
    // hero 101.
    EXPECT_EQ(sent[0]["duiwu1"], json({101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(sent[0]["duiwu3"], json({113, 114, 115, 116, 117, 118}));
    EXPECT_EQ(sent[0]["serverId"], 3);
    // The screen waits for the season state, then closes on it; a raise without one does not.
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
    // The event id alone must not close the screen, since this raise carries no state.
    EventCenter::instance->CallEvent(WeiMianZhanModel::kPdData, EventParam{});
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
    Receive(Data(10, true, Teams()));
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
}

TEST_F(PlaneWarLineUpTest, AnEmptySlotBlocksSending) {
    OwnAll();
    // A template of 0 leaves the last slot of team 3 empty. The refusal comes before the
    // confirmation, so no dialog appears.
    Receive(Data(10, false, Teams({{"c", {20013, 20014, 20015, 20016, 20017, 0}}})));
    WeiMianZhanBuZhenPanel* p = OpenLineUp();
    Click(p->BtnBaoMing.Get());
    EXPECT_EQ(LastTip(), "报名时伙伴阵容必须满员");
    EXPECT_TRUE(ui->confirms.empty());
}

TEST_F(PlaneWarLineUpTest, SlotsDragOnlyAfterARebuild) {
    OwnAll();
    Receive(Data(10, false, Teams()));
    WeiMianZhanBuZhenPanel* p = OpenLineUp();
    HeroVo* a = Slot(1, 1);
    // Before signing up the proposed heroes stay where they are, although the drop lands exactly
    // on another cell.
    DropOnto(Cell(p, 1, 1), Cell(p, 3, 3));
    EXPECT_EQ(Slot(1, 1), a) << "first sign-up: no drag";
    // Signed up: the slots show the signed heroes; a rebuild empties them for new choices.
    Receive(Data(10, true, Teams()));
    p = OpenLineUp();
    ASSERT_TRUE(p);
    // The slot's hero shows the signed values, 20001 with 3 stars.
    EXPECT_EQ(Slot(1, 0)->templateId, 20001);
    EXPECT_EQ(Slot(1, 0)->star, 3);
    EXPECT_TRUE(p->btnChongXinBuZhen.Get()->activeSelf());
    ConfirmButton(p->btnChongXinBuZhen.Get());
    EXPECT_TRUE(WeiMianZhanBuZhenPanel::ifModify);
    EXPECT_FALSE(Slot(1, 0));
    EXPECT_TRUE(p->btnTiaoZhengWanBi.Get()->activeSelf());
    // Fill two slots through the selector's event, then swap them across teams.
    HeroVo& x = Own(201, 20001, 5, 2);
    HeroVo& y = Own(202, 20002, 5, 2);
    // The first event makes the cell the current one and the second puts the hero into it; the
    // other way round the hero would land in the cell chosen before.
    auto choose = [&](WeiMianZhanBuZhenCellIcon* cell, HeroVo* hero) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::WeiMianZhanBuZhenCellIcon, EventParam(cell));
        EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(hero));
        Frame();
    };
    choose(Cell(p, 1, 1), &x);
    choose(Cell(p, 3, 3), &y);
    DropOnto(Cell(p, 1, 1), Cell(p, 3, 3));
    EXPECT_EQ(Slot(1, 1), &y);
    EXPECT_EQ(Slot(3, 3), &x);
    DropOnto(Cell(p, 3, 3), Cell(p, 2, 0)); // onto an empty slot: a move
    EXPECT_EQ(Slot(2, 0), &x);
    EXPECT_FALSE(Slot(3, 3));
    // Another kind of event on the shared id changes nothing.
    EventCenter::instance->CallEvent(GameEventTypeDefine::WeiMianZhanBuZhenCellIcon, EventParam(std::string("set")));
    // Cell (3, 3) was the last one chosen; neither the drags nor the foreign event changed that.
    EXPECT_EQ(p->currentCellIcon.Get(), Cell(p, 3, 3));
}

// The hub's re-line-up dot reads the key that the first finals opening of the season writes.
TEST_F(PlaneWarLineUpTest, TheFinalsOpeningWritesTheKeyTheHubReads) {
    OwnAll();
    Receive(Data(21, true, Teams()));
    ASSERT_TRUE(HubReads::Get().weiMian);
    // Taking the key from HubReads instead of spelling it out makes the test fail when the hub and
    // the line-up stop agreeing on it.
    const std::string key = HubReads::Get().weiMian->zhenRongKey;
    ASSERT_FALSE(key.empty());
    EXPECT_TRUE(localStorage::getItem(key).empty());
    ASSERT_TRUE(OpenLineUp(1));
    EXPECT_EQ(localStorage::getItem(key), "1");
}

TEST_F(PlaneWarLineUpTest, FinalsChangeOfPartnersThenReorderSendTheirRequests) {
    OwnAll();
    Receive(Data(21, true, Teams()));
    WeiMianZhanBuZhenPanel* p = OpenLineUp(1);
    ASSERT_TRUE(p);
    // The dot shows while the one change of partners is still available.
    EXPECT_TRUE(p->redpoint.Get()->activeSelf());
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel)) << "the first finals opening stays open";
    EXPECT_TRUE(p->btnGengHuanHuoBan.Get()->activeSelf());
    ConfirmButton(p->btnGengHuanHuoBan.Get());
    EXPECT_EQ(ui->confirms.back().text, "最终决战期间只能进行一次重新调整，是否立即调整?");
    for (int t = 1; t <= 3; ++t)
        for (int k = 0; k < 6; ++k) {
            EventCenter::instance->CallEvent(GameEventTypeDefine::WeiMianZhanBuZhenCellIcon, EventParam(Cell(p, t, k)));
            // OwnAll filled the cells in template order, so team 2, slot 0 takes cell 6, which is
            // hero 107.
            HeroVo* h = game().dataPool->heroModel->cells[size_t((t - 1) * 6 + k)].get();
            EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(h));
        }
    Frame();
    ConfirmButton(p->btnTiaoZhengWanBi.Get());
    const auto again = Sent(319);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["duiwu2"], json({107, 108, 109, 110, 111, 112}));
    EXPECT_EQ(again[0]["serverId"], 3);
    // "y" set to 1 marks the change as used, and the reopened screen then offers reordering.
    Receive(Data(21, true, Teams({{"y", 1}})));
    AdvanceTime(1);
    // The one change used: the signed heroes are reordered by template id.
    p = OpenLineUp(1);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->redpoint.Get()->activeSelf());
    EXPECT_TRUE(p->btnTiaoZhengWanBi.Get()->activeSelf());
    DropOnto(Cell(p, 1, 0), Cell(p, 1, 5));
    ConfirmButton(p->btnTiaoZhengWanBi.Get());
    const auto order = Sent(302);
    ASSERT_EQ(order.size(), 1u);
    // Slots 0 and 5 were swapped. Unlike 319 above, request 302 lists templates and carries no
    // server number.
    EXPECT_EQ(order[0]["duiwu1"], json({20006, 20002, 20003, 20004, 20005, 20001}));
    EXPECT_FALSE(order[0].contains("serverId"));
}

TEST_F(PlaneWarLineUpTest, SelectorListsEligibleHeroesInRowsOfFive) {
    StubPanel(1156);
    AddRow(81000043, 6, 1);
    AddRow(80000001, 6, 5);
    AddRow(30001, 4, 5);
    Own(1, 81000043, 1);
    // Left out of the list below although its colour is 6 and it has 6 stars.
    Own(2, 80000001, 6);
    Own(3, 30001, 6); // colour 4: never offered
    Own(4, 20001, 3);
    Own(5, 20002, 6);
    auto* sel = Open<WeiMianZhanHeroSelectPanel>(PANEL_ID::WeiMianZhanHeroSelectPanel);
    ASSERT_TRUE(sel);
    std::vector<int32_t> listed;
    for (HeroVo* h : sel->ListHeros()) listed.push_back(h->templateId);
    // The three listed heroes come out with 6, 3 and 1 stars.
    EXPECT_EQ(listed, (std::vector<int32_t>{20002, 20001, 81000043}));
    EXPECT_EQ(sel->scroller.Get()->datas.size(), 10u);
    // Rows hold five heroes, rounded up, with at least ten rows: 52 gives 11, 50 gives 10 and 3
    // still gives 10.
    EXPECT_EQ(WeiMianZhanHeroSelectPanel::RowCount(52), 11u);
    EXPECT_EQ(WeiMianZhanHeroSelectPanel::RowCount(50), 10u);
    EXPECT_EQ(WeiMianZhanHeroSelectPanel::RowCount(3), 10u);
    // The experience partner's card hides rarity, grade and level; the others read Lv.150.
    auto* first = Find("UIRoot/Center/WeiMianZhanHeroSelectPanel/Window/scroller/Anchor");
    ASSERT_TRUE(first);
    // The flag includes inactive children, and cards without a hero are among them, hence the null
    // check in the loop.
    std::vector<WeiMianZhanBuZhenCell*> cards = first->GetComponentsInChildren<WeiMianZhanBuZhenCell>(true);
    ASSERT_GE(cards.size(), 3u);
    WeiMianZhanBuZhenCell* last = nullptr;
    for (WeiMianZhanBuZhenCell* c : cards)
        if (c->nowHero && c->nowHero->templateId == 81000043) last = c;
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->txtLevel.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(last->txtJie.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(last->colorImage.Get()->gameObject()->activeSelf());
    EXPECT_EQ(cards[0]->txtLevel.Get()->text(), "Lv.150");
    // Tab 8 (support): only role type 2.
    sel->OnSelect(8);
    listed.clear();
    for (HeroVo* h : sel->ListHeros()) listed.push_back(h->templateId);
    // 20001 and 81000043 both have type 1, which leaves 20002.
    EXPECT_EQ(listed, std::vector<int32_t>{20002});
}

TEST_F(PlaneWarLineUpTest, ACardOfATemplateAlreadyPlacedIsRefused) {
    OwnAll();
    Receive(Data(10, false, Teams()));
    OpenLineUp();
    // Added after the line-up opened. Owned earlier, it would fill the slot itself as the last
    // hero that fits, and the card would not be a second copy.
    HeroVo& twin = Own(300, 20001, 5, 2);
    auto* sel = Open<WeiMianZhanHeroSelectPanel>(PANEL_ID::WeiMianZhanHeroSelectPanel);
    ASSERT_TRUE(sel);
    auto* anchor = Find("UIRoot/Center/WeiMianZhanHeroSelectPanel/Window/scroller/Anchor");
    WeiMianZhanBuZhenCell* card = nullptr;
    for (WeiMianZhanBuZhenCell* c : anchor->GetComponentsInChildren<WeiMianZhanBuZhenCell>(true))
        if (c->nowHero == &twin) card = c;
    ASSERT_TRUE(card);
    // The refusal compares templates: this is hero 300, while hero 101 with the same template
    // already stands in team 1. The selector stays open for another choice.
    card->BtnClick(nullptr);
    EXPECT_EQ(LastTip(), "已有相同英雄上阵了");
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanHeroSelectPanel));
}

TEST_F(PlaneWarLineUpTest, ATeamOfAnotherLengthIsLoggedAndReadAsSixSlots) {
    OwnAll();
    // Team 1 is two slots short and team 2 has one too many. The missing slots read as empty, and
    // the seventh is dropped.
    Receive(Data(10, false, Teams({{"a", {20001, 20002, 20003, 20004}}, {"b", {20007, 20008, 20009, 20010, 20011, 20012, 20001}}})));
    WeiMianZhanBuZhenPanel* p = OpenLineUp();
    ASSERT_TRUE(p);
    EXPECT_TRUE(log.Contains("team 1 has 4 slots, read as 6"));
    EXPECT_TRUE(log.Contains("team 2 has 7 slots, read as 6"));
    EXPECT_TRUE(Slot(1, 3));
    EXPECT_FALSE(Slot(1, 4));
    EXPECT_FALSE(Slot(1, 5));
    EXPECT_EQ(WeiMianZhanBuZhenPanel::Team(2)->key.size(), 6u);
}

TEST_F(PlaneWarLineUpTest, ADropSwapsWithTheNearestCellInReachOnly) {
    OwnAll();
    Receive(Data(10, true, Teams()));
    WeiMianZhanBuZhenPanel* p = OpenLineUp();
    // Cells can be dragged after a rebuild, which also empties the slots, so three heroes are
    // placed again.
    ConfirmButton(p->btnChongXinBuZhen.Get());
    HeroVo* heroes[3];
    for (int i = 0; i < 3; ++i) {
        heroes[i] = game().dataPool->heroModel->cells[size_t(i)].get();
        EventCenter::instance->CallEvent(GameEventTypeDefine::WeiMianZhanBuZhenCellIcon, EventParam(Cell(p, 1, i)));
        EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(heroes[i]));
    }
    Frame();
    // Released between slots 1 and 2 of team 1, nearer slot 2: only that one swaps.
    WeiMianZhanBuZhenCellIcon* from = Cell(p, 1, 0);
    const plat::Vec3 a = Cell(p, 1, 1)->gameObject()->localPosition(), b = Cell(p, 1, 2)->gameObject()->localPosition();
    from->OnDragDropStart();
    // At 0.55 of the way from slot 1 to slot 2 the drop is 0.55 of the gap from the first and 0.45
    // from the second. Slot 2 wins, so slots 0 and 2 swap and slot 1 keeps its hero.
    from->gameObject()->SetLocalPosition({a.x + (b.x - a.x) * 0.55f, a.y, a.z});
    from->OnDragDropRelease(nullptr);
    Frame();
    EXPECT_EQ(Slot(1, 0), heroes[2]);
    EXPECT_EQ(Slot(1, 1), heroes[1]);
    EXPECT_EQ(Slot(1, 2), heroes[0]);
    // Heroes change slots while the cells keep their places.
    EXPECT_EQ(from->gameObject()->localPosition().x, from->initPos.x) << "the cell snaps back";
    // Far from every cell: nothing moves.
    from->OnDragDropStart();
    // 400 units off the row no cell is in reach, so the earlier swap must stand.
    from->gameObject()->SetLocalPosition({a.x, a.y + 400, a.z});
    from->OnDragDropRelease(nullptr);
    Frame();
    EXPECT_EQ(Slot(1, 0), heroes[2]);
}
