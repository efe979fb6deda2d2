/*
 * Covers a hero's attribute sheet, the description popup it opens, the press-and-hold button that
 * opens the same popup, and the hexagon chart. The sheet takes its figures from the hero and
 * static row given to Create, and a RESPONSE_ROLE_HERO_INFO event makes it read them again or
 * close. The popup is one panel that is retitled by attribute code and moved to the label that was
 * clicked. The chart is tested on a bare object, since it needs nothing but a row of six values.
 */
#include <nlohmann/json.hpp>

#include <cmath>

#include "HeroTabFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hero/attr/HeroShuXingBtn.h"
#include "hero/attr/HeroShuXingDescPanel.h"
#include "hero/attr/HeroShuXingInfoPanel.h"
#include "hero/attr/HeroShuXingMeshViewer.h"
#include "hero/model/HeroModel.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

namespace {

class HeroShuXingInfoPanelTest : public HeroTabTest {
protected:
    HeroShuXingInfoPanelTest() {
        row = &AddHero(500, 6);
        // The line break is deliberate input: the sheet has to print the duties on one line, with
        // a space in its place.
        row->battleDuty = "输出\n控制";
        hero = OwnHero(7, 500);
        hero->pinjie = 0;
        hero->liliang = 77;
        panel = OpenPanel<HeroShuXingInfoPanel>(PANEL_ID::HeroShuXingInfoPanel);
    }
    void SetUp() override { ASSERT_NE(panel, nullptr); }
    // Counts the live entries by name, because a check that the panel is open could not tell one
    // popup from two; null entries in the list are skipped.
    int OpenCount(PANEL_ID id) const {
        int n = 0;
        for (const auto& r : ui->goList)
            if (r && r->name() == PanelIdName(ToInt(id))) ++n;
        return n;
    }

    StaticHeroVo* row = nullptr;
    std::shared_ptr<HeroVo> hero;
    HeroShuXingInfoPanel* panel = nullptr;
};

TEST_F(HeroShuXingInfoPanelTest, RankLevelAndDuty) {
    panel->Create(hero, row, false, 0);
    EXPECT_EQ(panel->LabJie.Get()->text(), "+0");
    EXPECT_FALSE(panel->txtLevel.Get()->gameObject()->activeSelf());
    EXPECT_EQ(panel->LabLiLiang.Get()->text(), "77");
    EXPECT_EQ(panel->LabZhanDouZhiZe.Get()->text(), "输出 控制");
    EXPECT_EQ(panel->SprColor.Get()->spriteName(), "sss");

    // For the main role the name and level come from roleVo and not from the hero object, and the
    // level label takes the place of the rank label.
    StaticHeroVo* mainRow = &AddHero(80000001, 0, 0);
    auto main = OwnHero(1, 80000001);
    main->isMainRole = true;
    game().dataPool->roleVo.level = 88;
    game().dataPool->roleVo.roleName = "勇者";
    panel->Create(main, mainRow, true, 12.5f);
    EXPECT_FALSE(panel->LabJie.Get()->gameObject()->activeSelf());
    EXPECT_EQ(panel->txtLevel.Get()->text(), "Lv.88");
    EXPECT_EQ(panel->LabHeroName.Get()->text(), "勇者");
    EXPECT_FALSE(panel->HeroDescContainer.Get()->activeSelf());
    EXPECT_EQ(panel->txtLeYuanAdd.Get()->text(), "+12.5");
}

TEST_F(HeroShuXingInfoPanelTest, DescriptionPanelMovesAndIsNeverASecond) {
    panel->Create(hero, row, false, 0);
    Advance(1); // past the opening tween, so the labels stand still
    panel->BtnClick(panel->SprLife.Get());
    Frame();
    HeroShuXingDescPanel* desc = panel->heroShuXingDescPanel.Get();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->title.Get()->text(), "生命");
    panel->BtnClick(panel->LabLiLiang.Get()->gameObject());
    Frame();
    // The same pointer after a second click proves that the popup was reused and not closed and
    // opened again.
    EXPECT_EQ(panel->heroShuXingDescPanel.Get(), desc);
    EXPECT_EQ(OpenCount(PANEL_ID::HeroShuXingDescPanel), 1);
    EXPECT_EQ(desc->title.Get()->text(), "力量");
    // The attack factor matches the sheet's arithmetic: at 5.7 a point, 100 strength gives 570
    // attack.
    EXPECT_EQ(desc->desc.Get()->text(), "1点力量提供5.7点物攻和0.2点法防");
    const plat::Vec3 at = panel->LabLiLiang.Get()->gameObject()->WorldPosition();
    // The popup's group, not its root, is what moves onto the clicked label.
    EXPECT_FLOAT_EQ(desc->group.Get()->WorldPosition().x, at.x);
    EXPECT_FLOAT_EQ(desc->group.Get()->WorldPosition().y, at.y);
    desc->Create(16, {0, 0, 0}); // unknown: unchanged
    EXPECT_EQ(desc->title.Get()->text(), "力量");
    ui->Destroy(PANEL_ID::HeroShuXingInfoPanel); // the description goes with the sheet
    Advance(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroShuXingDescPanel));
}

TEST_F(HeroShuXingInfoPanelTest, HeroLeavingTheModelClosesOnTheNextPush) {
    panel->Create(hero, row, false, 0);
    hero->liliang = 99;
    // The message lists no heroes, so the 99 expected below can come only from the hero object
    // changed in place.
    const nlohmann::json push = {{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"heros", nlohmann::json::array()}, {"rId", 0}};
    game().evt->CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO, EventParam(&push));
    EXPECT_EQ(panel->LabLiLiang.Get()->text(), "99");
    // This takes the hero out of the model while the test's own pointer keeps the object alive, so
    // the sheet must close because the model no longer has the hero.
    game().dataPool->heroModel->cells.clear();
    game().evt->CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO, EventParam(&push));
    Advance(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroShuXingInfoPanel));
}

TEST_F(HeroShuXingInfoPanelTest, PressAndHoldShowsTheDescriptionWhileHeld) {
    plat::GameObject* go = runtime().Create("attr", center);
    go->SetLocalPosition({40, 50, 0});
    auto* btn = go->AddComponent<HeroShuXingBtn>();
    btn->type = 14;
    btn->OnPress(true);
    Frame();
    plat::GameObject* open = ui->GetPanelById(PANEL_ID::HeroShuXingDescPanel);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetComponent<HeroShuXingDescPanel>()->title.Get()->text(), "速度");
    // Releasing the button is enough to close the popup; the time that follows lets the closing
    // finish.
    btn->OnPress(false);
    Advance(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroShuXingDescPanel));
}

TEST_F(HeroShuXingInfoPanelTest, HexagonFromSixValues) {
    plat::GameObject* go = runtime().Create("chart", center);
    auto* chart = go->AddComponent<HeroShuXingMeshViewer>();
    // Vertex 1 is the centre and the other six are corners. The corners start at 9, 9 so that one
    // left unwritten would fail the radius check below.
    chart->vertices = {{9, 9, 0}, {0, 0, 0}, {9, 9, 0}, {9, 9, 0}, {9, 9, 0}, {9, 9, 0}, {9, 9, 0}};
    StaticHeroVo row;
    row.shuxingViews = {100, 100, 100, 100, 100, 100};
    chart->Create(row);
    ASSERT_EQ(chart->vertices.size(), 7u);
    // Index 1 is left out because the centre has no radius; equal values must put all six corners
    // at the same distance.
    for (size_t i : {0, 2, 3, 4, 5, 6}) {
        const plat::Vec3 v = chart->vertices[i];
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 0.5593485f, 1e-6f) << i;
    }
    EXPECT_FLOAT_EQ(chart->vertices[0].x, -0.5593485f);
    EXPECT_FLOAT_EQ(chart->vertices[5].x, 0.5593485f);
    // The second value drives vertex 2, as the centre takes index 1; a value of 0 pulls that
    // corner onto the centre.
    row.shuxingViews = {100, 0, 100, 100, 100, 100};
    chart->Create(row);
    EXPECT_FLOAT_EQ(chart->vertices[2].x, 0); // upper left at the centre
    EXPECT_FLOAT_EQ(chart->vertices[2].y, 0);
    // A short row keeps the chart as it is.
    const auto before = chart->vertices;
    // Too few values must change nothing: the corners from the previous call stay and an error is
    // logged.
    row.shuxingViews = {50, 50};
    chart->Create(row);
    EXPECT_FLOAT_EQ(chart->vertices[0].x, before[0].x);
    EXPECT_TRUE(log.Contains("chart needs six values"));
}

} // namespace
