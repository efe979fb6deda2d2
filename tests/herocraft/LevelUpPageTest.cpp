/*
 * Drives the hero level-up page through its buttons and cells and checks the messages that leave
 * it. Picks go into the shared ShengJiSelection, either heroes or units of experience items; the
 * level-up button reads them, asks its questions and then sends 110 for heroes or 258 for items.
 * Picked items stay in the bag and are only subtracted from the shown count, until a matching
 * answer or a bag message clears them. Picks and questions run on timers, so the tests move the
 * clock in small steps.
 */
#include "GrowthFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/HeroJinJiePanel.h"
#include "herocraft/growth/ShengJiItemBar.h"
#include "herocraft/growth/ShengJiItemCell.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticHeroPool.h"

namespace {

class LevelUpPageTest : public GrowthTest {
protected:
    // Hero 2, at level 3, is the one being grown. The main role and the player are both at level
    // 10, and the tests lower or use these levels to set the limits.
    LevelUpPageTest() {
        AddExpRows(20);
        HeroVo& main = AddHero(1, 80000001, 1, 10);
        main.isMainRole = true;
        AddHero(2, 10002, 3, 3);
        lineUps.lineUps[0] = {1, 2};
        game().dataPool->roleVo.level = 10;
    }
    // Reports with EXPECT and returns null because ASSERT needs a void function; callers assert on
    // the result before they use the page.
    HeroShengJiPanel* OpenPage() {
        panel = Open<HeroJinJiePanel>(PANEL_ID::HeroJinJiePanel);
        EXPECT_TRUE(panel);
        if (!panel) return nullptr;
        panel->Create(heroes().GetHero(2).get(), 0);
        Frame();
        Frame();
        return panel->shengJiPanel.Get();
    }
    // Keeps the order given, which the sent hero list is later compared with.
    void Select(std::vector<int32_t> indexes) {
        std::vector<HeroVo*> list;
        for (int32_t i : indexes) list.push_back(heroes().GetHero(i).get());
        ShengJiSelection::SetHeros(list);
    }
    // k runs from 0 to 4 over the five cells of the first row.
    ShengJiItemCell* ItemCell(HeroShengJiPanel* page, int k) {
        auto* bar = dynamic_cast<ShengJiItemBar*>(page->itemscroller->bars.front().Get());
        plat::Ref<ShengJiItemCell>* cells[] = {&bar->cell1, &bar->cell2, &bar->cell3, &bar->cell4, &bar->cell5};
        return cells[k]->Get();
    }
    HeroJinJiePanel* panel = nullptr;
};

} // namespace

TEST_F(LevelUpPageTest, ARareMaterialAsksFirstTheOverflowFollowsThenTheHeroesGoInOrder) {
    AddTemplate(20004, 4);
    AddTemplate(20001, 1);
    AddHero(10, 20004, 1, 1);
    // Seven past levels give back 0.6 of 100 + ... + 700, which is 1680. Hero 2 needs 300 + 400 +
    // 500 = 1200 to go from level 3 to 6, already over the player's level 4 set below.
    AddHero(11, 20001, 1, 8); // its past levels take the hero over the player's level
    game().dataPool->roleVo.level = 4;
    HeroShengJiPanel* page = OpenPage();
    ASSERT_TRUE(page);
    // Side 2 feeds heroes; without this call the page stays on the item side, as the item tests
    // use it.
    page->ChangeSelect(2);
    page->OnClick(page->btnShengJi.Get()); // nothing selected: nothing at all
    EXPECT_TRUE(ui->confirms.empty());
    EXPECT_TRUE(Sent(110).empty());

    Select({11, 10});
    page->OnClick(page->btnShengJi.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "放入的伙伴中有珍惜度S以上的伙伴，是否继续");
    ui->PressOK();
    // The second question comes between 0.15 and 0.25 s after the first is accepted, and nothing
    // is sent until both are.
    Advance(0.15);
    EXPECT_EQ(ui->confirms.size(), 1u);
    Advance(0.1);
    ASSERT_EQ(ui->confirms.size(), 2u);
    EXPECT_EQ(ui->confirms[1].text, "放入伙伴经验值溢出，是否继续？");
    EXPECT_TRUE(Sent(110).empty());
    ui->PressOK();
    Frame();
    const auto sent = Sent(110);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["targetIndex"], 2);
    EXPECT_EQ(sent[0]["heros"], nlohmann::json::array({11, 10}));
}

TEST_F(LevelUpPageTest, AMaterialWearingEquipmentIsNeverSentOnlyTakenOff) {
    HeroVo& m = AddHero(10, 20001, 1, 1);
    // Two pieces, so that one take-off message per piece can be told from one for the hero.
    for (int i : {71, 72}) {
        auto e = std::make_shared<EquipVo>();
        e->index = i;
        m.equips.push_back(e);
    }
    HeroShengJiPanel* page = OpenPage();
    ASSERT_TRUE(page);
    page->ChangeSelect(2);
    Select({10});
    page->OnClick(page->btnShengJi.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "你选择的英雄英雄20001有装备,是否全部卸下?");
    ui->PressOK();
    Frame();
    const auto off = Sent(214);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0]["heroIndex"], 10);
    EXPECT_EQ(off[0]["operate"], 2);
    EXPECT_EQ(off[0]["equipIndex"], 71);
    EXPECT_EQ(off[1]["equipIndex"], 72);
    // Accepting only undresses the material; the same press does not go on to feed it.
    EXPECT_TRUE(Sent(110).empty());
}

TEST_F(LevelUpPageTest, ItemsAreReservedNotTakenAndOnlyTheirOwnAnswersDropThem) {
    auto entry = AddExpItem(50, 3000, 10, 2);
    HeroShengJiPanel* page = OpenPage();
    ASSERT_TRUE(page);
    ShengJiItemCell* cell = ItemCell(page, 0);
    ASSERT_TRUE(cell && cell->packageVo);
    EXPECT_EQ(cell->txtNum->text(), "2");
    // A tap picks one unit 0.2 s after the press.
    cell->OnPress(true);
    cell->OnPress(false);
    Advance(0.15);
    EXPECT_TRUE(ShengJiSelection::Data()->shengjiSelectItems.empty());
    Advance(0.1);
    ASSERT_EQ(ShengJiSelection::Data()->shengjiSelectItems.size(), 1u);
    EXPECT_EQ(cell->txtNum->text(), "1");
    // The entry still holds 2 while the cell shows 2 - 1 = 1: the pick is a reservation, and the
    // bag changes only by the server's message.
    EXPECT_EQ(entry->num, 2);
    EXPECT_TRUE(cell->bgSelect->activeSelf());

    // An answer to another request keeps the selection; a bag message drops it, and the bag's
    // new count shows as it is.
    Receive(R"({"pd":1025,"rId":14,"heros":[]})");
    EXPECT_EQ(ShengJiSelection::Reserved(50), 1);
    Receive(R"({"pd":1003,"a":[{"a":50,"b":3000,"c":5}]})");
    EXPECT_EQ(ShengJiSelection::Reserved(50), 0);
    EXPECT_EQ(ItemCell(page, 0)->txtNum->text(), "5");

    // Picks from the bag's present entry, since the one made at the top dates from before the bag
    // message.
    ShengJiSelection::PickOne(*bag().items[0]);
    // 258 and 110 are the two requests this page sends, and an answer to either clears picked
    // items, unlike the 14 above.
    Receive(R"({"pd":1025,"rId":258,"heros":[]})");
    EXPECT_TRUE(ShengJiSelection::Data()->shengjiSelectItems.empty());
    ShengJiSelection::PickOne(*bag().items[0]);
    Receive(R"({"pd":1025,"rId":110,"heros":[]})");
    EXPECT_TRUE(ShengJiSelection::Data()->shengjiSelectItems.empty());
}

TEST_F(LevelUpPageTest, HoldingPicksFasterUntilNoUnitIsLeft) {
    AddExpItem(50, 3000, 10, 6);
    HeroShengJiPanel* page = OpenPage();
    ASSERT_TRUE(page);
    ShengJiItemCell* cell = ItemCell(page, 0);
    ASSERT_TRUE(cell);
    // The selection has no element until the first pick, so empty counts as 0; with one entry in
    // the bag, items[0] holds the whole count.
    auto picked = [] {
        const auto& items = ShengJiSelection::Data()->shengjiSelectItems;
        return items.empty() ? 0 : items[0]->num;
    };
    cell->OnPress(true);
    // 0.2, then 0.45, 0.40, 0.35, 0.30, 0.25 apart.
    const double at[] = {0.2, 0.65, 1.05, 1.40, 1.70, 1.95};
    double now = 0;
    for (int k = 0; k < 6; ++k) {
        // Looks 0.02 s before and after each due time. For k = 1 the clock goes from 0.22 to 0.63,
        // where one unit is picked, and then to 0.67, where there are two.
        Advance(at[k] - now - 0.02);
        EXPECT_EQ(picked(), k) << k;
        Advance(0.04);
        EXPECT_EQ(picked(), k + 1) << k;
        now = at[k] + 0.02;
    }
    // Far longer than the last gap of 0.25 s, so a repeat still running would show.
    Advance(2);
    EXPECT_EQ(picked(), 6); // the entry is empty: no more picks
    EXPECT_EQ(cell->txtNum->text(), "0");
    cell->OnPress(false);

    // Giving units back from the slot: the last one takes the item out of the selection.
    ShengJiSelectItem* slot = page->items[0].Get();
    ASSERT_TRUE(slot && slot->packageVo);
    // Cut from 6 to 1 by hand so that a single tap brings it to zero; with nothing reserved the
    // cell then shows the full 6 again.
    ShengJiSelection::Data()->shengjiSelectItems[0]->num = 1;
    slot->OnPress(true);
    slot->OnPress(false);
    Advance(0.25);
    EXPECT_TRUE(ShengJiSelection::Data()->shengjiSelectItems.empty());
    EXPECT_EQ(cell->txtNum->text(), "6");
    EXPECT_FALSE(cell->bgSelect->activeSelf());
}

TEST_F(LevelUpPageTest, ItemFillReachesTheMainRolesLevelLessOneAndSends258) {
    // Hero at level 3 of 0 exp; main role 10: target level 9 needs 300+...+800 = 3300.
    AddExpItem(50, 3001, 1000, 10);
    HeroShengJiPanel* page = OpenPage();
    ASSERT_TRUE(page);
    page->OnClick(page->btnFangRu.Get());
    ASSERT_EQ(ShengJiSelection::Data()->shengjiSelectItems.size(), 1u);
    // Three units give 3000 of the 3300 needed; a fourth would make 4000 and pass it, so the hero
    // stops short of the target.
    EXPECT_EQ(ShengJiSelection::Data()->shengjiSelectItems[0]->num, 3);
    EXPECT_EQ(ItemCell(page, 0)->txtNum->text(), "7");
    EXPECT_FALSE(page->yichu);
    page->OnClick(page->btnShengJi.Get());
    const auto sent = Sent(258);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["targetIndex"], 2);
    // The two arrays run in parallel: itemNums[i] is the count for itemIds[i].
    EXPECT_EQ(sent[0]["itemIds"], nlohmann::json::array({3001}));
    EXPECT_EQ(sent[0]["itemNums"], nlohmann::json::array({3}));

    // Already at the target: nothing is picked.
    heroes().GetHero(2)->level = 9;
    page->OnClick(page->btnFangRu.Get());
    EXPECT_TRUE(ShengJiSelection::Data()->shengjiSelectItems.empty());
}

TEST_F(LevelUpPageTest, HeroFillTakesSixAndLeavesOutWhatCannotBeFed) {
    for (int i = 0; i < 8; ++i) AddHero(10 + i, 20000 + i, 1);
    // Its template id is the highest here and would put it first, so its absence from the result
    // shows it was ruled out, not merely sorted behind.
    AddHero(30, 80600001, 1).pinjie = 2;
    HeroShengJiPanel* page = OpenPage();
    ASSERT_TRUE(page);
    page->ChangeSelect(2);
    // Hero 17 is already selected and must count as one of the six, once. Templates 20007 down to
    // 20002 are then heroes 17 to 12, leaving 10 and 11 out.
    ShengJiSelection::SetHeros({heroes().GetHero(17).get()});
    page->OnClick(page->btnFangRu.Get());
    std::vector<int32_t> picked;
    for (HeroVo* h : ShengJiSelection::Heros()) picked.push_back(h->index);
    // Colour and star alike: template id high to low.
    EXPECT_EQ(picked, (std::vector<int32_t>{17, 16, 15, 14, 13, 12}));
}
