#include "GrowthFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/HeroJinJiePanel.h"
#include "herocraft/growth/ShengJiItemBar.h"
#include "herocraft/growth/ShengJiPackageHeroBar.h"
#include "herocraft/growth/ShengJiPackageHeroNew.h"
#include "herocraft/growth/ShengJiSelectHeroNew.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticHeroPool.h"

namespace {

// The grown hero 2 stands in line-up 0 with the main role (1) and hero 3; 10 to 15 are idle.
class GrowthScreenTest : public GrowthTest {
protected:
    GrowthScreenTest() {
        AddExpRows(20);
        HeroVo& main = AddHero(1, 80000001, 1, 30);
        main.isMainRole = true;
        AddHero(2, 10002, 3, 5);
        AddHero(3, 10003, 3, 5);
        lineUps.lineUps[0] = {1, 2, 3};
    }

    HeroJinJiePanel* OpenFor(int32_t index) {
        HeroJinJiePanel* p = Open<HeroJinJiePanel>(PANEL_ID::HeroJinJiePanel);
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        p->Create(heroes().GetHero(index).get(), 0);
        Frame();
        Frame();
        return p;
    }
    // The hero indexes of the candidate list, row by row, 0 for an empty card.
    static std::vector<int32_t> Listed(HeroJinJiePanel* p) {
        std::vector<int32_t> out;
        for (const auto& vo : p->scrollView->datas)
            for (HeroVo* h : std::any_cast<const HeroRow&>(vo->data)) out.push_back(h ? h->index : 0);
        return out;
    }
    ShengJiPackageHero* Card(HeroJinJiePanel* p, int32_t index) {
        for (auto& b : p->scrollView->bars)
            if (auto* bar = dynamic_cast<ShengJiPackageHeroBar*>(b.Get()))
                for (auto* c : {bar->cell1.Get(), bar->cell2.Get(), bar->cell3.Get(), bar->cell4.Get(), bar->cell5.Get()})
                    if (c && c->heroVo && c->heroVo->index == index) return c;
        return nullptr;
    }
    void Pick(HeroJinJiePanel* p, int32_t index) {
        ShengJiPackageHero* c = Card(p, index);
        ASSERT_TRUE(c) << index;
        c->ClickBtn(nullptr);
        Frame();
    }
    std::vector<int32_t> Selected() {
        std::vector<int32_t> out;
        for (HeroVo* h : ShengJiSelection::Heros()) out.push_back(h->index);
        return out;
    }
};

} // namespace

TEST_F(GrowthScreenTest, CandidatesLeaveOutWhatCannotBeFedAndKeepTheirOrders) {
    AddTemplate(20001, 5);
    AddTemplate(20002, 2);
    AddHero(10, 20001, 3);            // colour 5
    AddHero(11, 20002, 3);            // colour 2
    AddHero(12, 81000043, 1);         // the experience hero
    AddHero(13, 20002, 3).suo = true; // locked
    AddHero(14, 20002, 3);            // in a hall
    AddHero(15, 20002, 3);            // on exploration
    AddHero(16, 80600005, 3).pinjie = 1;
    AddHero(17, 10002, 2);            // a copy of the grown hero, other star
    AddHero(18, 10002, 3);
    PlaceInHalls({14});
    HeroCraftHooks::hooks.onTanSuo = [](int32_t i) { return i == 15; };
    HeroJinJiePanel* p = OpenFor(2);
    ASSERT_TRUE(p);
    // Level-up: the experience hero first, then colour and star ascending.
    std::vector<int32_t> level = Listed(p);
    ASSERT_EQ(level.size(), 20u); // four rows at least
    EXPECT_EQ(std::vector<int32_t>(level.begin(), level.begin() + 6), (std::vector<int32_t>{12, 11, 17, 18, 10, 0}));

    p->ChangeSelect(2); // star 3 only, no experience hero
    const std::vector<int32_t> star = Listed(p);
    EXPECT_EQ(std::vector<int32_t>(star.begin(), star.begin() + 4), (std::vector<int32_t>{11, 18, 10, 0}));
    p->ChangeSelect(3); // other copies of the template, idle order
    const std::vector<int32_t> rank = Listed(p);
    EXPECT_EQ(std::vector<int32_t>(rank.begin(), rank.begin() + 3), (std::vector<int32_t>{17, 18, 0}));

    heroes().GetHero(2)->star = 6;
    p->ChangeSelect(2);
    EXPECT_EQ(Listed(p), std::vector<int32_t>(20, 0));
}

TEST_F(GrowthScreenTest, TwentyOneCandidatesOpenAFifthRow) {
    for (int i = 0; i < 21; ++i) AddHero(100 + i, 20000 + i, 1);
    HeroJinJiePanel* p = OpenFor(2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->scrollView->datas.size(), 5u);
    heroes().cells.pop_back();
    p->ShowHero();
    EXPECT_EQ(p->scrollView->datas.size(), 4u);
}

TEST_F(GrowthScreenTest, CardGatesFullSelectionAndHall) {
    for (int i = 0; i < 3; ++i) AddHero(10 + i, 20000 + i, 3);
    HeroJinJiePanel* p = OpenFor(2);
    ASSERT_TRUE(p);
    p->ChangeSelect(3); // limit 1, but the card gates do not care about templates here
    p->ChangeSelect(2);
    ShengJiSelection::ResetHeros(2);
    Pick(p, 10);
    Pick(p, 11);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{10, 11}));
    Pick(p, 10); // full: even a selected hero stays
    EXPECT_EQ(ui->tips.back(), "格子已满");
    EXPECT_EQ(Selected(), (std::vector<int32_t>{10, 11}));
    EXPECT_TRUE(Card(p, 10)->bgSelect->activeSelf());
    ShengJiSelection::ResetHeros(2);
    PlaceInHalls({12});
    Pick(p, 12);
    EXPECT_EQ(ui->tips.back(), "请先从图鉴馆下阵");
    EXPECT_TRUE(Selected().empty());
    Pick(p, 10);
    Pick(p, 10); // a second tap takes it out again
    EXPECT_TRUE(Selected().empty());
}

TEST_F(GrowthScreenTest, PagingWrapsAndGoesOnFromTheLastPositionForAHeroOutsideItsList) {
    lineUps.lineUps[0] = {1, 2, 3, 4};
    AddHero(4, 10004, 3);
    AddHero(9, 10009, 3);
    HeroJinJiePanel* p = OpenFor(2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->buzhenHero, (std::vector<int32_t>{2, 3, 4})); // the main role is never paged to
    p->BtnClick(p->btnLeft.Get());
    EXPECT_EQ(p->nowHeroIndex, 4);
    p->BtnClick(p->btnRight.Get());
    EXPECT_EQ(p->nowHeroIndex, 2);

    // Hero 9 stands in no line-up: the position held before it was shown is where paging starts.
    p->Create(heroes().GetHero(9).get(), 0);
    EXPECT_EQ(p->nowPos, 0);
    p->BtnClick(p->btnRight.Get());
    EXPECT_EQ(p->nowHeroIndex, 3);
    p->Create(heroes().GetHero(9).get(), 0);
    p->BtnClick(p->btnLeft.Get());
    EXPECT_EQ(p->nowHeroIndex, 2);
    p->Create(heroes().GetHero(9).get(), 0);
    p->BtnClick(p->btnLeft.Get()); // from the first to the last
    EXPECT_EQ(p->nowHeroIndex, 4);

    // The position held (2) lies past the end once the line-up shrinks to two.
    lineUps.lineUps[0] = {1, 2, 3};
    p->Create(heroes().GetHero(9).get(), 0);
    p->BtnClick(p->btnLeft.Get());
    EXPECT_EQ(p->nowHeroIndex, 3);
    lineUps.lineUps[0] = {1, 2};
    p->Create(heroes().GetHero(9).get(), 0);
    p->BtnClick(p->btnRight.Get());
    EXPECT_EQ(p->nowHeroIndex, 2);

    // An empty line-up: the buttons do nothing.
    lineUps.lineUps[0] = {1};
    p->Create(heroes().GetHero(9).get(), 0);
    p->BtnClick(p->btnLeft.Get());
    p->BtnClick(p->btnRight.Get());
    EXPECT_EQ(p->nowHeroIndex, 9);
}

// The picture follows the race of the hero shown, through paging too; the main role's template
// always takes race 0's.
TEST_F(GrowthScreenTest, TheBackgroundIsThePictureOfTheHerosRace) {
    AddTemplate(10002, 3).zhongzu = 2;
    AddTemplate(10003, 3).zhongzu = 5;
    AddTemplate(80000001, 3).zhongzu = 3;
    HeroJinJiePanel* p = OpenFor(2);
    ASSERT_TRUE(p && p->bgTexture);
    EXPECT_EQ(p->bgTexture->texture(), "BigPic/img_cj03");
    p->BtnClick(p->btnRight.Get());
    EXPECT_EQ(p->bgTexture->texture(), "BigPic/img_cj06");
    p->Create(heroes().GetHero(1).get(), 0);
    EXPECT_EQ(p->bgTexture->texture(), "BigPic/img_cj02");
}

TEST_F(GrowthScreenTest, PagingKeepsBothSelectionsAndRecomputesThePreview) {
    AddHero(10, 20001, 3);
    auto entry = AddExpItem(50, 3000, 150, 4);
    HeroJinJiePanel* p = OpenFor(2);
    ASSERT_TRUE(p);
    HeroShengJiPanel* page = p->shengJiPanel.Get();
    ShengJiSelection::PickOne(*entry);
    ShengJiSelection::PickOne(*entry);
    page->UpdateItem();
    EXPECT_EQ(page->txtExp->text(), "+300");
    p->BtnClick(p->btnRight.Get());
    EXPECT_EQ(p->nowHeroIndex, 3);
    ASSERT_EQ(ShengJiSelection::Data()->shengjiSelectItems.size(), 1u);
    EXPECT_EQ(ShengJiSelection::Data()->shengjiSelectItems[0]->num, 2);
    // Hero 3 at level 1 needs 100 then 200: 300 buys two levels.
    heroes().GetHero(3)->level = 1;
    page->UpdateItem();
    EXPECT_EQ(page->txtAddLevel->text(), "+2");
    EXPECT_EQ(entry->num, 4); // the bag's own count never moves

    // The hero selection stays too, and its preview is for the hero now shown.
    page->ChangeSelect(2);
    ShengJiSelection::SetHeros({heroes().GetHero(10).get()});
    p->BtnClick(p->btnLeft.Get());
    EXPECT_EQ(p->nowHeroIndex, 2);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{10}));
    EXPECT_EQ(page->cells[0]->heroVo, heroes().GetHero(10).get());
}

TEST_F(GrowthScreenTest, TheExpeditionCardsTakeOneHeroPerTemplateAndKeepTheMainRole) {
    AddHero(10, 20001, 3);
    AddHero(11, 20001, 3);
    plat::GameObject* go = runtime().Create("cards", center);
    auto* first = go->AddComponent<ShengJiPackageHeroNew>();
    auto* second = runtime().Create("second", center)->AddComponent<ShengJiPackageHeroNew>();
    auto* slot = runtime().Create("slot", center)->AddComponent<ShengJiSelectHeroNew>();
    Frame();
    ShengJiSelection::ResetHeros(18);
    first->Create(heroes().GetHero(10).get());
    second->Create(heroes().GetHero(11).get());
    first->ClickBtn(nullptr);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{10}));
    second->ClickBtn(nullptr);
    EXPECT_EQ(ui->tips.back(), "只能上阵不同的伙伴");
    first->ClickBtn(nullptr); // its own template is selected too: it leaves only through its slot
    EXPECT_EQ(Selected(), (std::vector<int32_t>{10}));
    slot->Create(heroes().GetHero(10).get(), false);
    slot->BtnClick(nullptr);
    EXPECT_TRUE(Selected().empty());

    ShengJiSelection::SetHeros({heroes().GetHero(1).get()});
    slot->Create(heroes().GetHero(1).get(), false);
    slot->BtnClick(nullptr);
    EXPECT_EQ(ui->tips.back(), "主角必须上阵");
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1}));
}

// The star and rank tabs carry the hub's dots of the grown hero: five idle heroes of its star,
// an idle copy of it.
TEST_F(GrowthScreenTest, StarAndRankTabsShowTheHubsDots) {
    AddTemplate(20002, 2);
    for (int32_t i = 10; i < 13; ++i) AddHero(i, 20002, 3);
    HeroJinJiePanel* p = OpenFor(2);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->ptShengXing && p->ptShengJie);
    EXPECT_FALSE(p->ptShengXing->activeSelf()) << "four of its star at most";
    EXPECT_FALSE(p->ptShengJie->activeSelf()) << "no copy";
    AddHero(13, 20002, 3);
    AddHero(14, 10002, 3);
    heroes().updateNoShangZhen = true;
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_HERO_REMOVE, EventParam{});
    EXPECT_TRUE(p->ptShengXing->activeSelf());
    EXPECT_TRUE(p->ptShengJie->activeSelf());
}
