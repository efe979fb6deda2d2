/*
 * Tests the editor for one saved configuration, along with the piece cell and the tip it is used
 * with. A test stores a configuration with Save, opens the editor on it and raises pieces through
 * the event center; the editor moves them between its working copy (tempVo) and its working bag
 * list (tempPackage) and leaves saveVo alone. Saving or renaming is then checked by the messages
 * sent, and the totals by the label texts. Bag pieces have to be in the model before Open, because
 * the editor builds its bag list when it is shown.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "EquipConfigFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/cells/EquipCell.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/save/EquipSaveVo.h"
#include "hero/wardrobe/EquipConfigEquipBar.h"
#include "hero/wardrobe/EquipConfigInfoPanel.h"
#include "hero/wardrobe/EquipConfigEquipCell.h"
#include "hero/wardrobe/EquipConfigTip.h"
#include "hero/wardrobe/EquipNameEditPanel.h"
#include "platform/widgets/UIInput.h"
#include "ui/panels/ConfirmPanel.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/text/EquipVo.h"

namespace {
class EquipConfigInfoPanelTest : public EquipConfigTest {
protected:
    EquipConfigInfoPanelTest() {
        // The second argument is the position: 101 and 102 share position 1, so they displace each
        // other, while 109 at position 9 is two-handed and competes with both 107 and 108.
        Row(101, 1);
        Row(102, 1);
        Row(103, 3);
        Row(104, 4);
        Row(105, 2);
        Row(107, 7);
        Row(108, 8);
        Row(109, 9);
    }
    // Returns null when the panel could not be opened, so callers assert the result before using
    // it. The frame lets the panel settle after Create has handed it the configuration.
    EquipConfigInfoPanel* Open(std::shared_ptr<EquipSaveVo> save) {
        auto* p = OpenPanel<EquipConfigInfoPanel>(PANEL_ID::EquipConfigInfoPanel);
        if (p) p->Create(std::move(save));
        Frame();
        return p;
    }
    // Sends the event that toggles a piece: one that is in the working copy leaves it, another one
    // enters it.
    void Raise(const std::shared_ptr<EquipVo>& piece) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::EquipConfig, EventParam(piece));
    }
    // For lists whose order is not part of what is tested, such as the working bag after several
    // pieces came back at once.
    std::vector<int> Sorted(const std::vector<std::shared_ptr<EquipVo>>& list) const {
        auto v = Indexes(list);
        std::sort(v.begin(), v.end());
        return v;
    }
    std::string Label(EquipConfigInfoPanel* p, plat::Ref<plat::UILabel> EquipConfigInfoPanel::*f) {
        auto* l = (p->*f).Get();
        // A missing label gives "?", which matches no expected text, so the check fails instead of
        // crashing on null.
        return l ? l->text() : "?";
    }
};

TEST_F(EquipConfigInfoPanelTest, TogglesMoveEveryDisplacedPieceBackToTheBag) {
    // index -> template; 1,2 helmets, 3 shoulders, 7 main hand, 8 off hand, 9 two-handed
    const std::map<int, int> tpl = {{1, 101}, {2, 102}, {3, 103}, {7, 107}, {8, 108}, {9, 109}};
    // A piece that enters goes to the end of the copy and the others keep their order. With {7, 8,
    // 1} and 9 raised, both hands go to the bag, 1 stays and 9 is appended, giving {1, 9}. Raising
    // a piece that is already in the copy just takes it out.
    struct Case {
        const char* what;
        std::vector<int> copy, bag;
        int raised;
        std::vector<int> copyAfter, bagAfter;
    } cases[] = {
        {"into an empty copy", {}, {1, 3}, 1, {1}, {3}},
        {"helmet over helmet", {1, 3}, {2}, 2, {3, 2}, {1}},
        {"two-handed over both hands", {7, 8, 1}, {9}, 9, {1, 9}, {7, 8}},
        {"main hand over two-handed", {9, 1}, {7}, 7, {1, 7}, {9}},
        {"off hand over two-handed", {9, 1}, {8}, 8, {1, 8}, {9}},
        {"the copy's own piece", {1, 3}, {}, 1, {3}, {1}},
    };
    int page = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, std::shared_ptr<EquipVo>> pieces;
        // The cases share one model, so the bag of the previous case has to go first.
        game().dataPool->equipModel->items.clear();
        std::vector<std::shared_ptr<EquipVo>> copy;
        // The map keeps the same object that goes into the copy, so Raise can pass on exactly that
        // piece.
        for (int i : c.copy) copy.push_back(pieces[i] = Piece(i, tpl.at(i)));
        for (int i : c.bag) pieces[i] = Bag(i, tpl.at(i));
        auto* p = Open(Save(++page, "A", copy));
        ASSERT_TRUE(p);
        Raise(pieces.at(c.raised));
        EXPECT_EQ(Indexes(p->tempVo->equips), c.copyAfter);
        EXPECT_EQ(Sorted(p->tempPackage), c.bagAfter);
        EXPECT_EQ(Indexes(p->saveVo->equips), c.copy); // the server's copy is untouched
        // Closed after each case, so the next one opens an editor with no working state left from
        // this one.
        ui->Destroy(PANEL_ID::EquipConfigInfoPanel);
        Frame();
    }
}

TEST_F(EquipConfigInfoPanelTest, SaveSendsTheWorkingCopyInOrderAndStartsTheFlight) {
    auto h1 = Piece(1, 101);
    auto s = Bag(3, 103);
    auto m = Bag(7, 107);
    auto* p = Open(Save(4, "A", {h1}));
    ASSERT_TRUE(p);
    // Raised as 7 and then 3, so that the expected order {1, 7, 3} differs from the order by index
    // and by position.
    Raise(m);
    Raise(s);
    int flights = 0;
    struct Counter {
        int* n;
        void On(const EventParam&) { ++*n; }
    } counter{&flights};
    CallBackFunctionWithObject cb(&counter, &Counter::On);
    EventCenter::instance->AddListener(GameEventTypeDefine::ShowConfigFlyEft, cb);
    int flown = 0;
    EquipCell::flyHook = [&](EquipCell&) { ++flown; };
    p->ClickBtn(p->btnSave.Get());
    // The callback points at the local counter, so it must be removed before the test function
    // ends.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowConfigFlyEft, cb);
    auto sent = Sent(256);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["index"], 4);
    EXPECT_EQ(sent[0]["name"], "");
    // The starting piece comes first, then the others in the order they were raised; a sorted list
    // would fail here.
    EXPECT_EQ(sent[0]["equipIndexs"], nlohmann::json::array({1, 7, 3}));
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(flown, 0); // nothing in the bag is worn by a hero
}

TEST_F(EquipConfigInfoPanelTest, TotalsFloorEachAdditionAndAddSetBonuses) {
    Row(201, 1, 5);
    Row(202, 3, 5);
    Row(203, 4, 5);
    Row(204, 2, 6); // a set missing from the table
    StaticEquipTaoZhuangVo& set = tables.staticEquipTaoZhuangPool->datapool.emplace_back();
    set.id = 5;
    // The bonuses add up by piece count: two pieces give att2, three give att2 and att3, and att4
    // needs a fourth. The values differ so that each label shows which bonus was counted.
    set.att2 = std::vector<AttributeVo>{{35, 10}};
    set.att3 = std::vector<AttributeVo>{{11, 7}};
    set.att4 = std::vector<AttributeVo>{{36, 1000}};
    using F = plat::Ref<plat::UILabel> EquipConfigInfoPanel::*;
    // In the set case four pieces of 100 make 400, and att2 adds 10 for +410. The third piece of
    // set 5 brings the +7, while the fourth belongs to set 6, so att4 stays out and txtFaFang
    // reads +0. Attributes 1 and 3 also feed other labels: ten points of 1 show as +57 and +2, ten
    // points of 3 as +57 and +18.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<EquipVo>> pieces;
        std::vector<std::pair<F, std::string>> expect;
    } cases[] = {
        {"strengthen raises the first attribute", {Piece(1, 101, 35, 100, 10)}, {{&EquipConfigInfoPanel::txtWuGong, "+110"}}},
        {"only the first attribute grows",
         {[] {
             // Piece gives one attribute, so the lambda adds a second on the spot. At strengthen
             // level 10 the first grows from 100 to 110 and the second stays at 100.
             auto e = Piece(1, 101, 35, 100, 10);
             e->attributes.push_back({36, 100});
             return e;
         }()},
         {{&EquipConfigInfoPanel::txtWuGong, "+110"}, {&EquipConfigInfoPanel::txtFaFang, "+100"}}},
        {"three of one set", {Piece(1, 201), Piece(2, 202), Piece(3, 203), Piece(4, 204)},
         {{&EquipConfigInfoPanel::txtWuGong, "+410"}, {&EquipConfigInfoPanel::txtWuFang, "+7"},
          {&EquipConfigInfoPanel::txtFaFang, "+0"}}},
        {"a rate shows one decimal", {Piece(1, 101, 12, 5)}, {{&EquipConfigInfoPanel::txtBaoJiLv, "+5.0%"},
                                                              {&EquipConfigInfoPanel::txtKangBaoLv, "+0.0%"}}},
        {"strength spreads and floors", {Piece(1, 101, 1, 10)},
         {{&EquipConfigInfoPanel::txtLiLiang, "+10"}, {&EquipConfigInfoPanel::txtWuGong, "+57"},
          {&EquipConfigInfoPanel::txtFaFang, "+2"}}},
        {"intelligence", {Piece(1, 101, 3, 10)},
         {{&EquipConfigInfoPanel::txtFaGong, "+57"}, {&EquipConfigInfoPanel::txtFaFang, "+18"}}},
    };
    int page = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* p = Open(Save(++page, "A", c.pieces));
        ASSERT_TRUE(p);
        for (const auto& [f, text] : c.expect) EXPECT_EQ(Label(p, f), text);
        ui->Destroy(PANEL_ID::EquipConfigInfoPanel);
        Frame();
    }
}

TEST_F(EquipConfigInfoPanelTest, AMissingRowIsLeftOutOfCellsAndTotals) {
    // Template 999 has no row, so its 50 is left out and the total is 100 rather than 150. The gap
    // must also reach the error log, not pass silently.
    auto* p = Open(Save(1, "A", {Piece(1, 999, 35, 50), Piece(2, 101, 35, 100)}));
    ASSERT_TRUE(p);
    EXPECT_EQ(Label(p, &EquipConfigInfoPanel::txtWuGong), "+100");
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(EquipConfigInfoPanelTest, FilterShowsOnePositionInAtLeastFourRows) {
    // A row holds five pieces. Twenty helmets and one piece at position 4 make 21, which needs
    // five rows; the filtered single piece would need one, but the list is padded to four.
    for (int i = 1; i <= 20; ++i) Bag(i, 101);
    Bag(50, 104);
    auto* p = Open(Save(1, "A", {}));
    ASSERT_TRUE(p);
    EndlessScrollView* list = p->myscroller.Get();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->datas.size(), 5u); // 21 pieces of every position
    p->SpringOnFinished(4);
    ASSERT_EQ(list->datas.size(), 4u);
    // The pointer form of any_cast returns null when the row holds another type, which the
    // assertion below then reports.
    auto* row = std::any_cast<EquipConfigEquipBar::Data>(&list->datas[0]->data);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->equips[0]->index, 50);
    EXPECT_FALSE(row->equips[1]);
    p->SpringOnFinished(1);
    EXPECT_EQ(list->datas.size(), 4u); // twenty helmets fill four rows exactly
    // The piece goes into the model only. UpdateBody redraws from the list the editor already has,
    // and Show reads the bag again.
    Bag(21, 101);
    p->UpdateBody(EventParam()); // the working bag list is kept: a new bag piece waits for a rebuild
    EXPECT_EQ(list->datas.size(), 4u);
    p->Show(EventParam());
    EXPECT_EQ(list->datas.size(), 5u); // the 21st opens a fifth row
    // Rows stay virtual: only those in view exist.
    EXPECT_LE(list->bars.size(), 5u);
}

TEST_F(EquipConfigInfoPanelTest, PickerSnapsToTheNearestEntryTheEarlierOnATie) {
    using V = plat::Vec3;
    // At -40 both entries are 40 away and the earlier one wins; at -41 the distances are 41 and
    // 39, so the second wins. An empty list gives -1.
    EXPECT_EQ(EquipConfigInfoPanel::Nearest({V{0, 0, 0}, V{0, -80, 0}}, V{0, -40, 0}), 0);
    EXPECT_EQ(EquipConfigInfoPanel::Nearest({V{0, 0, 0}, V{0, -80, 0}}, V{0, -41, 0}), 1);
    EXPECT_EQ(EquipConfigInfoPanel::Nearest({}, V{0, 0, 0}), -1);
    Bag(1, 102);
    Bag(2, 105);
    auto* p = Open(Save(1, "A", {}));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nowSortPos, -1); // "all" selected when the editor opens
    EndlessScrollView* picker = p->tsScroller.Get();
    ASSERT_TRUE(picker);
    // Entries lie 80 apart, so an offset of -80 moves the picker on by one from position 1 to
    // position 2. The frame gives the picker time to react before the filter is read.
    picker->MoveToOffset({0, -80}); // the body armour's entry reaches the marker
    Frame();
    EXPECT_EQ(p->nowSortPos, 2);
    EXPECT_EQ(p->myscroller.Get()->datas.size(), 4u);
    auto* row = std::any_cast<EquipConfigEquipBar::Data>(&p->myscroller.Get()->datas[0]->data);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->equips[0]);
    EXPECT_EQ(row->equips[0]->index, 2); // only the body armour
    EXPECT_FALSE(row->equips[1]);
    picker->MoveToOffset({0, 0}); // the first spacer never selects: the entry below it does
    Frame();
    EXPECT_EQ(p->nowSortPos, 1);
}

TEST_F(EquipConfigInfoPanelTest, RenameInTheEditorNeedsANameAndSendsOnlyAChange) {
    auto* p = Open(Save(4, "A", {}));
    ASSERT_TRUE(p);
    p->ClickBtn(p->btnEditName.Get());
    Frame();
    EquipNameEditPanel* box = p->editPanel.Get();
    ASSERT_TRUE(box);
    // The box does not start with the current name: OK without typing already meets the check for
    // an empty name. The box must stay open so the player can try again.
    box->ClickOk(nullptr);
    EXPECT_EQ(LastTip(), "名称不能为空");
    EXPECT_TRUE(IsOpen(PANEL_ID::EquipNameEditPanel));
    box->inputName.Get()->SetValue("B");
    box->ClickOk(nullptr);
    Frame();
    ConfirmPanel* confirm = ui->nowConfirmPanel.Get();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->txtDesc.Get()->text(), "是否修改配置名称?");
    // The rename goes out after the player confirms, as operate 1 with the configuration's index,
    // and the box closes with it.
    confirm->BtnClick(confirm->btnOK.Get());
    Frame();
    auto sent = Sent(256);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["index"], 4);
    EXPECT_EQ(sent[0]["name"], "B");
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipNameEditPanel));
}

TEST_F(EquipConfigInfoPanelTest, AMessageAboutAnotherConfigurationKeepsTheEdit) {
    auto h1 = Piece(1, 101);
    auto h2 = Bag(2, 102);
    Save(9, "B", {});
    auto* p = Open(Save(4, "A", {h1}));
    ASSERT_TRUE(p);
    Raise(h2);
    ASSERT_EQ(Indexes(p->tempVo->equips), std::vector<int>{2});
    auto push = [&](const char* text) {
        const nlohmann::json msg = nlohmann::json::parse(text);
        // The model is updated before the event goes out, so a listener that reads the model finds
        // the new content. The event carries a pointer to the local msg, which must not be kept
        // after the call.
        game().dataPool->equipSaveModel->Update(msg);
        EventCenter::instance->CallEvent(EquipSaveModel::kPd, EventParam(&msg));
    };
    // Names configuration 9 while the editor shows 4, so the unsaved swap from piece 1 to piece 2
    // has to survive.
    push(R"({"pd":1087,"als":[{"index":9,"pageName":"B2","equips":[]}],"indexs":[]})");
    EXPECT_EQ(Indexes(p->tempVo->equips), std::vector<int>{2});
    EventCenter::instance->CallEvent(EquipSaveModel::kPd, EventParam()); // a reorder in the list
    EXPECT_EQ(Indexes(p->tempVo->equips), std::vector<int>{2});
    // An index of another type or beyond 32 bits names none (a text threw, 2^32 + 4 read as 4).
    const nlohmann::json odd = nlohmann::json::parse(R"({"pd":1087,"als":[{"index":"4"},{"index":4294967300}]})");
    EventCenter::instance->CallEvent(EquipSaveModel::kPd, EventParam(&odd));
    EXPECT_EQ(Indexes(p->tempVo->equips), std::vector<int>{2});
    // This one does name configuration 4: the server's content replaces the working copy, and the
    // unsaved piece 2 is dropped for piece 3.
    push(R"({"pd":1087,"als":[{"index":4,"pageName":"A","equips":[{"suo":false,"a":3,"b":103,"c":0,"d":0,"e":0,"f":0,"g":0,"h":0,"atts":[]}]}],"indexs":[]})");
    EXPECT_EQ(Indexes(p->tempVo->equips), std::vector<int>{3});
}

TEST_F(EquipConfigInfoPanelTest, BagCellComparesAgainstTheWorkingCopy) {
    auto h1 = Piece(1, 101);
    auto h2 = Bag(2, 102);
    auto* p = Open(Save(4, "A", {h1}));
    ASSERT_TRUE(p);
    auto click = [&] {
        auto* bar = dynamic_cast<EquipConfigEquipBar*>(p->myscroller.Get()->GetBar(0));
        // A failed assertion in here leaves the lambda, not the test, so the checks after the call
        // still run.
        ASSERT_TRUE(bar);
        bar->ClickBtn(bar->equip1.Get()->gameObject());
        Frame();
    };
    // The bag offers helmet 2 while helmet 1 is in the copy, so the panel that compares two pieces
    // opens.
    click();
    EXPECT_TRUE(IsOpen(PANEL_ID::EquipConfigInfoTwoPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipConfigInfoOnePanel));
    ui->Destroy(PANEL_ID::EquipConfigInfoTwoPanel);
    Frame();
    // The comparison must follow the working copy: the saved configuration still has helmet 1, but
    // with the copy empty there is nothing to compare and the single panel opens.
    Raise(h1); // taken off, not saved
    ASSERT_TRUE(p->tempVo->equips.empty());
    // The bag now holds h1 and h2; whichever the row shows first, no helmet is in the copy.
    click();
    EXPECT_TRUE(IsOpen(PANEL_ID::EquipConfigInfoOnePanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipConfigInfoTwoPanel));
}
TEST_F(EquipConfigInfoPanelTest, SavedBagPiecesWornByAHeroFlyToTheFigure) {
    RegisterHeroFeature(FeaturePhase::Components); // the real flight, in case a test replaced it
    auto worn = Bag(2, 102);
    // The hero wears the same object that lies in the bag. The configuration itself is empty, so
    // the flight comes from the worn bag piece.
    wearers.heroes.push_back({7, 0, 0, {worn}});
    auto* p = Open(Save(4, "A", {}));
    ASSERT_TRUE(p);
    p->ClickBtn(p->btnSave.Get());
    plat::GameObject* top = p->topPanel.Get();
    ASSERT_TRUE(top);
    ASSERT_EQ(top->children().size(), 1u);
    EXPECT_EQ(top->children()[0]->name(), "flyIcon");
    Advance(1);
    // The icon is temporary and must have removed itself once its flight is over.
    EXPECT_TRUE(top->children().empty());
}

TEST_F(EquipConfigInfoPanelTest, ThePieceCellTemplateDrawsAPieceAndLogsAMissingRow) {
    plat::GameObject* go = Instantiate("UI/HeroPanel/EquipConfig/EquipConfigEquipCell");
    ASSERT_TRUE(go);
    auto* cell = go->GetComponent<EquipConfigEquipCell>();
    ASSERT_TRUE(cell);
    cell->Create(Piece(1, 101, 35, 100, 3));
    // The name is the row's name followed by the strengthen level, here 装备101 and +3.
    EXPECT_EQ(cell->txtName.Get()->text(), "装备101+3");
    EXPECT_EQ(cell->txtLevel.Get()->text(), "lv.5");
    cell->Create(Piece(2, 999));
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(EquipConfigInfoPanelTest, TipShowsItsTextForOneSecond) {
    plat::GameObject* go = Instantiate("UI/HeroPanel/EquipConfig/EquipConfigTip");
    ASSERT_TRUE(go);
    Frame();
    auto* tip = go->GetComponent<EquipConfigTip>();
    ASSERT_TRUE(tip);
    tip->Create("衣柜装备已更新");
    EXPECT_EQ(tip->txtDesc.Get()->text(), "衣柜装备已更新");
    Advance(0.5);
    // At the next check 1.2 seconds have passed since the first Create but 0.7 since this one, so
    // the tip must still be playing. Another 0.5 brings it to 1.2 and past its end.
    tip->Create("衣柜装备已更新"); // a second tip restarts the second
    Advance(0.7);
    EXPECT_TRUE(tip->tw.Get()->playingForward());
    Advance(0.5);
    EXPECT_FALSE(tip->tw.Get()->playingForward());
}
} // namespace
