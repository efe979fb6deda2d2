/*
 * Checks the table that maps panel ids to template paths, first as a whole and then row by row.
 * SelectPath takes an id and a set of facts about the build and the player's progress, and returns
 * a path or, for a locked panel, an empty path with a tip. Facts that a case does not name keep
 * their defaults.
 */
#include <gtest/gtest.h>

#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelTemplateTable.h"

TEST(PanelTemplateTableTest, RowsCoverEveryIdWithATemplate) {
    EXPECT_EQ(PanelTemplateTable::RowCount(), 443);
    int withRow = 0, panels = 0;
    for (const auto& [value, name] : AllPanelIds()) {
        // NONE and the START_ entries are not panels and would spoil the count. Of the 516 that
        // remain, 443 have a row and 73 have none.
        if (name == "NONE" || name.starts_with("START_")) continue;
        ++panels;
        if (!PanelTemplateTable::TablePath(value).empty()) ++withRow;
    }
    EXPECT_EQ(panels, 516);
    EXPECT_EQ(withRow, 443);
}

TEST(PanelTemplateTableTest, PathsOfNamedRows) {
    struct Case { int id; const char* path; };
    const Case cases[] = {
        {-99, "UI/HeroPanel/New/HeroPanel"},
        {148, "UI/LoginPanel/SelectServerPanel/SelectServerPanel"},
        {3004, "UI/JuQingPanel/JuQingDialogPanel/JuQingDialogPanel"},
        {1054, "UI/PublicPanel/ConfirmPanel"},
        {3011, "UI/PublicPanel/ReLinkPanel"},
        {39, "UI/BuyGoldPanel/BuyGoldPanel"},
        {1184, "UI/WeiMianZhanPanel/WeiMianZhanRankingPanel/BoxInfoPanel"},
        {3003, "UI/JuQingPanel/JuQingGuoGuanView"},
        {194, "UI/LoginPanel/FirstPanel"},
        {1913, "UI/SystemGongGaoPanel/AgeTipInfoPanel"},
        {137, ""}, {3005, ""}, {3, ""}, {99999, ""},
    };
    // An id without a row, listed or not (99999), gives an empty path and no error.
    for (const auto& c : cases) EXPECT_EQ(PanelTemplateTable::SelectPath(c.id, {}).path, c.path) << c.id;
}

// One id can lead to several templates. For 59, platId 2 matters only together with inReview,
// while platId 7 picks its own template without it. For 101 the switch comes at zhuanshen 1.
TEST(PanelTemplateTableTest, VariantsFollowBuildAndProgress) {
    struct Case { int id; PanelPathFacts facts; const char* path; };
    const Case cases[] = {
        {59, {.inReview = true, .platId = 2}, "UI/SetPanel/SetPanel2"},
        {59, {.platId = 2}, "UI/SetPanel/SetPanel"},
        {59, {.platId = 7}, "UI/SetPanel/SetPanel3"},
        {101, {.zhuanshen = 0}, "UI/ZhaoMuPanel/ZhaoMuPanel"},
        {101, {.zhuanshen = 1}, "UI/ZhaoMuPanel/ZhaoMu100Panel"},
        {118, {}, "UI/ChongZhiPanel/ChongZhiPanel"},
        {118, {.inReview = true}, "UI/ChongZhiPanel/ChongZhiPanel1"},
        {1062, {.inReview = true}, "UI/ChongZhiPanel/ZsKaPanel1"},
        {1063, {}, "UI/ChongZhiPanel/QiYuePanel"},
        {322, {.platId = 0}, "UI/GuidePanel/GongLvePanel"},
        {322, {.platId = 6}, "UI/GuidePanel/GongLvePanelQuDao"},
    };
    for (const auto& c : cases) EXPECT_EQ(PanelTemplateTable::SelectPath(c.id, c.facts).path, c.path) << c.id;
}

TEST(PanelTemplateTableTest, OwnUnlockChecks) {
    // The pills go by the highest opened level, not the idle level the role may have gone back to.
    auto at20 = PanelTemplateTable::SelectPath(167, {.openLevel = 30, .fubenOpenLevel = 20});
    EXPECT_EQ(at20.path, "");
    EXPECT_EQ(at20.tip, "通关1-20解锁");
    EXPECT_EQ(PanelTemplateTable::SelectPath(167, {.openLevel = 5, .fubenOpenLevel = 21}).path,
              "UI/HeroDanYaoPanel/HeroDanYaoPanel");
    // A zhuanshen of 1 lifts the lock by itself, with no level given, so there is no tip.
    EXPECT_EQ(PanelTemplateTable::SelectPath(167, {.zhuanshen = 1}).tip, "");

    // The limit is inclusive: 7 is refused with a tip and 8 opens.
    auto seven = PanelTemplateTable::SelectPath(1343, {.zhuanshen = 7});
    EXPECT_EQ(seven.path, "");
    EXPECT_EQ(seven.tip, "8转开放");
    EXPECT_EQ(PanelTemplateTable::SelectPath(1343, {.zhuanshen = 8}).path,
              "UI/LaXiangGuanPanel/LaXiangPerfectPanel");
}
