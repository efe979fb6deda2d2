/*
 * Tests the cells that show one piece of equipment and the panel that lets a player choose among
 * many. Body cells are built by hand with just the widgets a test needs, while the selection grid
 * is opened as a real panel and worked by simulated presses. Results are read from what the
 * fixture records: flights for textures sent flying, chosen for the indexes passed to the panel's
 * callback. Holding, tapping and dragging depend on time, so those tests must advance the clock
 * before they check.
 */
#include "EquipPanelsFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "equip/cells/EquipBodyCell.h"
#include "equip/cells/EquipCell.h"
#include "equip/cells/NormalEquipSelectPanel.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
const std::string kGrid = "UIRoot/Center/NormalEquipSelectPanel/Window/Scroller/Anchor/";

class EquipCellTest : public EquipPanelsTest {
protected:
    EquipCellTest() {
        AddRow(5001, 3, 1);
        AddRow(5002, 4, 1);
        AddStubPanel(-99);
        // The hook belongs to the class, not to one cell, so it is set once and reports the
        // flights of whichever body cell a test builds.
        EquipBodyCell::hooks.fly = [this](EquipBodyCell&, const std::string& texture) { flights.push_back(texture); };
    }
    // Gives the cell an icon and a position and nothing else; a test that needs the lock marker or
    // the label adds them itself.
    EquipBodyCell* BodyCell(int pos) {
        plat::GameObject* go = runtime().Create("Slot" + std::to_string(pos));
        plat::GameObject* icon = runtime().Create("icon", go);
        auto* cell = go->AddComponent<EquipBodyCell>();
        cell->skillIcon = plat::Ref<plat::UITexture>(icon->AddComponent<plat::UITexture>());
        cell->pos = pos;
        return cell;
    }
    // Makes the piece part of a saved outfit. The assignment replaces the whole list, so this
    // outfit is the single one the game knows.
    void SaveHolds(std::shared_ptr<EquipVo> vo) {
        auto save = std::make_shared<EquipSaveVo>();
        save->index = 1;
        save->equips = {std::move(vo)};
        game().dataPool->equipSaveModel->cells = {save};
    }
    // Pieces are numbered from 100, so the nth one has index 99 + n. The frame at the end lets the
    // panel process its new list. The result may be null, because a function that returns a value
    // cannot use ASSERT; callers check it.
    NormalEquipSelectPanel* Grid(int n) {
        std::vector<std::shared_ptr<EquipVo>> pieces;
        for (int i = 0; i < n; ++i) pieces.push_back(Piece(100 + i, 5001));
        auto* p = Open<NormalEquipSelectPanel>(PANEL_ID::NormalEquipSelectPanel);
        if (p) p->Create(pieces, CallBackFunctionWithObject(this, &EquipCellTest::Chosen));
        Frame();
        return p;
    }
    void Chosen(const EventParam& p) {
        // The pointer form of any_cast gives null for a payload of another type, which is then
        // ignored instead of throwing.
        if (auto* vo = std::any_cast<std::shared_ptr<EquipVo>>(&p)) chosen.push_back((*vo)->index);
    }
    std::vector<std::string> flights;
    std::vector<int> chosen;
};

TEST_F(EquipCellTest, AWardrobePieceFliesBackOnceWhenReplaced) {
    ui->Create(PANEL_ID::HeroPanel);
    auto a = Piece(1, 5001), b = Piece(2, 5002);
    SaveHolds(a);
    EquipBodyCell* cell = BodyCell(1);
    cell->Create(a, std::nullopt, true);
    EXPECT_TRUE(flights.empty()); // the first piece a cell shows never flies
    cell->Create(b, std::nullopt, true);
    // The texture that flies is the one of the piece being replaced, so it has to be taken before
    // the icon changes to B.
    EXPECT_EQ(flights, std::vector<std::string>{"equip_5001"}); // the icon still showed A
    cell->Create(b, std::nullopt, true);
    EXPECT_EQ(flights.size(), 1u);

    flights.clear();
    EquipBodyCell* same = BodyCell(2);
    same->Create(a, std::nullopt, true);
    same->Create(a, std::nullopt, true);
    EXPECT_TRUE(flights.empty());
    // Taken off: it flies too, unless the redraw asks for no flight.
    same->Create(nullptr, std::nullopt, false);
    EXPECT_TRUE(flights.empty());
    same->Create(a, std::nullopt, true);
    same->Create(nullptr, std::nullopt, true);
    EXPECT_EQ(flights.size(), 1u);
}

TEST_F(EquipCellTest, EmptyOffHandBehindATwoHandedWeaponRefuses) {
    AddStubPanel(303);
    EquipBodyCell* cell = BodyCell(8);
    plat::GameObject* marker = runtime().Create("lock", cell->gameObject());
    plat::GameObject* label = runtime().Create("label", cell->gameObject());
    cell->objFuShouSuo = plat::Ref<plat::GameObject>(marker);
    cell->txtWare = plat::Ref<plat::UISprite>(label->AddComponent<plat::UISprite>());
    cell->Create(nullptr, AddHero(4, {}), true);
    // Locking hides the label and turns a click into a tip, and unlocking undoes both. The panel
    // check after each click shows that the lock alone made the difference.
    cell->Lock(true);
    EXPECT_FALSE(label->activeSelf());
    cell->ClickBtn(cell->gameObject());
    EXPECT_EQ(LastTip(), "您已装备了双手武器，不可装备副手");
    EXPECT_FALSE(ui->HadOpenPanel(303));
    cell->Lock(false);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(cell->txtWare.Get()->spriteName(), "img_buwei_fushou");
    cell->ClickBtn(cell->gameObject());
    EXPECT_TRUE(ui->HadOpenPanel(303));
}

TEST_F(EquipCellTest, ColourEightFrameTakesTheEffectBesideAnUncentredFrame) {
    AddRow(5008, 8, 3);
    plat::GameObject* go = runtime().Create("Cell");
    plat::GameObject* frame = runtime().Create("bg", go);
    auto* cell = go->AddComponent<EquipCell>();
    auto* bg = frame->AddComponent<plat::UISprite>();
    bg->SetPivot(plat::Pivot::TopLeft);
    cell->bg = plat::Ref<plat::UISprite>(bg);
    cell->Create(Piece(3, 5008));
    // The sprite component is switched off, not its object, since the effect is a child of that
    // object and would vanish with it.
    EXPECT_FALSE(bg->enabled());
    ASSERT_EQ(frame->childCount(), 1u);
    // With the pivot at the top left, the middle of the frame lies to the right of and below its
    // origin. An effect left at (0, 0) would sit on the corner.
    EXPECT_EQ(frame->GetChild(0)->localPosition().x, 50);
    EXPECT_EQ(frame->GetChild(0)->localPosition().y, -50);
}

TEST_F(EquipCellTest, GridHasAtLeastEightRowsOfFive) {
    // 41 pieces need nine rows, as eight hold 40. Three pieces would fit in one row but still get
    // the minimum of eight.
    for (auto [n, rows] : {std::pair{3, 8u}, std::pair{41, 9u}, std::pair{40, 8u}}) {
        SCOPED_TRACE(n);
        auto* p = Grid(n);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->scrollView.Get()->datas.size(), rows);
        ui->Destroy(PANEL_ID::NormalEquipSelectPanel);
        // Gives the closed panel time to go before the next round opens it again.
        Advance(1);
    }
}

TEST_F(EquipCellTest, HoldOpensTheDetailTapChoosesDragDoesNeither) {
    ASSERT_TRUE(Grid(41));
    // The second cell of the first row, counted from 1, which holds the piece with index 101.
    const std::string first = kGrid + "0: EquipChangeBar/equip2";
    ASSERT_TRUE(driver.Find(first));
    // Held 0.2 s: the detail, no choice.
    ASSERT_TRUE(driver.Press(first));
    Advance(0.25);
    driver.Release();
    EXPECT_TRUE(ui->HadOpenPanel(1050));
    EXPECT_TRUE(chosen.empty());
    ui->Destroy(PANEL_ID::EquipInfoOnePanel);
    Advance(1);
    // A tap: chosen once the 0.2 s are over.
    ASSERT_TRUE(driver.Press(first));
    driver.Release();
    // Letting go does not choose at once: the choice arrives only after the 0.2 s, so a check
    // without the wait below would find nothing.
    EXPECT_TRUE(chosen.empty());
    Advance(0.25);
    EXPECT_EQ(chosen, std::vector<int>{101});
    EXPECT_FALSE(ui->HadOpenPanel(1050));
    // A drag of the list: neither.
    chosen.clear();
    // The tap left 101 in chosen, hence the clear. The wait of 0.5 s runs well past the 0.2 s, so
    // a detail or a choice that was merely late would still be caught.
    ASSERT_TRUE(driver.Drag(first, {0, 200}));
    Advance(0.5);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(ui->HadOpenPanel(1050));
}

} // namespace
