/*
 * Runs the hero screen's equipment tab and the panels it opens against small hand-made tables, a
 * bag in EquipModel and wardrobe configurations in EquipSaveModel. A test fills the tables, the
 * bag and the hero first, then Tab instantiates the tab for that hero, and clicks, events or
 * server pushes drive it from there. Results are read from list data, sent requests, tips and open
 * panels. Two tests load the whole hero screen and compare rectangles. The tutorial tips have a
 * fixture of their own on top of the common one.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "HeroSkillFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/OwnedService.h"
#include "core/localStorage.h"
#include "core/FeatureRegistry.h"
#include "equip/EquipFeature.h"
#include "equip/cells/EquipBodyCell.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/save/EquipSaveVo.h"
#include "hero/equiptab/HeroEquipBar.h"
#include "hero/equiptab/HeroEquipCell.h"
#include "hero/equiptab/HeroEquipInfoBar.h"
#include "hero/equiptab/HeroEquipInfoPanel.h"
#include "hero/equiptab/HeroEquipSelectPanel.h"
#include "hero/equiptab/HeroPanelEquipComponent.h"
#include "hero/equiptab/HeroPanelEquipPosBar.h"
#include "hero/model/HeroVo.h"
#include "hero/wardrobe/EquipConfigPanel.h"
#include "hero/wardrobe/EquipNameEditPanel.h"
#include "hero/HeroFeature.h"
#include "hero/screen/HeroPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/rewards/FlyEffect.h"

namespace {

// Adds equipment rows, an owned hero and the equipment models to the skill fixture. Changes to the
// hero or the bag after Tab reach the screen only through an event or one of the tab's update
// calls.
class HeroEquipTabTest : public HeroSkillTest {
protected:
    HeroEquipTabTest() {
        // Both registrations come before any prefab is instantiated, as the tab and its lists rely
        // on components from the two features.
        RegisterEquipFeature(FeaturePhase::Components);             // the set rows
        RegisterHeroFeature(FeaturePhase::Components);              // the list and the name box
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        DataPool& pool = *game().dataPool;
        pool.equipModel = MakeOwnedService<EquipModel>();
        pool.equipSaveModel = MakeOwnedService<EquipSaveModel>();
        // Templates 1..8 for slots 1..8 (colour 1), 19 two-handed, 55 a better necklace.
        for (int s = 1; s <= 8; ++s) AddEquipRow(s, s, s, 1);
        AddEquipRow(19, 7, 9, 1);
        AddEquipRow(55, 5, 5, 5);
        AddHero(500);
        // The hero has index 7 and template 500; the index is what the requests carry as
        // heroIndex.
        hero = OwnHero(7, 500);
        // Above the level of 500 that the wardrobe asks for, so it is unlocked unless a test
        // lowers this.
        guaji = 600;
    }
    // Gives id and templateId the same number. The returned reference lets a test set a further
    // field in the same statement, as with taozhuangId.
    StaticEquipVo& AddEquipRow(int id, int warePos, int wareType, int color) {
        StaticEquipVo& r = tables.staticEquipPool->datapool.emplace_back();
        r.id = r.templateId = id;
        r.warePos = warePos;
        r.wareType = wareType;
        r.color = color;
        r.name = "装备" + std::to_string(id);
        return r;
    }
    // Makes a piece that belongs to nobody yet: tests put it among the worn pieces, into a
    // configuration or, through Bag, into the bag. The index names the single piece, the template
    // its kind.
    std::shared_ptr<EquipVo> Piece(int index, int templateId) {
        auto e = std::make_shared<EquipVo>();
        e->index = index;
        e->equipTemlateId = templateId;
        return e;
    }
    // The bag and the caller share the same piece, so it can be passed on in an event as the very
    // object the model holds.
    std::shared_ptr<EquipVo> Bag(int index, int templateId) {
        auto e = Piece(index, templateId);
        game().dataPool->equipModel->items.push_back(e);
        return e;
    }
    // Creates the tab for whatever hero holds at that moment, so worn pieces, bag and level have
    // to be set before the call. The frame afterwards lets the new objects start up. A prefab that
    // fails to load gives null.
    HeroPanelEquipComponent* Tab() {
        plat::GameObject* go = Instantiate("UI/HeroPanel/New/HeroPanelEquipComponent");
        auto* tab = go ? go->GetComponent<HeroPanelEquipComponent>() : nullptr;
        if (tab) tab->Create(hero, 0);
        Frame();
        return tab;
    }
    // Reads the indexes from the list's data, row by row, and not from the bars on screen, so
    // pieces scrolled out of view count as well. Empty places in a row are skipped.
    static std::vector<int> Shown(HeroPanelEquipComponent* tab) {
        std::vector<int> out;
        for (const auto& d : tab->equipScrollView->datas)
            if (const auto* row = std::any_cast<HeroEquipBar::Data>(&d->data))
                for (const auto& p : row->pieces)
                    if (p) out.push_back(p->index);
        return out;
    }
    std::shared_ptr<HeroVo> hero;
};

TEST_F(HeroEquipTabTest, BagListMergesNewPiecesAndFiltersBySlot) {
    // The templates run 2 to 8, then 1 to 5, so every slot gets at least one piece. Pieces 4 and
    // 12 are both necklaces: (4 % 8) + 1 = 5 and (12 % 8) + 1 = 5.
    for (int i = 1; i <= 12; ++i) Bag(i, (i % 8) + 1);
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    const std::vector<int> before = Shown(tab);
    ASSERT_EQ(before.size(), 12u);
    EXPECT_EQ(tab->equipScrollView->datas.size(), 4u); // 12 pieces: 3 rows + 1 empty, at least 4

    // A new best piece goes first; the others keep their order.
    auto best = Bag(99, 55);
    // The piece is already in the model; the event's first list tells the tab which pieces are
    // new, and only those are merged into the order it shows.
    EventCenter::instance->CallEvent(GameEventTypeDefine::EquipPackageUpdate,
                                     EventParam(EquipPackageChange{{best}, {}, {}}));
    std::vector<int> expected = {99};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(Shown(tab), expected);
    // Another screen's payload on the same event changes nothing.
    EventCenter::instance->CallEvent(GameEventTypeDefine::EquipPackageUpdate, EventParam(std::string("x")));
    EXPECT_EQ(Shown(tab), expected);

    // Called directly with slot 5, as if the filter strip had come to rest there. Pieces 4, 12 and
    // 99 match; template 55 counts because the filter goes by slot and not by template.
    tab->SpringOnFinished(5);
    for (int index : Shown(tab)) {
        auto e = game().dataPool->equipModel->GetEquip(index);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->equipTemlateId == 5 || e->equipTemlateId == 55) << index;
    }
    EXPECT_EQ(tab->equipScrollView->panel->clipOffset().y, 0.0f);

    // A bag change keeps the list where the player left it.
    tab->SpringOnFinished(-1);
    // Thirty more pieces make the list much longer than its window, so there is room to scroll.
    for (int i = 100; i < 130; ++i) Bag(i, 1);
    // Bag appends, so the last 30 items are exactly the pieces just added.
    EquipList more(game().dataPool->equipModel->items.end() - 30, game().dataPool->equipModel->items.end());
    EventCenter::instance->CallEvent(GameEventTypeDefine::EquipPackageUpdate, EventParam(EquipPackageChange{more, {}, {}}));
    tab->equipScrollView->MoveToOffset({0, -200});
    const float y = tab->equipScrollView->panel->clipOffset().y;
    // The list must really have moved, or the comparison at the end would hold trivially at the
    // top.
    ASSERT_LT(y, 0.0f);
    EventCenter::instance->CallEvent(GameEventTypeDefine::EquipPackageUpdate,
                                     EventParam(EquipPackageChange{{}, {game().dataPool->equipModel->items[0]}, {}}));
    EXPECT_FLOAT_EQ(tab->equipScrollView->panel->clipOffset().y, y);
}

TEST_F(HeroEquipTabTest, EmptyBagShowsFourEmptyRows) {
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->equipScrollView->datas.size(), 4u);
    EXPECT_TRUE(Shown(tab).empty());
}

TEST_F(HeroEquipTabTest, HeroPushOpensTheOverviewOnlyForEquipmentChanges) {
    AddStubPanel(1050);
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    localStorage::setItem(HeroEquipInfoPanel::AutoOpenKey(), "");
    // The pushes share the opcode and an empty hero list, so rId alone decides whether the
    // overview opens.
    Push({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", 267}, {"heros", nlohmann::json::array()}});
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroEquipInfoPanel));
    Push({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", 214}, {"heros", nlohmann::json::array()}});
    EXPECT_TRUE(IsOpen(PANEL_ID::HeroEquipInfoPanel));
    // Closed by hand, so that the last check sees what the next push does and not the panel left
    // open by this one.
    ui->Destroy(PANEL_ID::HeroEquipInfoPanel);
    Frame();
    localStorage::setItem(HeroEquipInfoPanel::AutoOpenKey(), "true");
    // 250 is also the number of the request that takes equipment off, so the stored "true" is what
    // keeps the overview shut here.
    Push({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", 250}, {"heros", nlohmann::json::array()}});
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroEquipInfoPanel));
}

TEST_F(HeroEquipTabTest, TakeOffAllAndTheTwoHandedLock) {
    // Template 19 is the two-handed weapon and template 1 an ordinary piece, so the tab starts
    // with its off hand blocked.
    hero->equips = {Piece(41, 19), Piece(42, 1)};
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    tab->BtnClick(tab->btnYiJianXieXia.Get());
    ASSERT_EQ(Sent(250).size(), 1u);
    // Everything comes off: the request names no piece.
    EXPECT_EQ(Body(Sent(250)[0], {"heroIndex", "operate", "equipIndexs"}), nlohmann::json({7, 2, nlohmann::json::array()}));

    // Cell 0 holds the weapon and cell 7 the off hand, so the piece in the first cell locks the
    // last one.
    HeroEquipCell* weapon = tab->equips[0].Get();
    HeroEquipCell* off = tab->equips[7].Get();
    EXPECT_EQ(weapon->piece->index, 41);
    EXPECT_TRUE(off->locked);
    // A locked cell answers a tap with a tip that gives the reason.
    off->ClickSlot();
    EXPECT_EQ(LastTip(), "您已装备了双手武器，不可装备副手");
    // The weapon is gone from the list but the cells keep their state until UpdateEquip reads it
    // again, which has to release the lock too.
    hero->equips = {Piece(42, 1)};
    tab->UpdateEquip();
    EXPECT_FALSE(off->locked);
}

TEST_F(HeroEquipTabTest, WardrobeOpensAfterTheIdleLevel500OnTheTabsHero) {
    // The exact limit: at 500 the wardrobe is still closed, and 501 is the first level that opens
    // it.
    guaji = 500;
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->btnEquipSave->activeSelf());
    EXPECT_FALSE(tab->btnEquipSaveNew->activeSelf());
    tab->BtnClick(tab->btnEquipConfig.Get());
    EXPECT_EQ(LastTip(), "通关3-100解锁衣柜");
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipConfigPanel));
    guaji = 501;
    // The level changed without an event, so the tab is told by hand before the second click.
    tab->UpdateFuBen();
    tab->BtnClick(tab->btnEquipConfig.Get());
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::EquipConfigPanel));
    const auto* list = ui->GetPanelById(PANEL_ID::EquipConfigPanel)->GetComponent<EquipConfigPanel>();
    ASSERT_TRUE(list);
    // The same shared hero and not a copy, so what the wardrobe reads is what the tab shows.
    EXPECT_EQ(list->nowHero, hero);
}

TEST_F(HeroEquipTabTest, SlotChoiceRowsOfFour) {
    struct Case {
        // Sixteen pieces fill four rows and get an empty one after them, 16 / 4 + 1 = 5. Five
        // pieces need just two rows, and none needs no row, so both are padded to the minimum of
        // four.
        int pieces, rows;
    } cases[] = {{0, 4}, {5, 4}, {16, 5}};
    for (const Case& c : cases) {
        // The bag lives as long as the fixture, so pieces of the case before would be counted
        // again.
        game().dataPool->equipModel->items.clear();
        for (int i = 0; i < c.pieces; ++i) Bag(200 + i, 3);
        Bag(300, 4); // another slot is never offered
        auto* p = OpenPanel<HeroEquipSelectPanel>(PANEL_ID::HeroEquipSelectPanel);
        ASSERT_NE(p, nullptr);
        p->Create(3, hero, {0, 0, 0});
        EXPECT_EQ(p->scroller->datas.size(), size_t(c.rows)) << c.pieces;
        ui->Destroy(PANEL_ID::HeroEquipSelectPanel);
        Frame();
    }
}

// The equipment feature's empty body slot opens the hero's slot choice for its slot and hero.
TEST_F(HeroEquipTabTest, AnEmptyBodySlotOpensTheSlotChoiceForItsHero) {
    Bag(200, 3);
    plat::GameObject* go = runtime().Create("Slot3");
    auto* cell = go->AddComponent<EquipBodyCell>();
    cell->pos = 3;
    // The equipment feature describes the wearer by its own type, of which only the index is
    // filled in. The choice has to find the owned hero with index 7 from that, which the
    // comparison with hero below confirms.
    EquipHeroSource::Hero wearer;
    wearer.index = 7;
    // The null piece is what makes this slot an empty one.
    cell->Create(nullptr, wearer, false);
    cell->ClickBtn(go);
    Frame();
    plat::GameObject* opened = ui->GetPanelById(PANEL_ID::HeroEquipSelectPanel);
    auto* choice = opened ? opened->GetComponent<HeroEquipSelectPanel>() : nullptr;
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->pos, 3);
    EXPECT_EQ(choice->nowHero, hero);
    EXPECT_EQ(choice->scroller->datas.size(), 4u);
}

TEST_F(HeroEquipTabTest, OverviewPagesSetRowsAndTheOffHandLock) {
    AddEquipRow(61, 1, 1, 3).taozhuangId = 4;
    AddEquipRow(62, 2, 2, 3).taozhuangId = 4;
    AddEquipRow(63, 3, 3, 3).taozhuangId = 6;
    // Two pieces of set 4 and one of set 6 must give two set rows, one for each set and not one
    // for each piece.
    hero->equips = {Piece(1, 61), Piece(2, 62), Piece(3, 63), Piece(4, 19)};
    localStorage::setItem(HeroEquipInfoPanel::kPageKey, "");
    auto* p = OpenPanel<HeroEquipInfoPanel>(PANEL_ID::HeroEquipInfoPanel);
    ASSERT_NE(p, nullptr);
    p->Create(hero);
    EXPECT_TRUE(p->QuicklyGroup->activeSelf()); // first time: the attribute page
    p->ChangePage(0);
    ASSERT_EQ(p->suitRows.size(), 2u);
    const plat::GameObject* first = p->suitRows[0].Get();
    const plat::GameObject* second = p->suitRows[1].Get();
    const auto* w = first->GetComponent<plat::Widget>();
    ASSERT_NE(w, nullptr);
    // The second row lies below the first by the row's own height plus a gap of 22, so the
    // distance follows when the row's height changes.
    EXPECT_FLOAT_EQ(first->localPosition().y - second->localPosition().y, float(w->height()) + 22);
    EXPECT_FLOAT_EQ(first->localPosition().y, 200.0f);

    EndlessScrollView* list = p->equipScrollView.Get();
    ASSERT_EQ(list->datas.size(), 8u);
    // Rows here are in slot order, slot less one: the weapon of slot 7 is row 6 and the off hand
    // of slot 8 is row 7. The tab's own cells are ordered differently, with the weapon at 0.
    const auto* offHand = std::any_cast<HeroEquipInfoBar::Data>(&list->datas[7]->data);
    ASSERT_NE(offHand, nullptr);
    EXPECT_TRUE(offHand->twoHanded);
    EXPECT_EQ(std::any_cast<HeroEquipInfoBar::Data>(&list->datas[6]->data)->piece->index, 4);
    ui->Destroy(PANEL_ID::HeroEquipInfoPanel);
    Frame();
    // Opened again without Create or ChangePage, so the page shown can only come from what was
    // stored before.
    p = OpenPanel<HeroEquipInfoPanel>(PANEL_ID::HeroEquipInfoPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->EquScrollGroup->activeSelf()); // the page the player left it on
}

TEST_F(HeroEquipTabTest, OverviewRowsBadgeTheReincarnationOfTheirPiece) {
    AddEquipRow(71, 1, 1, 3).zhuanshen = 2;
    AddEquipRow(72, 2, 2, 3).zhuanshen = 11;
    // The third piece has no reincarnation value and the fourth slot has no piece, which gives two
    // separate reasons for a hidden badge.
    hero->equips = {Piece(1, 71), Piece(2, 72), Piece(3, 3)};
    localStorage::setItem(HeroEquipInfoPanel::kPageKey, "true");
    auto* p = OpenPanel<HeroEquipInfoPanel>(PANEL_ID::HeroEquipInfoPanel);
    ASSERT_NE(p, nullptr);
    p->Create(hero);
    Frame();
    struct Case {
        int slot;
        const char* badge; // nullptr: hidden
    } cases[] = {{1, "PicRes/ZhuanSheng/ZSD2"}, {2, "PicRes/ZhuanSheng/ZSD11"}, {3, nullptr}, {4, nullptr}};
    for (const Case& c : cases) {
        // Bars are counted from 0 and slots from 1.
        auto* bar = dynamic_cast<HeroEquipInfoBar*>(p->equipScrollView->GetBar(c.slot - 1));
        ASSERT_NE(bar, nullptr) << c.slot;
        plat::GameObject* go = bar->gameObject()->Find("imgZhuanSheng");
        auto* badge = go ? go->GetComponent<plat::UITexture>() : nullptr;
        // The badge object has to exist even where it is hidden; only then does the check on
        // activeSelf tell hidden from missing.
        ASSERT_NE(badge, nullptr) << c.slot;
        EXPECT_EQ(go->activeSelf(), c.badge != nullptr) << c.slot;
        if (c.badge) {
            EXPECT_EQ(badge->texture(), c.badge) << c.slot;
        }
    }
}

TEST_F(HeroEquipTabTest, WardrobeSaveButtonsAndTheNewConfigurationIndex) {
    // Configuration 1 gets a piece and configuration 2 stays empty, which makes 2 the free one
    // that the save button should offer.
    auto& cells = game().dataPool->equipSaveModel->cells;
    for (int i : {1, 2}) {
        cells.push_back(std::make_shared<EquipSaveVo>());
        cells.back()->index = i;
    }
    cells[0]->equips = {Piece(41, 1)};
    // Bound to configuration 1: the save button shows only while the worn pieces differ.
    hero->savePageIndex = 1;
    hero->equips = {Piece(41, 1)};
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->btnEquipSave->activeSelf());
    EXPECT_FALSE(tab->btnEquipSaveNew->activeSelf());
    // Worn and stored pieces now differ, as the configuration still holds piece 41.
    hero->equips = {};
    tab->UpdateEquip();
    EXPECT_TRUE(tab->btnEquipSave->activeSelf());

    // Not bound: the name box is opened for the free configuration 2, its OK names it ...
    hero->savePageIndex = 0;
    tab->UpdateEquip();
    tab->BtnClick(tab->btnEquipSaveNew.Get());
    // The index is fixed when the box opens, and the answer to the box is later checked against
    // the configuration's state at that time.
    EXPECT_EQ(tab->newConfigIndex, 2);
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::EquipNameEditPanel1));
    auto* box = ui->GetPanelById(PANEL_ID::EquipNameEditPanel1)->GetComponent<EquipNameEditPanel>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Text(), "方案2");
    // An empty name is refused before anything is sent, and the box stays open for another try.
    box->inputName->SetValue("");
    box->ClickOk(nullptr);
    EXPECT_EQ(LastTip(), "名称不能为空");
    EXPECT_TRUE(IsOpen(PANEL_ID::EquipNameEditPanel1));
    // ... which was filled meanwhile: nothing is sent.
    cells[1]->equips = {Piece(42, 2)};
    // Hands the name to the tab without going through the box, so the box remains open for the
    // valid attempt that follows.
    tab->OnEditCall("方案A");
    EXPECT_EQ(LastTip(), "没有空闲的衣柜");
    EXPECT_TRUE(Sent(261).empty());
    // Frees configuration 2 again, so the same name now goes through.
    cells[1]->equips.clear();
    box->inputName->SetValue("方案A");
    box->ClickOk(nullptr);
    // Exactly one request in total: the empty name and the configuration filled meanwhile have
    // sent none.
    ASSERT_EQ(Sent(261).size(), 1u);
    EXPECT_EQ(Body(Sent(261)[0], {"heroIndex", "index", "pageName", "operate"}), nlohmann::json({7, 2, "方案A", 1}));
    EXPECT_EQ(LastTip(), "新建成功！");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::EquipNameEditPanel1));
}

TEST_F(HeroEquipTabTest, FilterStripFillsInItsEntriesAsItTurns) {
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    EndlessScrollView* strip = tab->tabScrollView.Get();
    // Collects the indexes of the bars in use and sorts them, so the result does not depend on the
    // order in which the strip holds its bars.
    const auto entries = [&] {
        std::vector<int> out;
        for (const auto& b : strip->bars)
            if (b && b->gameObject()->activeInHierarchy()) out.push_back(b->index);
        std::sort(out.begin(), out.end());
        return out;
    };
    // Asks only that the wanted entries are present; others may be active beyond the visible five.
    const auto has = [](const std::vector<int>& shown, std::initializer_list<int> want) {
        return std::all_of(want.begin(), want.end(), [&](int i) { return std::find(shown.begin(), shown.end(), i) != shown.end(); });
    };
    EXPECT_TRUE(has(entries(), {3, 4, 5, 6, 7})); // "all" in the middle of five
    // A tap on the shoulder entry turns the strip two places: the two entries above come in.
    const HeroPanelEquipPosBar* shoulders = nullptr;
    for (const auto& b : strip->bars)
        if (const auto* bar = dynamic_cast<const HeroPanelEquipPosBar*>(b.Get()); bar && bar->pos == 3) shoulders = bar;
    // Tells a missing shoulder entry apart from a click that fails to reach it.
    ASSERT_NE(shoulders, nullptr);
    // Clicks by path through the driver, so the tap passes through the input handling instead of
    // calling the bar's handler.
    ASSERT_TRUE(driver.Click(shoulders->gameObject()->Path())) << driver.lastError();
    // The strip turns over several frames; the 60 frames give it time to settle before the entries
    // are read.
    for (int i = 0; i < 60; ++i) Frame();
    // With entry 3 in the middle, two neighbours on either side give 1 to 5, where 3 to 7 showed
    // before.
    EXPECT_EQ(tab->nowSortPos, 3);
    EXPECT_TRUE(has(entries(), {1, 2, 3, 4, 5})) << testing::PrintToString(entries());
}

// Where the tab's parts land inside the real hero screen on the 720 x 1280 screen: each part
// drawn whole, none over another or over the screen's own controls, and each one the topmost
// thing under a finger, with the overview open and closed.
TEST_F(HeroEquipTabTest, TabFitsTheHeroScreenWithTheOverviewOpenAndClosed) {
    AddStubPanel(1050);
    for (int i = 1; i <= 12; ++i) Bag(i, (i % 8) + 1);
    hero->equips = {Piece(41, 1), Piece(42, 19)};
    localStorage::setItem(HeroEquipInfoPanel::AutoOpenKey(), "");
    plat::GameObject* screenGo = ui->Create(PANEL_ID::HeroPanel);
    ASSERT_NE(screenGo, nullptr);
    auto* screen = screenGo->GetComponent<HeroPanel>();
    screen->Create(hero, 1, false, 0);
    Frame();
    // The tab is looked up only after it has been selected and a frame has passed.
    screen->OnSelect(HeroPanel::kTabEquip);
    Frame();
    HeroPanelEquipComponent* tab = screenGo->GetComponentInChildren<HeroPanelEquipComponent>(true);
    ASSERT_NE(tab, nullptr);
    plat::GameObject* overview = ui->GetPanelById(PANEL_ID::HeroEquipInfoPanel);
    ASSERT_NE(overview, nullptr); // opens by itself the first time

    // What the drawer shows of a widget: its rect cut by the clips of the panels above it.
    const auto shown = [](const plat::GameObject* go) {
        plat::Rect r = go->GetComponent<plat::Widget>()->WorldRect();
        for (const plat::GameObject* p = go; p; p = p->parent())
            if (const auto* panel = p->GetComponent<plat::UIPanel>(); panel && panel->hasClipping()) {
                const plat::Rect c = panel->WorldClipRect();
                const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
                // Keeps the part common to both rectangles. The width and height stop at zero, so
                // a widget wholly outside a clip becomes an empty rectangle and not one of
                // negative size. A widget from y = -10 to 30 under a clip starting at 0 keeps y =
                // 0 and a height of 30.
                r = {x0, y0, std::max(0.0f, std::min(r.xMax(), c.xMax()) - x0), std::max(0.0f, std::min(r.yMax(), c.yMax()) - y0)};
            }
        return r;
    };
    const auto rectOf = [&](const char* path) { return shown(screenGo->Find(path)); };
    const plat::Rect tabButtons = rectOf("bottom/tabs/tabShuXing/noSelect"), plate = rectOf("top/plateBg");
    // The tab buttons count as one strip, from the left edge of the first to the right edge of the
    // last, so the gaps between them are kept free as well.
    const std::vector<std::pair<std::string, plat::Rect>> screenParts = {
        {"tab buttons", {tabButtons.x, tabButtons.y, rectOf("bottom/tabs/tabEquip/noSelect").xMax() - tabButtons.x, tabButtons.height}},
        {"plate title", rectOf("top/titleContainer")},
        {"left arrow", rectOf("middle/arrows/btnLeft")},
        {"right arrow", rectOf("middle/arrows/btnRight")},
    };
    const float bottomBarTop = -500; // the main screen's bottom bar covers what lies below
    const plat::UICamera* camera = plat::UICamera::Find(runtime());
    ASSERT_NE(camera, nullptr);

    // A window over the tab: its rectangle and the depth it is drawn at.
    struct Cover {
        plat::Rect rect;
        int depth;
    };
    // Holds the layout rules for one state of the screen. It is called with the overview as the
    // covering window and again with no cover, and reads the rectangles anew each time, because
    // buttons move between the two states.
    const auto check = [&](const std::string& when, const std::vector<Cover>& coveredBy) {
        SCOPED_TRACE(when);
        struct Part {
            std::string name;
            plat::Rect rect;
            int depth; // of the panel drawing it
        };
        const auto depthOf = [](const plat::GameObject* go) { return go->GetComponent<plat::Widget>()->panel()->depth(); };
        std::vector<Part> parts;
        for (const auto& c : tab->equips) parts.push_back({c->gameObject()->name(), shown(c->gameObject()), depthOf(c->gameObject())});
        // Buttons hidden in this state are left out, since they take no room and no touch.
        for (auto* b : {&tab->btnEquipInfo, &tab->btnEquipSave, &tab->btnEquipSaveNew, &tab->btnEquipConfig, &tab->btnYiJianShengJi,
                        &tab->btnYiJianEquip, &tab->btnYiJianXieXia})
            if ((*b)->activeInHierarchy()) parts.push_back({(*b)->name(), shown(b->Get()), depthOf(b->Get())});
        // A list counts with its window and not with its content, which may run on far beyond the
        // visible part.
        parts.push_back({"bag list", tab->equipScrollView->panel->WorldClipRect(), tab->equipScrollView->panel->depth()});
        parts.push_back({"slot filter", tab->tabScrollView->panel->WorldClipRect(), tab->tabScrollView->panel->depth()});
        // Under a window drawn above it: partly (it takes no touch there) or wholly (nothing of it
        // shows, so nothing can lie over it).
        const auto under = [&](const Part& p, bool wholly) {
            // Only a window of greater panel depth covers a part. The wardrobe pair, lifted above
            // the overview, is therefore still tested although it lies within the window's
            // rectangle.
            return std::any_of(coveredBy.begin(), coveredBy.end(), [&](const Cover& c) {
                const plat::Rect& o = c.rect;
                return c.depth > p.depth &&
                       (wholly ? o.x <= p.rect.x && p.rect.xMax() <= o.xMax() && o.y <= p.rect.y && p.rect.yMax() <= o.yMax()
                               : o.Overlaps(p.rect));
            });
        };
        for (size_t i = 0; i < parts.size(); ++i) {
            const Part& a = parts[i];
            // The screen is 720 wide with its origin in the middle, hence -360 to 360. Downwards
            // the limit is the bottom bar, upwards the top edge of the plate.
            EXPECT_TRUE(a.rect.x >= -360 && a.rect.xMax() <= 360 && a.rect.y >= bottomBarTop && a.rect.yMax() <= plate.yMax()) << a.name;
            // Starts behind i, so each pair is compared once and no part with itself.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                // A part hidden entirely cannot collide with anything; one covered partly is still
                // compared, as the rest of it remains visible.
                if (under(a, true) || under(parts[j], true)) continue;
                EXPECT_FALSE(a.rect.Overlaps(parts[j].rect)) << a.name << " / " << parts[j].name;
            }
            for (const auto& [other, o] : screenParts) EXPECT_FALSE(a.rect.Overlaps(o)) << a.name << " / " << other;
        }
        // Every widget of the tab is drawn within those bounds, the bag rows and filter entries
        // cut to their lists.
        for (plat::Widget* w : tab->gameObject()->GetComponentsInChildren<plat::Widget>(false)) {
            const plat::Rect r = shown(w->gameObject());
            // Rows and entries cut away completely have no visible area whose bounds could be
            // tested.
            if (r.width <= 0 || r.height <= 0) continue;
            EXPECT_TRUE(r.x >= -360 && r.xMax() <= 360 && r.y >= bottomBarTop && r.yMax() <= plate.yMax()) << w->gameObject()->Path();
        }
        // The body slots sit above the tab buttons, the rest of the tab below them.
        for (const auto& c : tab->equips) EXPECT_GE(shown(c->gameObject()).y, tabButtons.yMax()) << c->gameObject()->name();
        EXPECT_LE(tab->equipScrollView->panel->WorldClipRect().yMax(), tabButtons.y);
        EXPECT_LE(shown(tab->btnYiJianXieXia.Get()).yMax(), tabButtons.y);
        // Nothing steals the touch: neither the hero strip's drag area nor the overview.
        for (const Part& p : parts) {
            // The two list names are labels given above and not object names, so comparing them
            // with the object hit would fail even when the list does receive the touch.
            if (under(p, false) || p.name == "bag list" || p.name == "slot filter") continue;
            // The hit is compared by name at the middle of the part, so another object lying over
            // it is reported with its path.
            const plat::GameObject* hit = camera->HitTest(p.rect.center());
            EXPECT_TRUE(hit && hit->name() == p.name) << p.name << " is under " << (hit ? hit->Path() : "nothing");
        }
    };

    // Open: the wardrobe pair moves over 0.2 s into the overview's title row, left of the title:
    // inside the window, clear of its title, close button and page tabs, drawn above it and the
    // topmost thing under a finger.
    const plat::Vec3 start = tab->btnEquipConfig->localPosition();
    Frame(0.1);
    EXPECT_NE(tab->btnEquipConfig->localPosition().y, start.y) << "under way";
    const float halfway = tab->btnEquipConfig->localPosition().y;
    // Together with the first 0.1 s this makes 0.25 s, past the 0.2 s that the movement takes. The
    // position must differ both from the start at 0.1 s and from that halfway point now, which
    // rules out a jump.
    for (int i = 0; i < 3; ++i) Frame(0.05);
    EXPECT_NE(tab->btnEquipConfig->localPosition().y, halfway) << "not there at once";
    Frame(0.1);
    const plat::Rect window = shown(overview->Find("W/Bg"));
    const int windowDepth = overview->Find("W/Bg")->GetComponent<plat::Widget>()->panel()->depth();
    for (auto* b : {&tab->btnEquipConfig, &tab->btnEquipSaveNew}) {
        const plat::Rect r = shown(b->Get());
        EXPECT_TRUE(window.x <= r.x && r.xMax() <= window.xMax() && window.y <= r.y && r.yMax() <= window.yMax()) << (*b)->name();
        for (const char* part : {"W/title", "W/btnLeave", "W/Tabs/tab0", "W/Tabs/tab1"})
            EXPECT_FALSE(r.Overlaps(shown(overview->Find(part)))) << (*b)->name() << " / " << part;
        // The pair lies over the window, so it needs a panel of greater depth to stay visible; the
        // next check asks the same of touches.
        EXPECT_GT((*b)->GetComponent<plat::Widget>()->panel()->depth(), windowDepth) << (*b)->name();
        EXPECT_EQ(camera->HitTest(r.center()), b->Get()) << (*b)->name();
    }
    check("overview open", {{window, windowDepth}});
    ui->Destroy(PANEL_ID::HeroEquipInfoPanel);
    Frame();
    ASSERT_FALSE(IsOpen(PANEL_ID::HeroEquipInfoPanel));
    // The same rules apply once more without a cover, so the parts the overview hid are now
    // compared too, with the wardrobe buttons wherever the closing has put them.
    check("overview closed", {});
}

} // namespace

// Pieces put on (event 10000106 with their rows, before the answer) open the set pop-up when they
// raise the count of the best listed piece's set; pieces already worn, pieces without a set and
// another screen's payload on the same event open nothing.
TEST_F(HeroEquipTabTest, PutOnPiecesOpenTheSetPopUpWhenTheirSetGrows) {
    tables.staticEquipTaoZhuangPool = std::make_unique<StaticEquipTaoZhuangPool>();
    StaticEquipTaoZhuangVo& set = tables.staticEquipTaoZhuangPool->datapool.emplace_back();
    set.id = 4;
    set.taozhuangName = "龙鳞";
    set.att2 = std::vector<AttributeVo>{AttributeVo{}};
    // Indexed by equipment id, with place 0 unused. The pointers are taken after the last row was
    // added, so the table does not grow under them.
    const StaticEquipVo* rows[9] = {};
    for (auto& r : tables.staticEquipPool->datapool)
        if (r.id >= 1 && r.id <= 8) {
            // Just templates 1 and 2 belong to set 4; the others remain without a set.
            if (r.id <= 2) r.taozhuangId = 4;
            rows[r.id] = &r;
        }
    // One piece of set 4 is worn from the start, so template 2 raises the count from 1 to 2 while
    // template 1 adds nothing.
    hero->equips = {Piece(31, 1)};
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    // Closes the pop-up of the call before and lets a frame pass, so the result tells what this
    // payload alone has done.
    auto putOn = [&](const EventParam& payload) {
        ui->Destroy(PANEL_ID::TaoZhuangTipPanel);
        Frame();
        EventCenter::instance->CallEvent(GameEventTypeDefine::ShowTaoZhuangTip, payload);
        Frame();
        return IsOpen(PANEL_ID::TaoZhuangTipPanel);
    };
    using Rows = std::vector<const StaticEquipVo*>;
    // The row without a set comes first, so the pop-up has to pick the piece with a set out of the
    // list and not simply take the first.
    EXPECT_TRUE(putOn(EventParam(Rows{rows[3], rows[2]}))) << "the second piece of set 4";
    EXPECT_FALSE(putOn(EventParam(Rows{rows[1]}))) << "the one piece worn, put on again";
    EXPECT_FALSE(putOn(EventParam(Rows{rows[3]}))) << "no set among the pieces";
    EXPECT_FALSE(putOn(EventParam(Rows{})));
    EXPECT_FALSE(putOn(EventParam(7))) << "another screen's payload";
}

// Saving a bound hero flies the stored pieces the hero does not wear as stored (another piece in
// the slot, or none) from the save button into the bag's first places, four to a row; the piece
// worn as stored stays put.
TEST_F(HeroEquipTabTest, SavingFliesTheStoredPiecesTheHeroDoesNotWear) {
    auto& cells = game().dataPool->equipSaveModel->cells;
    cells.push_back(std::make_shared<EquipSaveVo>());
    cells.back()->index = 1;
    // Piece 41 is worn as stored. In slot 2 the hero wears 52, which has the same template as the
    // stored 42 but is another piece, and slot 3 is empty. So 42 and 43 fly, and the comparison
    // goes by index.
    cells.back()->equips = {Piece(41, 1), Piece(42, 2), Piece(43, 3)};
    hero->savePageIndex = 1;
    hero->equips = {Piece(41, 1), Piece(52, 2)};
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    tab->BtnClick(tab->btnEquipSave.Get());
    ASSERT_EQ(Sent(261).size(), 1u);
    // Inactive objects are included, so an effect that waits for its start is counted as well.
    std::vector<FlyEffect*> flies = tab->topPanel->gameObject()->GetComponentsInChildren<FlyEffect>(true);
    ASSERT_EQ(flies.size(), 2u);
    const plat::GameObject* frame = tab->scrollerPosTs.Get();
    const plat::Vec3 from = tab->btnEquipSaveNew->WorldPosition();
    for (size_t n = 0; n < flies.size(); ++n) {
        // The places lie 115 apart from 45 on, in the list frame's own coordinates: 45 for the
        // first piece and 160 for the second. TransformPoint turns them into world positions, in
        // which the effects are measured.
        const plat::Vec3 to = frame->TransformPoint({float(n * 115 + 45), -100, 0});
        EXPECT_NEAR(flies[n]->from.x, from.x, 0.01) << n;
        // The effect advances by delta every 0.02 s, so duration / 0.02 is its number of steps; a
        // duration of 0.4 s would be 20 steps. Start plus all steps has to meet the target, with
        // half a unit left for rounding.
        EXPECT_NEAR(flies[n]->from.x + flies[n]->delta.x * float(flies[n]->duration / 0.02), to.x, 0.5) << n;
    }
    // Runs 40 * 0.02 = 0.8 s, after which the effects must have removed themselves.
    for (int i = 0; i < 40; ++i) Frame(0.02);
    EXPECT_TRUE(tab->topPanel->gameObject()->GetComponentsInChildren<FlyEffect>(true).empty()) << "gone once landed";
}

namespace {

// The one-click buttons' tutorial tips, with a rule that lets through every tip not yet pressed.
class HeroEquipTabTipTest : public HeroEquipTabTest {
protected:
    HeroEquipTabTipTest() {
        DataPool& pool = *game().dataPool;
        // The model is created only when the base fixtures have not done so, which keeps an
        // existing one in use.
        if (!pool.openSystemModel) pool.openSystemModel = MakeOwnedService<OpenSystemModel>();
        tables.staticGuideTipPool = std::make_unique<StaticGuideTipPool>();
        for (int id : kTips) {
            StaticGuideTipVo& row = tables.staticGuideTipPool->datapool.emplace_back();
            row.id = id;
            row.desc = "提示" + std::to_string(id);
            row.level = 5;
        }
        // Replaces the usual conditions by a single one that is evaluated on each call, so a tip
        // stops being allowed as soon as its id is in openBtns. The level in the rows above plays
        // no part in it.
        GuideTipPanel::checkRule = [this](const GuideTipPanel& t) { return !Seen(t.id); };
        AddHero(80000001);
        // A second owned hero beside the base fixture's hero 7, with its own index; the tests
        // switch between the two.
        mainRole = OwnHero(1, 80000001);
        mainRole->isMainRole = true;
        localStorage::setItem(HeroEquipInfoPanel::AutoOpenKey(), "true"); // the overview stays shut
    }
    // Returns the model's own list, so a test can set the earlier presses with one assignment and
    // Seen reads the same list afterwards.
    std::vector<int32_t>& OpenBtns() { return game().dataPool->openSystemModel->openBtns; }
    bool Seen(int id) { return std::count(OpenBtns().begin(), OpenBtns().end(), id) > 0; }
    // Counts a tip only when it and all its parents are active, since a tip below a hidden button
    // is not visible to the player.
    static std::set<int> ShownTips(HeroPanelEquipComponent* tab) {
        std::set<int> out;
        for (int id : kTips)
            if (const GuideTipPanel* t = GuideTipPanel::Find(tab->gameObject(), id); t && t->gameObject()->activeInHierarchy())
                out.insert(id);
        return out;
    }
    static constexpr int kTips[] = {90, 91, 110, 111, 125, 126};
    std::shared_ptr<HeroVo> mainRole;
};

} // namespace

// Which tips the tab shows when it starts: the main role's 90, 91 after 90, 125 once the hero
// screen's tip 124 was pressed and 126 after 125; another hero's 110, and 111 after 110.
TEST_F(HeroEquipTabTipTest, TipsByHeroKindAndTheTipsPressedBefore) {
    struct Case {
        const char* name;
        bool main;
        std::vector<int32_t> pressed;
        std::set<int> shown;
    } cases[] = {
        {"main role, nothing pressed", true, {}, {90}},
        {"main role after one-click equip", true, {90}, {91}},
        {"main role sent by tip 124", true, {124}, {90, 125}},
        {"main role, 90 and 125 pressed", true, {90, 124, 125}, {91, 126}},
        {"another hero, nothing pressed", false, {}, {110}},
        {"another hero after one-click equip", false, {110, 90, 124, 125}, {111}},
    };
    // The last case mixes the main role's pressed tips into the other hero's and still expects 111
    // alone, so the two chains must not influence each other.
    for (const Case& c : cases) {
        // Set before Tab, because the tab chooses its tips while it starts.
        OpenBtns() = c.pressed;
        hero = c.main ? mainRole : OwnHero(7, 500);
        HeroPanelEquipComponent* tab = Tab();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(ShownTips(tab), c.shown) << c.name;
        // Each case gets a new tab, so no tip state is carried over from the one before.
        runtime().Destroy(tab->gameObject());
        Frame();
    }
}

// Each one-click button presses its tips (equip 90, 110, 125; strengthen 91, 111, 126); the next
// ones wait for the server's hero push, whatever request caused it.
TEST_F(HeroEquipTabTipTest, OneClickButtonsPressTheirTipsAndThePushShowsTheNext) {
    struct Case {
        const char* name;
        bool main;
        std::vector<int32_t> pressed;
        std::set<int> equipTips, strengthenTips;
        int rId;
    } cases[] = {
        {"main role", true, {124}, {90, 125}, {91, 126}, 250},
        {"another hero", false, {}, {110}, {111}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBtns() = c.pressed;
        hero = c.main ? mainRole : OwnHero(7, 500);
        HeroPanelEquipComponent* tab = Tab();
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(ShownTips(tab), c.equipTips);
        tab->BtnClick(tab->btnYiJianEquip.Get());
        for (int id : c.equipTips) EXPECT_TRUE(Seen(id)) << id;
        // The strengthen tips are already allowed by the rule at this point, yet nothing may show
        // until the push arrives.
        EXPECT_TRUE(ShownTips(tab).empty());
        // The push has an empty hero list, so its arrival is what counts. For the main role, 90
        // and 125 have now joined 124 among the pressed ones, which brings up 91 and 126.
        Push({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", c.rId}, {"heros", nlohmann::json::array()}});
        EXPECT_EQ(ShownTips(tab), c.strengthenTips);
        tab->BtnClick(tab->btnYiJianShengJi.Get());
        for (int id : c.strengthenTips) EXPECT_TRUE(Seen(id)) << id;
        // Nothing follows the strengthen tips, so the chain ends with no tip on the tab.
        EXPECT_TRUE(ShownTips(tab).empty());
        runtime().Destroy(tab->gameObject());
        Frame();
    }
}

// The tab given another hero swaps the main role's tips for the other hero's at once, so a press
// there cannot mark the main role's step done.
TEST_F(HeroEquipTabTipTest, AnotherHeroOnTheTabSwapsTheTips) {
    hero = mainRole;
    HeroPanelEquipComponent* tab = Tab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(ShownTips(tab), std::set<int>{90});
    // Create runs again on a tab that is already showing tips, and the result is read without a
    // frame in between.
    tab->Create(OwnHero(7, 500), 0);
    EXPECT_EQ(ShownTips(tab), std::set<int>{110});
    tab->BtnClick(tab->btnYiJianEquip.Get());
    EXPECT_FALSE(Seen(90));
    // Back on the main role, tip 90 returns, because the press made meanwhile did not count for
    // it.
    tab->Create(mainRole, 0);
    EXPECT_EQ(ShownTips(tab), std::set<int>{90});
}

// All six tips shown at once in the real hero screen: each lies on its own button, drawn whole
// on the screen, over no other control of the tab or the screen, and the tips that can show
// together (the main role's pair on a button, another hero's) over none of each other.
TEST_F(HeroEquipTabTipTest, TipsSitOnTheirButtonsOverNoOtherControl) {
    hero = mainRole;
    plat::GameObject* screenGo = ui->Create(PANEL_ID::HeroPanel);
    ASSERT_NE(screenGo, nullptr);
    auto* screen = screenGo->GetComponent<HeroPanel>();
    screen->Create(hero, 1, false, 0);
    Frame();
    screen->OnSelect(HeroPanel::kTabEquip);
    Frame();
    HeroPanelEquipComponent* tab = screenGo->GetComponentInChildren<HeroPanelEquipComponent>(true);
    ASSERT_NE(tab, nullptr);
    // An open overview would move the wardrobe buttons and change the rectangles compared below.
    ASSERT_FALSE(IsOpen(PANEL_ID::HeroEquipInfoPanel));

    const auto rectOf = [](const plat::GameObject* go) { return go->GetComponent<plat::Widget>()->WorldRect(); };
    // Ties each tip to the tab's field that holds it and to the button it should sit on. The
    // fields are kept as pointers, so a failing line can be named by the tip's id.
    struct Tip {
        int id;
        plat::Ref<GuideTipPanel>* field;
        plat::Ref<plat::GameObject>* button;
    } tips[] = {{90, &tab->guideTip90, &tab->btnYiJianEquip},       {110, &tab->guideTip110, &tab->btnYiJianEquip},
                {125, &tab->guideTip125, &tab->btnYiJianEquip},     {91, &tab->guideTip91, &tab->btnYiJianShengJi},
                {111, &tab->guideTip111, &tab->btnYiJianShengJi},   {126, &tab->guideTip126, &tab->btnYiJianShengJi}};
    std::map<int, std::vector<plat::Rect>> drawn;
    for (const Tip& t : tips) {
        GuideTipPanel* tip = t.field->Get();
        ASSERT_NE(tip, nullptr) << t.id;
        EXPECT_EQ(tip->id, t.id);
        // As a child of its button, the tip moves and hides together with it.
        EXPECT_EQ(tip->gameObject()->parent(), t.button->Get()) << t.id;
        // Shown regardless of the rule, as these six would not come up together in play and all of
        // them need measuring.
        tip->SetShown(true);
        // Collects the rectangles in hierarchy order, the arrow at 0 and the words at 1; the check
        // after the loop confirms that order for tip 90.
        for (plat::Widget* w : tip->gameObject()->GetComponentsInChildren<plat::Widget>(false)) drawn[t.id].push_back(w->WorldRect());
        ASSERT_EQ(drawn[t.id].size(), 2u) << t.id << ": an arrow and its words";
    }
    EXPECT_EQ(rectOf(tab->guideTip90->txtDesc->gameObject()), drawn[90][1]) << "the words are the tip's label";

    // Every other control: the tab's buttons, red dot and body slots, its two lists, the hero
    // screen's tabs with their red dots, and the paging arrows.
    std::vector<std::pair<std::string, plat::Rect>> controls;
    for (auto* b : {&tab->btnEquipInfo, &tab->btnEquipSaveNew, &tab->btnEquipConfig, &tab->btnYiJianShengJi, &tab->btnYiJianEquip,
                    &tab->btnYiJianXieXia, &tab->zhuangbeiPt})
        controls.emplace_back((*b)->name(), rectOf(b->Get()));
    for (const auto& c : tab->equips) controls.emplace_back(c->gameObject()->name(), rectOf(c->gameObject()));
    controls.emplace_back("bag list", tab->equipScrollView->panel->WorldClipRect());
    controls.emplace_back("slot filter", tab->tabScrollView->panel->WorldClipRect());
    for (const char* path : {"bottom/tabs/tabShuXing/noSelect", "bottom/tabs/tabTiSheng/noSelect", "bottom/tabs/tabEquip/noSelect",
                             "bottom/tabs/tabShuXing/pt", "bottom/tabs/tabTiSheng/pt", "bottom/tabs/tabEquip/pt",
                             "middle/arrows/btnLeft", "middle/arrows/btnRight"})
        controls.emplace_back(path, rectOf(screenGo->Find(path)));

    for (const Tip& t : tips) {
        const plat::Rect own = rectOf(t.button->Get());
        for (const plat::Rect& r : drawn[t.id]) {
            // Tips may use the full 720 x 1280 screen, so the vertical limits are -640 to 640 and
            // not the narrower band that holds for the tab's own parts.
            EXPECT_TRUE(r.x >= -360 && r.xMax() <= 360 && r.y >= -640 && r.yMax() <= 640) << t.id;
            EXPECT_TRUE(r.Overlaps(own)) << t.id << " is off its button";
            // The tip's own button is excepted by name, since the check just above demands that
            // the two overlap.
            for (const auto& [name, o] : controls)
                EXPECT_TRUE(name == t.button->Get()->name() || !r.Overlaps(o)) << t.id << " covers " << name;
        }
    }
    const auto apart = [&](int a, int b) {
        for (const plat::Rect& ra : drawn[a])
            for (const plat::Rect& rb : drawn[b]) EXPECT_FALSE(ra.Overlaps(rb)) << a << " / " << b;
    };
    // One of 90 and 91 can appear with one of 125 and 126, so all four combinations are compared.
    // Tips 90 and 91 are not compared with each other, because 91 comes only after 90 was pressed.
    for (int a : {90, 91})
        for (int b : {125, 126}) apart(a, b);
    apart(110, 111);
}
