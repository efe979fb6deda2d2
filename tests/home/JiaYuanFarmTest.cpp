/*
 * Drives the farm panel from home messages and checks what its cells show and which requests its
 * buttons send. Fields feeds the levels, crop entries, end times, breeding count and dwelling
 * level; OpenFarm and CellOf reach the panel and a cell. A field's state comes from its end time
 * alone: 0 is empty, a huge value is bred, a future time is growing and a past one is ripe.
 * Requests are read back with Sent(290), and a breed goes out only after a short delay, so time is
 * advanced before it is counted.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FarmFixture.h"
#include "home/farm/FarmField.h"
#include "home/farm/JiaYuanFarmCell.h"
#include "home/farm/JiaYuanFarmPanel.h"
#include "home/model/JiaYuanModel.h"
#include "ui/widgets/SelfCheckBox.h"

using nlohmann::json;

namespace {
// The end time of a field that is bred but not planted. It is a marker and not a time, so kNow
// must not be added to it.
constexpr int64_t kBred = INT64_MAX;
// 6 x 3,600,000 ms, the remaining time at which a growing crop changes from the common seedling to
// the picture of its own kind.
constexpr int64_t kSixHours = 21'600'000;
} // namespace

class JiaYuanFarmTest : public FarmTest {};

TEST_F(JiaYuanFarmTest, EachFieldShowsItsStateFromItsEndTime) {
    struct Case {
        int64_t end; // from now; 0 and kBred as they are
        FarmField::State state;
        bool plantGroup, harvestGroup, seed;
        const char* crop; // the crop picture, "" when none
    };
    // The third row shows that a bred marker need not be exactly INT64_MAX. The two growing rows
    // lie on either side of the six-hour edge, with exactly six hours already on the later
    // picture.
    const Case cases[] = {
        {0, FarmField::State::Empty, true, false, false, ""},
        {kBred, FarmField::State::Bred, true, false, true, ""},
        {9'223'372'000'000'000'001, FarmField::State::Bred, true, false, true, ""},
        {kSixHours + 1000, FarmField::State::Growing, false, false, false, "PicRes/JiaYuan/zuowu/zuowu01"},
        {kSixHours, FarmField::State::Growing, false, false, false, "PicRes/JiaYuan/zuowu/zuanshishu2"},
        {-1, FarmField::State::Ripe, false, true, false, "PicRes/JiaYuan/zuowu/zuanshishu3"},
    };
    for (const Case& c : cases) {
        // Markers go in unchanged: adding kNow (about 1.7e12) to either bred value would overflow
        // int64_t. Other rows are offsets, so -1 becomes one millisecond before now.
        const bool marker = c.end == 0 || c.end > FarmField::kBredAbove;
        const int64_t end = marker ? c.end : kNow + c.end;
        Fields({1, 1}, {"3|0|10", ""}, {end, 0}, 0, 2);
        EXPECT_EQ(FarmField::StateOf(own(), 0, kNow), c.state) << c.end;
        JiaYuanFarmPanel* farm = OpenFarm();
        ASSERT_NE(farm, nullptr);
        JiaYuanFarmCell* cell = CellOf(farm, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Plantable(), c.plantGroup) << c.end;
        EXPECT_EQ(cell->groupKeShouHuo.Get()->activeSelf(), c.harvestGroup) << c.end;
        EXPECT_EQ(cell->imgSeed.Get()->gameObject()->activeSelf(), c.seed) << c.end;
        // A bred field already shows the full-grown picture of its kind as the seed, though
        // nothing is planted yet.
        if (c.seed) { EXPECT_EQ(cell->imgSeed.Get()->texture(), "PicRes/JiaYuan/zuowu/zuanshishu3"); }
        if (*c.crop) { EXPECT_EQ(cell->group2.Get()->GetComponentsInChildren<plat::UITexture>()[0]->texture(), c.crop) << c.end; }
        // The empty row carries the same "3|0|10" entry as the others and still reads as not bred,
        // so the end time decides over the entry.
        EXPECT_EQ(cell->txtReward.Get()->text(), c.end == 0 ? "未育种" : "钻石") << c.end;
        // The panel is closed and a frame run so that the next row starts from a newly opened one.
        ui->DestroyInt(ToInt(PANEL_ID::JiaYuanFarmPanel));
        Frame();
    }
}

TEST_F(JiaYuanFarmTest, TheSeedlingGrowsUpInTheLastSixHours) {
    EXPECT_EQ(FarmField::GrowingPicture(3, kSixHours + 1), "zuowu/zuowu01");
    EXPECT_EQ(FarmField::GrowingPicture(3, kSixHours), "zuowu/zuanshishu2");
    EXPECT_EQ(FarmField::GrowingPicture(77, kSixHours), "zuowu/2"); // an unknown kind has no word
    EXPECT_EQ(FarmField::GetItemIndex(77), 0);
}

TEST_F(JiaYuanFarmTest, LockedFieldsNameTheDwellingLevelThatOpensThem) {
    // The dwelling is at level 2: fields 0 and 1 are open, field 2 waits for level 3 and field 3
    // for level 50.
    Fields({1, 1}, {"", ""}, {0, 0}, 0, 2);
    JiaYuanFarmPanel* farm = OpenFarm();
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(CellOf(farm, 2)->txtOpen.Get()->text(), "主屋等级达到3开启");
    EXPECT_EQ(CellOf(farm, 3)->txtOpen.Get()->text(), "主屋等级达到50开启");
    EXPECT_FALSE(CellOf(farm, 2)->groupInfo.Get()->activeSelf());
    // Open fields first by level, locked ones by index from the highest.
    std::vector<int> order;
    for (const auto& c : farm->farmCells) order.push_back(c.Get()->index);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 5, 4, 3, 2}));
}

TEST_F(JiaYuanFarmTest, AGrowingCropCountsUpFromPlantingAndTurnsRipeWithoutAMessage) {
    // The crop has 30 minutes left. The label shows the time since planting, and 12:00:00 of
    // growth less 0:30:00 gives 11:30:00.
    Fields({1, 1}, {"1|0|100", ""}, {kNow + 1'800'000, 0}, 0, 2);
    JiaYuanFarmPanel* farm = OpenFarm();
    JiaYuanFarmCell* cell = CellOf(farm, 0);
    Frame();
    EXPECT_EQ(cell->txtCountDown.Get()->text(), "11:30:00");
    // Only the clock moves here and no message arrives, so the cell has to notice the end time by
    // itself on the next frame. It then stops updating.
    Now(kNow + 1'800'000);
    Frame();
    EXPECT_TRUE(cell->groupKeShouHuo.Get()->activeSelf());
    EXPECT_FALSE(cell->ifUpdate);
}

TEST_F(JiaYuanFarmTest, HarvestPreviewAddsTheTimeStoodRipeUpToTwelveHours) {
    struct Case {
        int64_t over;
        int64_t amount, extra;
        const char* clock;
    };
    // The extra is base x time over / 12 h: 100 x 3 / 12 = 25, so 125 in all. At 20 hours the time
    // is capped at 12, which gives 100 extra and a clock of 12:00:00.
    const Case cases[] = {{3 * kHour, 125, 25, "3:00:00"}, {20 * kHour, 200, 100, "12:00:00"}, {0, 100, 0, "0:00:00"}};
    for (const Case& c : cases) {
        const FarmField::Harvest h = FarmField::HarvestPreview(kNow - c.over, kNow, 100, 0);
        EXPECT_EQ(h.amount, c.amount) << c.over;
        EXPECT_EQ(h.extra, c.extra) << c.over;
        EXPECT_EQ(h.clock, c.clock) << c.over;
    }
    // A partner's bonus raises both.
    const FarmField::Harvest h = FarmField::HarvestPreview(kNow - 3 * kHour, kNow, 100, 0.5f);
    // Both values are cut down to whole numbers: 125 x 1.5 = 187.5 gives 187, and 25 x 1.5 = 37.5
    // gives 37.
    EXPECT_EQ(h.amount, 187);
    EXPECT_EQ(h.extra, 37);
}

TEST_F(JiaYuanFarmTest, TheFiveButtonsSendTheirRequestsAfterTheirDialogs) {
    Give(JiaYuanFarmCell::kSpeedItem);
    // One field for each state the buttons need: 0 ripe for three hours, 1 bred, 2 growing. No
    // answer is fed in during the loop, so these states hold for all five cases.
    Fields({1, 1, 1}, {"1|0|100", "3|0|10", "1|0|100"}, {kNow - 3 * kHour, kBred, kNow + kHour}, 0, 3);
    JiaYuanFarmPanel* farm = OpenFarm();
    ASSERT_NE(farm, nullptr);
    struct Case {
        int field;
        plat::Ref<plat::GameObject> JiaYuanFarmCell::*button;
        json expect;
    };
    // Breeding and planting share operate 2 and differ only in index, 0 to breed and 1 to plant;
    // param is the field.
    const Case cases[] = {
        {0, &JiaYuanFarmCell::btnLevelUp, {{"operate", 1}, {"buildType", 2}, {"param", 0}}},
        {1, &JiaYuanFarmCell::btnBoZhong, {{"operate", 2}, {"param", 1}, {"index", 0}}},
        {1, &JiaYuanFarmCell::btnZhongZhi, {{"operate", 2}, {"param", 1}, {"index", 1}}},
        {0, &JiaYuanFarmCell::btnShouHuo, {{"operate", 3}, {"param", 0}}},
        {2, &JiaYuanFarmCell::btnAddSpeed, {{"operate", 20}, {"buildType", 2}, {"param", 2}, {"index", 4200001}}},
    };
    for (const Case& c : cases) {
        // Earlier requests are dropped so that the count of one below covers this click alone.
        session().ClearRequests();
        Click((CellOf(farm, c.field)->*c.button).Get());
        ui->PressOK();
        AdvanceTime(0.25); // a breed goes out 0.2 s after its dialog
        const std::vector<json> sent = Sent(290);
        ASSERT_EQ(sent.size(), 1u) << c.expect.dump();
        // Only the keys listed in the case are compared; other keys in the request are not
        // checked.
        for (auto it = c.expect.begin(); it != c.expect.end(); ++it) EXPECT_EQ(sent[0][it.key()], it.value()) << c.expect.dump();
        if (c.button == &JiaYuanFarmCell::btnZhongZhi) {
            plat::GameObject* at = CellOf(farm, c.field)->tsEffect.Get();
            ASSERT_EQ(at->childCount(), 1u);
            EXPECT_EQ(at->GetChild(0)->name(), "zhongxia");
        }
    }
    // Dialogs pile up in case order, so index 3 belongs to the harvest, the fourth case. Moving
    // the cases would shift it. The 125 and 25 come from 100 gold stood ripe for three hours.
    EXPECT_EQ(ui->confirms[3].text,
              "立即收获可得\n金币x125其中25为超时累积收益,目前已超时 3:00:00（最大12小时），是否立即收获？。");
}

TEST_F(JiaYuanFarmTest, RefusedFieldActionsSendNothing) {
    Fields({1, 2}, {"", "3|0|10"}, {0, kBred}, 5, 2);
    JiaYuanFarmPanel* farm = OpenFarm();
    session().ClearRequests();
    Click(CellOf(farm, 0)->btnZhongZhi.Get());
    EXPECT_EQ(LastTip(), "需要先育种才能开始种植");
    Click(CellOf(farm, 1)->btnBoZhong.Get()); // re-breed with all five used
    EXPECT_EQ(LastTip(), "育种次数不足");
    Click(CellOf(farm, 1)->btnLevelUp.Get()); // level 2 at dwelling 2
    EXPECT_EQ(LastTip(), "农田等级不能超过主屋等级");
    EXPECT_TRUE(ui->confirms.empty());
    // An empty field breeds whatever the count.
    Click(CellOf(farm, 0)->btnBoZhong.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否花费100金币随机育种？(本次不消耗育种次数)");
    // The gold goes while the breeding dialog is already open, and the breed is still sent after
    // OK. The level-up that follows ends in the tip about too little gold.
    game().dataPool->roleVo.gold = 0;
    ui->PressOK();
    Click(CellOf(farm, 0)->btnLevelUp.Get());
    ui->PressOK();
    EXPECT_EQ(LastTip(), "金币不足");
    AdvanceTime(0.25);
    EXPECT_EQ(Sent(290).size(), 1u); // the breed confirmed before the gold went
}

TEST_F(JiaYuanFarmTest, SeedsInTheBagOfferTheSeedPanelFirst) {
    Give(4200004);
    Fields({1, 1}, {"", ""}, {0, 0}, 0, 2);
    JiaYuanFarmPanel* farm = OpenFarm();
    Click(CellOf(farm, 0)->btnBoZhong.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "背包内发现特殊种子，是否立即使用？");
    ui->PressOK();
    EXPECT_TRUE(ui->Asked(ToInt(PANEL_ID::JiaYuanFarmChooseSeedPanel)));
    Click(CellOf(farm, 0)->btnBoZhong.Get());
    // Turning down the seeds leads to the ordinary breeding dialog, but with a delay: it is not
    // there after 0.2 s and is there after 0.35 s. Index 2 is that third dialog, after two seed
    // offers.
    ui->confirms.back().cancel({});
    AdvanceTime(0.2);
    EXPECT_EQ(ui->confirms.size(), 2u);
    AdvanceTime(0.15);
    ASSERT_EQ(ui->confirms.size(), 3u);
    EXPECT_EQ(ui->confirms[2].text, "是否花费100金币随机育种？(本次不消耗育种次数)");
}

TEST_F(JiaYuanFarmTest, CheckBoxesFollowTheLongestKindsListAndReopeningClearsThem) {
    // Field 1 is at level 2 and can grow more kinds than field 0 at level 1, so the boxes follow
    // field 1. That is why bond points can be ticked although field 0 cannot grow them.
    Fields({1, 2}, {"", ""}, {0, 0}, 0, 2);
    JiaYuanFarmPanel* farm = OpenFarm();
    ASSERT_EQ(farm->items.size(), 10u);
    std::vector<int> enabled;
    for (const auto& b : farm->items)
        if (b.Get()->Enable()) enabled.push_back(b.Get()->value);
    EXPECT_EQ(enabled, (std::vector<int>{0, 2, 5})); // gold, bond points, diamonds; the weight-0 artifact not
    farm->ChangeSelect(5);
    EXPECT_TRUE(CellOf(farm, 0)->chooseItems[5].Get()->activeSelf());
    farm->ChangeSelect(2); // field 0 cannot grow bond points: its marks stay
    EXPECT_FALSE(CellOf(farm, 0)->chooseItems[2].Get()->activeSelf());
    EXPECT_TRUE(CellOf(farm, 1)->chooseItems[2].Get()->activeSelf());
    ui->DestroyInt(ToInt(PANEL_ID::JiaYuanFarmPanel));
    Frame();
    OpenFarm();
    // nowSelectItems is static and outlives the closed panel, so it is opening the panel that has
    // to leave it empty.
    EXPECT_TRUE(JiaYuanFarmPanel::nowSelectItems.empty());
}

TEST_F(JiaYuanFarmTest, OneClickBreedingBreedsUntilEveryFieldShowsAChosenKind) {
    // Field 0 is empty, field 1 holds gold at level 2, and field 2 is already growing and must be
    // left alone.
    Fields({1, 2, 1}, {"", "1|0|100", "1|0|100"}, {0, kBred, kNow + kHour}, 0, 3);
    JiaYuanFarmPanel* farm = OpenFarm();
    farm->ChangeSelect(5); // diamonds
    session().ClearRequests();
    Click(farm->btnShuaXin.Get());
    EXPECT_TRUE(farm->mask.Get()->activeSelf());
    // While the run is on, breeding by hand is turned down with a tip and adds no request to the
    // count below.
    Click(CellOf(farm, 0)->btnBoZhong.Get());
    EXPECT_EQ(LastTip(), "正在一键育种中");
    // An unrelated home message before the breed goes out starts no second one.
    Receive(Home({{"d", 3}, {"f", {1, 2, 1}}, {"g", {"", "1|0|100", "1|0|100"}}, {"h", {0, kBred, kNow + kHour}}}));
    AdvanceTime(0.25);
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["param"], 1); // the level-2 field first
    // Gold, then diamonds on field 1; then field 0 gets diamonds at once.
    Receive(Home({{"d", 3}, {"f", {1, 2, 1}}, {"g", {"", "1|0|100", "1|0|100"}}, {"h", {0, kBred, kNow + kHour}}, {"i", 1}}));
    AdvanceTime(0.25);
    Receive(Home({{"d", 3}, {"f", {1, 2, 1}}, {"g", {"", "3|0|10", "1|0|100"}}, {"h", {0, kBred, kNow + kHour}}, {"i", 2}}));
    AdvanceTime(0.25);
    Receive(Home({{"d", 3}, {"f", {1, 2, 1}}, {"g", {"3|0|10", "3|0|10", "1|0|100"}}, {"h", {kBred, kBred, kNow + kHour}}, {"i", 2}}));
    AdvanceTime(0.25);
    const std::vector<json> sent = Sent(290);
    // Requests are not cleared between the steps, so this covers the whole run: fields 1, 1 and 0.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1]["param"], 1);
    EXPECT_EQ(sent[2]["param"], 0);
    EXPECT_EQ(LastTip(), "育种结束");
    EXPECT_FALSE(JiaYuanFarmPanel::shuaxin);
    EXPECT_FALSE(farm->mask.Get()->activeSelf());
}

TEST_F(JiaYuanFarmTest, OneClickBreedingStopsAtTheCountGoldOrARefusal) {
    struct Case {
        int flash;
        int64_t gold;
        bool refuse;
        std::vector<std::string> tips;
        size_t sent;
    };
    // A count of 100 stops the run before it starts, while 99 still lets one breed out. A breed
    // costs 100 gold, so 99 is one short and gives two tips in that order.
    const Case cases[] = {
        {100, 1'000'000, false, {"刷新次数不足"}, 0},
        {99, 1'000'000, false, {"育种结束"}, 1},       // nothing chosen: the empty field bred once
        {0, 99, false, {"金币不足", "育种结束"}, 0},
        {0, 1'000'000, true, {"育种结束"}, 1},
    };
    for (const Case& c : cases) {
        // Tips are compared as a whole list, so those of the previous row must go first.
        ui->tips.clear();
        game().dataPool->roleVo.gold = c.gold;
        Fields({1, 1}, {"", "1|0|100"}, {0, kBred}, c.flash, 2);
        JiaYuanFarmPanel* farm = OpenFarm();
        session().ClearRequests();
        Click(farm->btnShuaXin.Get());
        AdvanceTime(0.25);
        // Stands in for the server: either a refusal, or a home message with both fields bred and
        // the count one higher. Rows that sent nothing get no answer.
        if (c.refuse) Receive(Result(3, 0));
        else if (!Sent(290).empty())
            Fields({1, 1}, {"1|0|100", "1|0|100"}, {kBred, kBred}, c.flash + 1, 2);
        EXPECT_EQ(Tips(), c.tips) << c.flash << " " << c.gold;
        EXPECT_EQ(Sent(290).size(), c.sent) << c.flash << " " << c.gold;
        EXPECT_FALSE(JiaYuanFarmPanel::shuaxin);
        ui->DestroyInt(ToInt(PANEL_ID::JiaYuanFarmPanel));
        Frame();
    }
}

TEST_F(JiaYuanFarmTest, PlantAllSendsOnePlantPerBredFieldInFieldOrder) {
    // Field 1 is growing and is skipped, so one confirmation sends two requests, for fields 0 and
    // 2, without waiting for an answer between them.
    Fields({1, 1, 1}, {"1|0|100", "1|0|100", "1|0|100"}, {kBred, kNow + kHour, kBred}, 0, 3);
    JiaYuanFarmPanel* farm = OpenFarm();
    session().ClearRequests();
    Click(farm->btnYiJian.Get());
    ui->PressOK();
    const std::vector<json> sent = Sent(290);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["param"], 0);
    EXPECT_EQ(sent[1]["param"], 2);
    EXPECT_EQ(sent[1]["index"], 1);
    // The open panel is fed new data, with one field empty and one growing. Neither can be
    // planted, so there is a tip instead of a dialog.
    Fields({1, 1}, {"", ""}, {0, kNow + kHour}, 0, 2);
    Click(farm->btnYiJian.Get());
    EXPECT_EQ(LastTip(), "没有可以种植的农田");
}
