/*
 * Tests the collection screens with their tabs for heroes, halls, skins, advanced halls and
 * enemies, along with the bonus arithmetic behind the halls. Most tests fill tables and models
 * first, open the panel, press a tab through the radio group and step a frame before reading the
 * bars the scroller has built. Hall contents arrive as server JSON, and what the player does is
 * checked through the recorded packets 111 and 214. The reincarnation count in the shared hub
 * values decides which hall tabs are open, so it is set before the panel opens.
 */
#include "CollectionFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "startup/config/StaticHeroPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/collection/EnemyInfoPanel.h"
#include "herocraft/collection/HeroSkinPanel.h"
#include "herocraft/collection/HeroTuJianCell.h"
#include "herocraft/collection/HeroTuJianEnemyBar.h"
#include "herocraft/collection/HeroTuJianPanel.h"
#include "herocraft/collection/HeroTuJianPiFuBar.h"
#include "herocraft/collection/TuJianGuanBar.h"
#include "herocraft/collection/TuJianGuanBonus.h"
#include "herocraft/collection/TuJianGuanCell.h"
#include "herocraft/collection/TuJianGuanGaoJiPanel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "ui/text/EquipVo.h"

namespace {

class CollectionPanelTest : public CollectionTest {
protected:
    HeroTuJianPanel* OpenCollection() {
        auto* p = Open<HeroTuJianPanel>(PANEL_ID::HERO_TUJIAN_Panel);
        Frame();
        return p;
    }
    // The colour of each group head in list order.
    static std::vector<int> Heads(const HeroTuJianPanel& p) {
        std::vector<int> out;
        // Heads and hero rows share one list. The pointer form of any_cast gives null for the
        // rows, so just the heads are collected.
        for (const auto& d : p.tujianScroller->datas)
            if (const auto* g = std::any_cast<HeroTuJianCell::Data>(&d->data)) out.push_back(g->color);
        return out;
    }
    // Looks a tab up by its own index, not by its place in the list: 2 is the halls, 3 the skins,
    // 4 the advanced halls and 5 the enemies. Gives null if there is no such tab.
    static SelectBtn* Tab(HeroTuJianPanel& p, int index) {
        for (auto& b : p.radioGroup->selects)
            if (b && b->index == index) return b.Get();
        return nullptr;
    }
};

} // namespace

TEST(TuJianGuanBonusTest, SetBonusSummingAndPower) {
    StaticHeroTuJianVo row;
    row.fangda2 = 5, row.fangda4 = 10, row.fangda6 = 15;
    // Steps add up and odd counts fall back to the step below: four filled slots give 5 + 10 = 15,
    // and so do five.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 5}, {3, 5}, {4, 15}, {5, 15}, {6, 30}};
    for (auto [filled, want] : cases) EXPECT_EQ(TuJianGuanBonus::FangDa(row, filled), want) << filled;

    // Strength 100 alone: attack 570, skill defence 20: 114 + 9.6.
    EXPECT_EQ(TuJianGuanBonus::PowerOfPrimaries(100, 0, 0, 0, 0), 123);
    TuJianGuanBonus b;
    b.ChangeAdd({{1, 10}, {40, 99}}, 0);
    EXPECT_FLOAT_EQ(b.liliang, 10);
    HeroVo h;
    h.liliang = 100;
    // The hero's 100 already contains the bonus of 10. Without it, 90 strength gives 123.6 x 0.9 =
    // 111.24, cut to 111, so the bonus is worth 12.
    EXPECT_EQ(b.ZhanLiPuTong({&h}), 123 - 111);
    // An empty line-up gains no power.
    EXPECT_EQ(b.ZhanLiPuTong({}), 0);
    // The second argument raises the value by a percentage: 100 x 1.3 = 130.
    b.ChangeAdd({{35, 100}}, 30);
    EXPECT_FLOAT_EQ(b.gongji, 130);

    EXPECT_EQ(TuJianGuanBonus::Plus(12.5f), "+12.5");
    // Large values are rounded to a whole number and never switch to an exponent.
    EXPECT_EQ(TuJianGuanBonus::Plus(1234567.8f), "+1234568");
    // Attribute 12 is a percentage in either mode, while attribute 1 becomes one only when the
    // flag is set. Attribute 40 is left out of the text.
    EXPECT_EQ(TuJianGuanCell::GetAttString({{1, 10}, {12, 5}, {40, 1}}, false), "+10+5%");
    EXPECT_EQ(TuJianGuanCell::GetAttString({{1, 10}, {12, 5}}, true), "+10%+5%");
    EXPECT_EQ(TuJianGuanCell::GetAttribute({35, 1}, "shuxing_lv_"), "shuxing_lv_wugong");
    // An attribute without a sprite name leaves the bare prefix.
    EXPECT_EQ(TuJianGuanCell::GetAttribute({39, 1}, "shuxing_lv_"), "shuxing_lv_");
}

TEST_F(CollectionPanelTest, CampFilterDropsEmptyColoursAndGroupHeightsFollowTheCount) {
    // Four cells fit one row; the fifth starts a second and adds 132.
    EXPECT_EQ(HeroTuJianCell::BgHeight(4), 212);
    EXPECT_EQ(HeroTuJianCell::BgHeight(5), 344);
    for (int i = 0; i < 5; ++i) AddCatalogueHero(21000 + i, 6, 1);
    AddCatalogueHero(22000, 5, 2);
    AddCatalogueHero(23000, 4, 1);
    AddCatalogueHero(23001, 4, 1, 0); // not in the catalogue
    HeroTuJianPanel* p = OpenCollection();
    ASSERT_TRUE(p);
    EXPECT_EQ(Heads(*p), (std::vector<int>{6, 5, 4}));
    EXPECT_EQ(p->tujianScroller->datas.size(), 3u + 2 + 1 + 1); // heads and rows of four
    EXPECT_EQ(p->allHeros->size(), 7u);

    // The only colour-5 hero belongs to camp 2, so the whole group goes, its head included.
    p->OnZhongZuSelect(1);
    EXPECT_EQ(Heads(*p), (std::vector<int>{6, 4}));
    p->OnZhongZuSelect(1);
    EXPECT_EQ(p->allHeros->size(), 6u); // redrawn afresh, no duplicates
    // The colour-4 group moved up to follow the colour-6 one directly.
    const auto& d = p->tujianScroller->datas;
    EXPECT_TRUE(std::any_cast<HeroTuJianCell::Data>(&d[3]->data));
    float outer = 0;
    // The first three entries are the colour-6 head and its two rows; together they must fill the
    // height computed for five heroes.
    for (size_t i = 0; i < 3; ++i) outer += float(d[i]->Height());
    EXPECT_EQ(outer, float(HeroTuJianCell::OuterHeight(5)));
}

TEST_F(CollectionPanelTest, AdvancedTabOpensWithTheSeventhReincarnation) {
    // Three stages: at 5 the tab is hidden, at 6 it shows but a press only gives a tip, at 7 it
    // opens.
    for (int r : {5, 6, 7}) {
        hub.zhuanshen = r;
        HeroTuJianPanel* p = OpenCollection();
        ASSERT_TRUE(p);
        SelectBtn* tab = Tab(*p, 4);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->gameObject()->activeSelf(), r >= 6) << r;
        // Tips pile up over the passes, so they are cleared to leave just those of this press.
        ui->tips.clear();
        p->radioGroup->BtnClick(tab->gameObject());
        EXPECT_EQ(p->nowType, r >= 7 ? 4 : 1) << r;
        if (r == 6) { EXPECT_EQ(ui->tips, std::vector<std::string>{"7转开放高级图鉴馆"}); }
        // The panel is closed so that the next pass opens a new one with its own count.
        ui->Destroy(PANEL_ID::HERO_TUJIAN_Panel);
        Frame();
    }
}

TEST_F(CollectionPanelTest, SkinCatalogueListsTheRoleFirstAndExplainsHeroesWithoutSkins) {
    AddCatalogueHero(24000, 6, 1);    // colour 6, no skins
    AddCatalogueHero(24001, 3, 1, 0); // low colour, but has a skin
    AddSkin(24001, 1, 100);
    AddCatalogueHero(24002, 3, 1);    // neither: left out
    // The role has no skin and is not marked for the catalogue, yet it must be listed, and first.
    AddCatalogueHero(80000001, 6, 0, 0);
    const auto heros = HeroTuJianPanel::PiFuHeroes();
    // The role, the colour-6 hero without skins and the low-colour hero with one remain; the
    // fourth, low in colour and without a skin, is dropped.
    ASSERT_EQ(heros.size(), 3u);
    EXPECT_EQ(heros[0]->templeteId, 80000001);
    EXPECT_EQ(heros[1]->templeteId, 24000);
    const auto rows = HeroTuJianPanel::PiFuRows(heros);
    ASSERT_EQ(rows.size(), 2u); // one filled row, one empty
    // Three heroes fill places 0 to 2 of a row of four; the unused places are null, as is the
    // extra row.
    EXPECT_TRUE(rows[0][2] && !rows[0][3] && !rows[1][0]);

    HeroTuJianPanel* p = OpenCollection();
    p->radioGroup->BtnClick(Tab(*p, 3)->gameObject());
    Frame();
    auto* bar = dynamic_cast<HeroTuJianPiFuBar*>(p->pifuScroller->GetBar(0));
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->cells[0]->colorImage->gameObject()->activeSelf()); // the role has no grade letter
    const plat::Color black = bar->cells[1]->icon->color(), white = bar->cells[2]->icon->color();
    EXPECT_EQ(black.r, 0); // no skins: a silhouette
    EXPECT_EQ(white.r, 1);
    // A hero without skins answers with a tip and opens no panel.
    bar->cells[1]->BtnClick(nullptr);
    EXPECT_EQ(ui->tips, std::vector<std::string>{"该伙伴尚未推出皮肤，敬请期待！"});
    bar->cells[2]->BtnClick(nullptr);
    Frame();
    plat::GameObject* skins = ui->GetPanelById(PANEL_ID::HeroSkinPanel);
    ASSERT_TRUE(skins);
    const auto& hero = skins->GetComponent<HeroSkinPanel>()->heroVo;
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->templateId, 24001);
    EXPECT_EQ(hero->index, 0); // a bare record: none owned
}

TEST_F(CollectionPanelTest, HallSlotsCountForeignHeroesButDrawThemUnfilled) {
    AddHall(1, {20001, 20002, 20003, 20004, 20005, 20006});
    AddHero(11, 20001);
    AddHero(12, 20009); // another template, in slot 2
    // Puts the heroes with index 11 and 12 into slots 1 and 2 of hall 1. Slot 2 asks for template
    // 20002, so hero 12 is foreign there.
    halls().Update(nlohmann::json::parse(R"({"tujians":[{"a":1,"b":6,"c":11,"d":12,"e":0,"f":0,"g":0,"h":0}]})"));
    HeroTuJianPanel* p = OpenCollection();
    p->radioGroup->BtnClick(Tab(*p, 2)->gameObject());
    Frame();
    auto* bar = dynamic_cast<TuJianGuanBar*>(p->myScroller->GetBar(0));
    ASSERT_TRUE(bar);
    TuJianGuanCell* one = bar->cells[0].Get();
    TuJianGuanCell* two = bar->cells[1].Get();
    EXPECT_TRUE(one->ifUp);
    // Two occupied slots: fangda2 = 5, so 100 x 1.05 in single precision, which falls just short.
    EXPECT_EQ(one->txtAdd->text(), "+104");
    EXPECT_FALSE(two->ifUp);
    // The foreign hero's slot shows the plain 100, without the five percent.
    EXPECT_EQ(two->txtAdd->text(), "+100");
    EXPECT_EQ(p->txtLiLiang->text(), "+200"); // both count toward the sum, without the set bonus
    // Although drawn as unfilled, the slot is occupied, so a click offers to take the hero out.
    // The request goes out after the confirmation.
    two->BtnClick(nullptr);
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "取消放入图鉴馆中的伙伴将放入背包，是否确定？");
    ui->PressOK();
    const auto sent = Sent(111);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 3);
    EXPECT_EQ(sent[0]["caoId"], 2);
    EXPECT_EQ(sent[0]["heroIndex"], 12);
    EXPECT_EQ(p->txtZhanLi->text(), "0"); // the main line-up is empty
}

TEST_F(CollectionPanelTest, PlacingAnEquippedHeroTakesItsPiecesOffFirst) {
    AddHall(3, {20001, 20002});
    HeroVo& h = AddHero(21, 20002);
    // Two pieces, so two take-off requests are expected later.
    for (int i : {501, 502}) {
        auto e = std::make_shared<EquipVo>();
        e->index = i;
        h.equips.push_back(e);
    }
    HeroTuJianPanel* p = OpenCollection();
    p->radioGroup->BtnClick(Tab(*p, 2)->gameObject());
    Frame();
    auto* bar = dynamic_cast<TuJianGuanBar*>(p->myScroller->GetBar(0));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->cells[1]->hint->activeSelf()); // an idle hero fits
    EXPECT_TRUE(p->redpoint->activeSelf() == false); // the hall was never sent: no tab dot
    bar->cells[1]->BtnClick(nullptr);
    Frame();
    ASSERT_TRUE(ui->GetPanelById(PANEL_ID::NormalSelectHeroPanel));
    const ParamData& param = game().dataPool->uiData->nowSelectNormalParam;
    EXPECT_EQ(game().dataPool->uiData->nowSelectNormalHeroPanel, 160);
    // The hero picker is told the slot, the hall and the wanted template; slot and hall come back
    // in the placing request as caoId and id.
    EXPECT_EQ(param.param1, 2);
    EXPECT_EQ(param.param2, 3);
    EXPECT_EQ(param.param3, 20002);

    // Stands in for the player's choice in the picker by raising the event with the equipped hero.
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, EventParam(static_cast<HeroVo*>(&h)));
    Frame();
    EXPECT_EQ(ui->tips, std::vector<std::string>{"已卸下所有装备"});
    const auto off = Sent(214);
    // One request for each piece worn.
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0]["operate"], 2);
    const auto up = Sent(111);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0]["id"], 3);
    EXPECT_EQ(up[0]["operate"], 2);
    EXPECT_EQ(up[0]["caoId"], 2);
    EXPECT_EQ(up[0]["heroIndex"], 21);
    // Every request of the placement went in that order.
    const auto all = session().RequestJson();
    // The placing request is the last one overall, which proves that the equipment came off before
    // it.
    EXPECT_EQ(all.back().value("pktId", 0), 111);
}

TEST_F(CollectionPanelTest, TabDotsFollowTheReincarnationCount) {
    AddHall(1, {20001});
    AddHall(2, {20002}, true);
    AddHero(31, 20001);
    AddHero(32, 20002);
    // Both halls must be sent with free slots, since a hall the server never sent raises no dot.
    // Each also has a fitting idle hero.
    halls().Update(nlohmann::json::parse(
        R"({"tujians":[{"a":1,"b":6,"c":0,"d":0,"e":0,"f":0,"g":0,"h":0},{"a":2,"b":6,"c":0,"d":0,"e":0,"f":0,"g":0,"h":0}]})"));
    for (int r : {6, 7}) {
        hub.zhuanshen = r;
        HeroTuJianPanel* p = OpenCollection();
        // At 6 the dot sits on the ordinary halls. At 7 it moves to the advanced tab, although
        // hall 1 could still take its hero.
        EXPECT_EQ(p->redpoint->activeSelf(), r == 6) << r;
        EXPECT_EQ(p->redpointGaoJi->activeSelf(), r == 7) << r;
        ui->Destroy(PANEL_ID::HERO_TUJIAN_Panel);
        Frame();
    }
}

TEST_F(CollectionPanelTest, EnemiesInRowsOfFourAndTheInfoPanelWrapsItsList) {
    AddEnemies(9);
    const auto rows = HeroTuJianPanel::EnemyRows();
    // Nine enemies make rows of 4, 4 and 1, the last padded with nulls.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2][0] && !rows[2][1] && !rows[2][2] && !rows[2][3]);

    HeroTuJianPanel* p = OpenCollection();
    p->radioGroup->BtnClick(Tab(*p, 5)->gameObject());
    Frame();
    // The third row is scrolled into view before its bar is asked for.
    p->enemyScroller->MoveToIndex(2);
    Frame();
    auto* last = dynamic_cast<HeroTuJianEnemyBar*>(p->enemyScroller->GetBar(2));
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->cell1->gameObject()->activeSelf());
    last->cell0->BtnClick(nullptr);
    Frame();
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::EnemyInfoPanel);
    ASSERT_TRUE(go);
    auto* info = go->GetComponent<EnemyInfoPanel>();
    EXPECT_EQ(info->txtName->text(), "魔物9");
    EXPECT_FALSE(info->btnHeroLeft->activeSelf()); // from the collection: no arrows

    std::vector<const StaticEnemyInfoVo*> list;
    for (const auto& e : tables.staticEnemyInfoPool->datapool) list.push_back(&e);
    // Handing over a list turns the arrows on. Starting at the last entry makes the first step
    // right wrap to the front, and the step left wrap back.
    info->Create(list.back(), list);
    EXPECT_TRUE(info->btnHeroRight->activeSelf());
    info->OnRight(nullptr);
    EXPECT_EQ(info->staticEnemyVo, list.front());
    info->OnLeft(nullptr);
    EXPECT_EQ(info->staticEnemyVo, list.back());
}

TEST_F(CollectionPanelTest, HallListKeepsItsOffsetAcrossTabsAndTheSkinListStartsAtTheTop) {
    for (int k = 1; k <= 8; ++k) AddHall(k, {20001});
    for (int i = 0; i < 12; ++i) AddCatalogueHero(25000 + i, 5, 1);
    HeroTuJianPanel* p = OpenCollection();
    p->radioGroup->BtnClick(Tab(*p, 2)->gameObject());
    Frame();
    p->myScroller->MoveToIndex(3);
    Frame();
    const plat::Vec2 kept = p->myScroller->panel->clipOffset();
    // A zero offset would make the later comparison pass without proving anything.
    ASSERT_NE(kept.y, 0);
    p->radioGroup->BtnClick(Tab(*p, 3)->gameObject());
    Frame();
    // The skin list is moved away from the top so that its reset on the next visit can be seen.
    p->pifuScroller->MoveToIndex(2);
    p->radioGroup->BtnClick(Tab(*p, 2)->gameObject());
    Frame();
    // The hall list returns to where it was left.
    EXPECT_EQ(p->myScroller->panel->clipOffset().y, kept.y);
    p->radioGroup->BtnClick(Tab(*p, 3)->gameObject());
    Frame();
    EXPECT_EQ(p->pifuScroller->panel->clipOffset().y, 0);
}

TEST_F(CollectionPanelTest, AdvancedHallPanelLightsTheSetStepsReached) {
    AddHall(9, {20001, 20002, 20003, 20004, 20005, 20006}, true);
    // Four of the six slots are filled, so steps 2 and 4 are reached and step 6 is not.
    halls().Update(nlohmann::json::parse(R"({"tujians":[{"a":9,"b":6,"c":1,"d":2,"e":3,"f":4,"g":0,"h":0}]})"));
    auto* p = Open<TuJianGuanGaoJiPanel>(PANEL_ID::TuJianGuanGaoJiPanel);
    ASSERT_TRUE(p);
    p->Create(&tables.staticHeroTuJianPool->datapool.back());
    Frame();
    EXPECT_EQ(p->txtFangDa2->text(), "凑齐2人加成属性提升5%");
    EXPECT_EQ(p->txtFangDa4->text(), "凑齐4人加成属性再提升10%");
    EXPECT_EQ(p->txtFangDa6->text(), "凑齐6人加成属性再提升15%");
    // The green channel alone is compared to tell the open colour from the closed one.
    EXPECT_EQ(p->txtFangDa4->color().g, p->colorOpen.g);
    EXPECT_EQ(p->txtFangDa6->color().g, p->colorClose.g);
    halls().Update(nlohmann::json::parse(R"({"tujians":[{"a":9,"b":6,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6}]})"));
    // The model already holds all six heroes. The same data now comes in as a server message while
    // the panel is open, and after a frame step 6 must be lit.
    game().dataPool->AddServerData(R"({"pd":1073,"tujians":[{"a":9,"b":6,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6}]})");
    Frame();
    EXPECT_EQ(p->txtFangDa6->color().g, p->colorOpen.g);
}
