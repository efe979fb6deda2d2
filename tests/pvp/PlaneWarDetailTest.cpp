/*
 * Checks the hero detail panel and the catalogue that leads to it, using hero rows that each test
 * puts into the static pool itself. Detail opens the panel and fills it directly, while the last
 * test takes the player's way, from a catalogue cell to the detail. Rows must be in the pool
 * before the catalogue opens, since its list is built from them.
 */
#include <gtest/gtest.h>

#include "PlaneWarFixture.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListCell.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListPanel.h"
#include "pvp/planewar/panels/WeiMianHeroDetailPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

class PlaneWarDetailTest : public PlaneWarTest {
protected:
    // Opens the panel and fills it in one go. It returns null when the panel did not open, so
    // callers assert before use.
    WeiMianHeroDetailPanel* Detail(const StaticHeroVo& row, int star, int jie) {
        auto* p = Open<WeiMianHeroDetailPanel>(PANEL_ID::WeiMianHeroDetailPanel);
        if (p) p->Create(&row, star, jie);
        return p;
    }
    // A grey button: its sprites are tinted black.
    static bool Grey(plat::GameObject* btn) {
        // A missing button or one without a sprite counts as not grey.
        auto* s = btn ? btn->GetComponent<plat::UISprite>() : nullptr;
        return s && s->color().r < 0.5f && s->color().g < 0.5f;
    }
    int ShownStars(WeiMianHeroDetailPanel* p) {
        int n = 0;
        for (const auto& x : p->xx) n += x.Get()->gameObject()->activeSelf();
        return n;
    }
};

} // namespace

TEST_F(PlaneWarDetailTest, StarsStepFromTheBaseStarToSixAndGradesFromZeroToSix) {
    const StaticHeroVo& row = AddRow(20001, 5, 5);
    // A star of -1 asks for the row's own base star, here 5. That is also the lower end, so minus
    // starts out grey.
    WeiMianHeroDetailPanel* p = Detail(row, -1, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nowStar, 5);
    EXPECT_TRUE(Grey(p->btnMinusStar.Get()));
    EXPECT_FALSE(Grey(p->btnAddStar.Get()));
    Click(p->btnMinusStar.Get());
    EXPECT_EQ(p->nowStar, 5);
    Click(p->btnAddStar.Get());
    EXPECT_EQ(p->nowStar, 6);
    EXPECT_TRUE(Grey(p->btnAddStar.Get()));
    EXPECT_FALSE(Grey(p->btnMinusStar.Get()));
    Click(p->btnAddStar.Get());
    EXPECT_EQ(p->nowStar, 6);
    EXPECT_EQ(ShownStars(p), 6);
    EXPECT_TRUE(Grey(p->btnMinusJie.Get()));
    // One click more than there are grades: six reach 6 and the seventh must change nothing.
    for (int i = 0; i < 7; ++i) Click(p->btnAddJie.Get());
    EXPECT_EQ(p->nowJie, 6);
    EXPECT_TRUE(Grey(p->btnAddJie.Get()));
    EXPECT_EQ(p->txtJie.Get()->text(), "+6");
    EXPECT_EQ(p->txtName.Get()->text(), "英雄20001");
    // Above six: shown as far as the stars go, the plus button not grey and doing nothing.
    p->Create(&row, 8, 0);
    EXPECT_FALSE(Grey(p->btnAddStar.Get()));
    Click(p->btnAddStar.Get());
    EXPECT_EQ(p->nowStar, 8);
    EXPECT_EQ(ShownStars(p), 6);
}

TEST_F(PlaneWarDetailTest, CatalogueListsPlaneWarHeroesInRowsOfFive) {
    struct Case {
        int heroes;
        size_t rows;
    };
    // 23 heroes need five rows but the list is padded to 10; 57 need 12, the last one partly
    // filled.
    for (const Case c : {Case{23, 10}, Case{57, 12}}) {
        // The pool outlives the panel, so each count starts from an empty one.
        tables.staticHeroPool->datapool.clear();
        for (int i = 0; i < c.heroes; ++i) AddRow(30000 + i, 5 + i % 2, 5, 1 + i % 3);
        AddRow(40000, 4);         // colour too low
        AddRow(40001, 6, 5, 1, 0, 0); // not in the catalogue
        auto* list = Open<WeiMianHeroDetailListPanel>(PANEL_ID::WeiMianHeroDetailListPanel);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->ListHeros().size(), size_t(c.heroes));
        EXPECT_EQ(list->scroller.Get()->datas.size(), c.rows) << c.heroes;
        ui->Destroy(PANEL_ID::WeiMianHeroDetailListPanel);
        AdvanceTime(1);
    }
    // Colour, then template id, highest first; tab 8 keeps role type 2.
    tables.staticHeroPool->datapool.clear();
    AddRow(1, 5, 5, 2);
    AddRow(2, 6, 5, 2);
    AddRow(3, 5, 5, 2);
    AddRow(4, 6, 5, 1);
    auto* list = Open<WeiMianHeroDetailListPanel>(PANEL_ID::WeiMianHeroDetailListPanel);
    list->OnSelect(8);
    std::vector<int32_t> ids;
    for (const StaticHeroVo* h : list->ListHeros()) ids.push_back(h->templeteId);
    // Hero 2 leads by colour 6. Heroes 3 and 1 share colour 5, so the higher id comes first. Hero
    // 4 has colour 6 too but role type 1, and drops out.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 1}));
}

TEST_F(PlaneWarDetailTest, ACatalogueCellOpensTheDetailAtTheBaseStar) {
    AddRow(20001, 6, 4);
    Own(9, 20001);
    auto* list = Open<WeiMianHeroDetailListPanel>(PANEL_ID::WeiMianHeroDetailListPanel);
    ASSERT_TRUE(list);
    plat::GameObject* anchor = Find("UIRoot/Center/WeiMianHeroDetailListPanel/Window/scroller/Anchor");
    ASSERT_TRUE(anchor);
    WeiMianHeroDetailListCell* cell = nullptr;
    // The scroller also holds cells without a hero. Only one hero is in the pool, so the cell that
    // has one is the one wanted; true includes inactive cells.
    for (auto* c : anchor->GetComponentsInChildren<WeiMianHeroDetailListCell>(true))
        if (c->staticHeroVo) cell = c;
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->objYiYongYou.Get()->activeSelf());
    EXPECT_EQ(cell->txtName.Get()->text(), "h20001");
    cell->BtnClick(nullptr);
    Frame();
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::WeiMianHeroDetailPanel);
    auto* detail = go ? go->GetComponent<WeiMianHeroDetailPanel>() : nullptr;
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->nowStar, 4);
    EXPECT_EQ(detail->nowJie, 0);
}
