#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FarmFixture.h"
#include "home/farm/JiaYuanNongTianCell.h"
#include "home/farm/JiaYuanNongTianSmallCell.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanPanel.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"

namespace {
constexpr int64_t kBred = INT64_MAX;
constexpr int64_t kSixHours = 21'600'000;
const std::string kPics = "PicRes/JiaYuan/";

std::vector<std::string> Pictures(const plat::GameObject* group) {
    std::vector<std::string> out;
    for (plat::UITexture* t : group->GetComponentsInChildren<plat::UITexture>(true)) out.push_back(t->texture());
    return out;
}
} // namespace

// The home stage's fields and a street plot's small ones draw what stands on each field.
class JiaYuanFieldViewTest : public FarmTest {
protected:
    JiaYuanFieldViewTest() {
        StaticJiaYuanNongTianVo& high = tables.staticJiaYuanNongTianPool->datapool.emplace_back();
        high.level = 12;
        high.icon = "tudi12";
    }
    struct Case {
        int level;
        int64_t end; // from now, a second off the edges as frames move the clock; 0 and kBred as they are
        int band;    // the crop group shown, -1 none
        const char* crop;
    };
    static constexpr Case kCases[] = {
        {1, 0, -1, ""},
        {1, kBred, -1, ""},
        {1, kSixHours + 1000, 0, "zuowu/zuowu01"},
        {1, kSixHours - 1000, 0, "zuowu/zuanshishu2"},
        {1, 1000, 0, "zuowu/zuanshishu2"},
        {1, -1000, 0, "zuowu/zuanshishu3"},
        {12, -kHour, 1, "zuowu/zuanshishu3"},
    };
    static int64_t EndOf(const Case& c) { return c.end == 0 || c.end == kBred ? c.end : kNow + c.end; }
};

TEST_F(JiaYuanFieldViewTest, StageFieldShowsTheBandGroupOfAPlantedCrop) {
    Receive(Home());
    plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel);
    ASSERT_NE(go, nullptr);
    go->GetComponent<JiaYuanPanel>()->Create(0);
    Frame();
    JiaYuanPanel* home = go->GetComponent<JiaYuanPanel>();
    ASSERT_GE(home->nongTianCell.size(), 3u);
    auto* cell = home->nongTianCell[0].Get()->GetComponent<JiaYuanNongTianCell>();
    ASSERT_NE(cell, nullptr);
    for (const Case& c : kCases) {
        Fields({c.level, 1}, {"3|0|10", ""}, {EndOf(c), 0}); // the home screen redraws on every home message
        const plat::Ref<plat::GameObject> groups[] = {cell->group2, cell->group4, cell->group6, cell->group8, cell->group9};
        for (int b = 0; b < 5; ++b) EXPECT_EQ(groups[b].Get()->activeSelf(), b == c.band) << c.end << " band " << b;
        if (c.band >= 0) { EXPECT_EQ(Pictures(groups[c.band].Get()).front(), kPics + c.crop) << c.end; }
        EXPECT_EQ(cell->imgTuDi.Get()->texture(), kPics + "tudi" + std::to_string(c.level));
    }
    // A field past the home's levels, or of a level without a row, has the bare soil.
    auto* third = home->nongTianCell[2].Get()->GetComponent<JiaYuanNongTianCell>();
    EXPECT_EQ(third->imgTuDi.Get()->texture(), kPics + "_0076_nongtian0");
    Fields({7, 1}, {"3|0|10", ""}, {kNow - 1, 0});
    EXPECT_EQ(cell->imgTuDi.Get()->texture(), kPics + "_0076_nongtian0");
    EXPECT_FALSE(cell->group2.Get()->activeSelf());
}

TEST_F(JiaYuanFieldViewTest, StreetFieldUsesTheSmallPicturesAndHidesAnEmptyCrop) {
    plat::GameObject* holder = ui->Create(PANEL_ID::JiaYuanStreetPanel);
    ASSERT_NE(holder, nullptr);
    Frame();
    JiaYuanNongTianSmallCell* cell = holder->GetComponentInChildren<JiaYuanNongTianSmallCell>(true);
    ASSERT_NE(cell, nullptr);
    for (const Case& c : kCases) {
        JieQuRoleVo vo;
        vo.nongtianLevels = {c.level};
        vo.ntRewards = {"3|0|10"};
        vo.ntEndTimes = {EndOf(c)};
        cell->Create(0, vo);
        EXPECT_EQ(cell->imgZuoWu.Get()->gameObject()->activeSelf(), c.band >= 0) << c.end;
        if (c.band >= 0) { EXPECT_EQ(cell->imgZuoWu.Get()->texture(), kPics + c.crop + "-0") << c.end; }
        EXPECT_EQ(cell->imgTuDi.Get()->texture(), kPics + "tudi" + std::to_string(c.level) + "-0");
    }
    // A short end-time list reads as empty; no levels is the bare soil.
    JieQuRoleVo shortLists;
    shortLists.nongtianLevels = {1};
    cell->Create(0, shortLists);
    EXPECT_FALSE(cell->imgZuoWu.Get()->gameObject()->activeSelf());
    cell->Create(0, JieQuRoleVo{});
    EXPECT_EQ(cell->imgTuDi.Get()->texture(), kPics + "_0076_nongtian0-0");
}
