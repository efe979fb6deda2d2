#include <gtest/gtest.h>

#include <utility>

#include "UiFixture.h"
#include "core/DataPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/TipBand.h"
#include "ui/panels/TipsPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/rewards/RewardHooks.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

class RewardTipsTest : public UiTest {
protected:
    RewardTipsTest() {
        tables.staticItemPool = std::make_unique<StaticItemPool>();
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticJiaYuanZhuangBanPool = std::make_unique<StaticJiaYuanZhuangBanPool>();
        StaticItemVo& item = tables.staticItemPool->datapool.emplace_back();
        item.recordId = 4000001;
        item.name = "经验药水";
        StaticEquipVo& equip = tables.staticEquipPool->datapool.emplace_back();
        equip.id = 30001;
        equip.name = "长剑";
        StaticHeroVo& hero = tables.staticHeroPool->datapool.emplace_back();
        hero.templeteId = 20001;
        hero.heroName = "艾琳";
        hero.color = 5;
        StaticJiaYuanZhuangBanVo& deco = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
        deco.id = 7;
        deco.desc = "木椅";
    }
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DataPool pool;
};

} // namespace

TEST_F(RewardTipsTest, TipLinesPerMergedEntry) {
    EXPECT_EQ(GetRewardTips::TipLines("1|0|100#1|0|50#5|4000001|1"), (Lines{"获得金币+150", "获得物品:经验药水x1"}));
    EXPECT_EQ(GetRewardTips::TipLines("8|20001|1#39|7|2#6|30001|1#5|999|1#9|0|3#3|0|5000000000"),
              (Lines{"获得SS品质伙伴[艾琳]", "获得家具：木椅x2", "获得钻石+5000000000"}));
    EXPECT_EQ(GetRewardTips::TipLines("41|0|1#47|0|1#141|0|1"), (Lines{"获得称号:费伦半神", "获得称号:天选之人"}));
    RewardHooks::hooks.zhenying = [] { return 1; };
    EXPECT_EQ(GetRewardTips::TipLines("45|0|1"), (Lines{"获得称号:天启勇士"}));
}

TEST_F(RewardTipsTest, DescriptionLines) {
    EXPECT_TRUE(GetRewardTips::GetItemDesc("").empty());
    EXPECT_EQ(GetRewardTips::GetItemDesc("6|30001|1"), (Lines{"装备:长剑"}));
    EXPECT_EQ(GetRewardTips::GetItemDesc("19|0|2#19|0|3#5|4000001|2#8|20001|1#41|0|1#39|8|1"),
              (Lines{"血精石x5", "物品:经验药水x2", "SS品质伙伴[艾琳]"}));
}

namespace {

// A screen in view under the manager's centre: a draw panel with one row per entry, a label
// (`text` empty: a button, a sprite with a collider) `width` wide and 30 high at height `y`.
struct Row {
    float y;
    int width = 400;
    std::string text = "行";
};

struct ShownTip {
    std::string text;
    plat::Rect from, to; // where it starts and where its rise ends
};

} // namespace

class RewardTipBandTest : public RewardTipsTest {
protected:
    plat::GameObject* Screen(const std::vector<Row>& rows, int depth = 0) {
        plat::GameObject* screen = runtime().Create("Screen" + std::to_string(depth), center);
        screen->AddComponent<plat::UIPanel>()->SetDepth(depth);
        int i = 0;
        for (const Row& r : rows) {
            plat::GameObject* go = runtime().Create("row" + std::to_string(i++), screen);
            go->SetLocalPosition({0, r.y, 0});
            if (!r.text.empty()) {
                auto* label = go->AddComponent<plat::UILabel>();
                label->SetDimensions(r.width, 30);
                label->SetText(r.text);
            } else {
                go->AddComponent<plat::UISprite>()->SetDimensions(r.width, 30);
                go->AddComponent<plat::BoxCollider>()->size = {float(r.width), 30, 0};
            }
        }
        return screen;
    }
    std::vector<ShownTip> Shown() {
        std::vector<ShownTip> out;
        for (const auto& c : center->children())
            if (TipsPanel* tip = c->GetComponent<TipsPanel>(); tip && c->activeInHierarchy() && !c->IsDestroying()) {
                // Where its rise starts and ends, wherever it is on the way now.
                const float now = c->localPosition().y;
                plat::Rect from = tip->spBg->WorldRect(), to = from;
                from.y += tip->tp->from.y - now;
                to.y += tip->tp->to.y - now;
                out.push_back({tip->txtDesc->text(), from, to});
            }
        return out;
    }
    // Whether a tip on its way from `t.from` to `t.to` passes over the rect.
    static bool Crosses(const ShownTip& t, const plat::Rect& r) {
        const plat::Rect path{t.from.x, t.from.y, t.from.width, t.to.yMax() - t.from.y};
        return path.Overlaps(r);
    }
    static plat::Rect RowRect(const Row& r) { return {-float(r.width) / 2, r.y - 15, float(r.width), 30}; }
    // A screen's title, 400 by 44, 200 above the middle of `under`.
    plat::UILabel* AddTitle(plat::GameObject* under, const std::string& text) {
        plat::GameObject* title = runtime().Create("txtTitle", under);
        title->SetLocalPosition({0, 200, 0});
        auto* label = title->AddComponent<plat::UILabel>();
        label->SetDimensions(400, 44);
        label->SetText(text);
        return label;
    }
};

// Idle waves are fought and results open under any screen: their tips rise where the screen in
// view shows no text or control, as near the first shared slot as they can, rising less in a
// short band, fewer at a time in a shorter one; what an opaque picture hides does not count.
TEST_F(RewardTipBandTest, RewardTipsRiseWhereTheScreenShowsNoTextOrControl) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        float coverAlpha; // a full-screen picture drawn over the rows (0: none)
        std::vector<float> tops;
        float rise;
    };
    const auto every60 = [](std::initializer_list<float> missing) {
        std::vector<Row> rows;
        for (float y = -600; y <= 600; y += 60)
            if (std::find(missing.begin(), missing.end(), y) == missing.end()) rows.push_back({y});
        return rows;
    };
    const std::vector<Row> title = {{230}, {130}, {80, 600}};
    const Case cases[] = {
        {"nothing in view: the shared slots", {}, 0, {200, 150}, 150},
        {"a title over the first slot, rows under the second", title, 0, {321, 271}, 150},
        {"the same under a see-through mask", title, 0.5f, {321, 271}, 150},
        {"the same hidden under an opaque picture", title, 1, {200, 150}, 150},
        {"a button where the first would end", {{360, 200, ""}, {-300}}, 0, {169, 119}, 150},
        {"a short band: both, rising less", every60({-60, 0, 60}), 0, {-29, -79}, 108},
        {"a shorter band: one at a time", every60({0, 60}), 0, {-19}, 98},
    };
    pool.tipData.param2 = "1|0|7100#14|0|1065";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::GameObject* screen = Screen(c.rows);
        plat::GameObject* cover = c.coverAlpha > 0 ? Screen({}, 10) : nullptr;
        if (cover) {
            auto* picture = runtime().Create("picture", cover)->AddComponent<plat::UISprite>();
            picture->SetDimensions(720, 1280);
            picture->SetAlpha(c.coverAlpha);
        }
        GetRewardTips::DropItem(false);
        Step(); // placed
        Step(); // started
        const std::vector<ShownTip> shown = Shown();
        std::vector<float> tops;
        for (const ShownTip& t : shown) {
            tops.push_back(t.from.center().y);
            EXPECT_FLOAT_EQ(t.to.y - t.from.y, c.rise) << t.text;
            if (c.coverAlpha >= 1) continue;
            for (const Row& r : c.rows) EXPECT_FALSE(Crosses(t, RowRect(r))) << t.text << " over the row at " << r.y;
        }
        EXPECT_EQ(tops, c.tops);
        runtime().Destroy(screen);
        if (cover) runtime().Destroy(cover);
        std::vector<plat::GameObject*> tips;
        for (const auto& child : center->children())
            if (child->GetComponent<TipsPanel>()) tips.push_back(child.get());
        for (plat::GameObject* tip : tips) runtime().Destroy(tip);
        Step();
    }
}

// A screen with no room holds the tips back, the last six of them; they rise once it is gone.
// A text that comes to stand under a rising tip takes it back, to rise again clear of it.
TEST_F(RewardTipBandTest, RewardTipsWaitForRoomAndGiveWayToWhatComes) {
    std::vector<Row> full;
    for (float y = -620; y <= 620; y += 40) full.push_back({y});
    plat::GameObject* screen = Screen(full);
    for (int wave = 1; wave <= 4; ++wave) {
        pool.tipData.param2 = "1|0|" + std::to_string(wave) + "#14|0|" + std::to_string(wave);
        GetRewardTips::DropItem(false);
        AdvanceTime(0.4); // all within their longest wait
    }
    EXPECT_TRUE(Shown().empty());
    runtime().Destroy(screen);
    Step();
    Step();
    std::vector<std::string> texts;
    for (const ShownTip& t : Shown()) texts.push_back(t.text);
    EXPECT_EQ(texts, (Lines{"获得金币+2", "获得经验+2", "获得金币+3", "获得经验+3", "获得金币+4", "获得经验+4"}));
    AdvanceTime(3);
    ASSERT_TRUE(Shown().empty());

    pool.tipData.param2 = "1|0|7100#14|0|1065";
    GetRewardTips::DropItem(false);
    Step();
    ASSERT_EQ(Shown().size(), 2u);
    // A row appears where the first tip's rise ends, above the second's.
    const Row comes{340};
    Screen({comes}, 1);
    AdvanceTime(2);
    std::vector<ShownTip> shown = Shown();
    ASSERT_EQ(shown.size(), 1u) << "the first tip gives way";
    EXPECT_EQ(shown[0].text, "获得经验+1065");
    AdvanceTime(1.5);
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "获得金币+7100");
    EXPECT_FALSE(Crosses(shown[0], RowRect(comes)));
}

TEST_F(RewardTipBandTest, DropItemTipsTheLastResult) {
    pool.tipData.param2 = "1|0|100#1|0|50#5|4000001|1";
    GetRewardTips::DropItem(false);
    Step();
    std::vector<std::string> texts;
    for (const ShownTip& t : Shown()) texts.push_back(t.text);
    EXPECT_EQ(texts, (Lines{"获得金币+150", "获得物品:经验药水x1"}));
}

// What a tap brings (a claim's rewards, a refusal) rises at once, as the panels rest, in a band of
// the screen clear of its texts and controls; on a screen with no band, in the shared slots.
TEST_F(RewardTipBandTest, TipsATapBringsRiseInABandElseInTheSharedSlots) {
    std::vector<Row> full;
    for (float y = -620; y <= 620; y += 40) full.push_back({y});
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<float> tops;
        bool crossesRows;
    };
    const Case cases[] = {
        {"a title over the first slot, rows under the second", {{230}, {130}, {80, 600}}, {321, 271}, false},
        {"no band: the shared slots", full, {200, 150}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::GameObject* screen = Screen(c.rows);
        GetRewardTips::ShowTips("1|0|7100#14|0|1065", false);
        Step(); // placed
        Step(); // started
        std::vector<float> tops;
        for (const ShownTip& t : Shown()) {
            tops.push_back(t.from.center().y);
            if (c.crossesRows) continue;
            for (const Row& r : c.rows) EXPECT_FALSE(Crosses(t, RowRect(r))) << t.text << " over the row at " << r.y;
        }
        EXPECT_EQ(tops, c.tops);
        runtime().Destroy(screen);
        AdvanceTime(3);
        ASSERT_TRUE(Shown().empty());
    }
}

// A band with room for one tip at a time: a tip asked while another rises there keeps clear of
// the rest of its way, and rises once that leaves it room, before the unasked ones.
TEST_F(RewardTipBandTest, ATipAskedWhileAnotherRisesKeepsClearOfItsWay) {
    std::vector<Row> rows;
    for (float y = -620; y <= 620; y += 40)
        if (y < -20 || y > 60) rows.push_back({y});
    Screen(rows);
    ui->CreateTipsPanel("金币不足");
    Step();
    pool.tipData.param2 = "1|0|7100";
    GetRewardTips::DropItem(false);
    ui->CreateTipsPanel("第4天开启");
    std::vector<std::string> order;
    for (int frame = 0; frame < 500; ++frame) {
        Step(1.0 / 60);
        const std::vector<ShownTip> shown = Shown();
        for (const ShownTip& t : shown) {
            if (std::find(order.begin(), order.end(), t.text) == order.end()) order.push_back(t.text);
            for (const Row& r : rows) ASSERT_FALSE(Crosses(t, RowRect(r))) << t.text << " over the row at " << r.y;
        }
        std::vector<TipsPanel*> up;
        for (const auto& c : center->children())
            if (TipsPanel* tip = c->GetComponent<TipsPanel>(); tip && c->activeInHierarchy() && !c->IsDestroying()) up.push_back(tip);
        for (std::size_t i = 0; i < up.size(); ++i)
            for (std::size_t j = i + 1; j < up.size(); ++j)
                ASSERT_FALSE(up[i]->spBg->WorldRect().Overlaps(up[j]->spBg->WorldRect()))
                    << up[i]->txtDesc->text() << " over " << up[j]->txtDesc->text();
    }
    EXPECT_EQ(order, (Lines{"金币不足", "第4天开启", "获得金币+7100"}));
}

// An answer to a tap takes the one band from the unasked tips rising there: they wait and rise
// again after it.
TEST_F(RewardTipBandTest, AnAnswerTakesTheBandFromTheUnasked) {
    std::vector<Row> rows;
    for (float y = -620; y <= 620; y += 40)
        if (y < -20 || y > 60) rows.push_back({y});
    Screen(rows);
    pool.tipData.param2 = "1|0|7100";
    GetRewardTips::DropItem(false);
    Step();
    ASSERT_EQ(Shown().size(), 1u);
    ui->CreateTipsPanel("金币不足");
    Step();
    std::vector<ShownTip> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "金币不足");
    for (const Row& r : rows) EXPECT_FALSE(Crosses(shown[0], RowRect(r))) << "over the row at " << r.y;
    AdvanceTime(3);
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "获得金币+7100");
}

// A screen closing as the tips come: they wait until it has gone, then rise where it stood.
TEST_F(RewardTipBandTest, TipsWaitForAScreenClosing) {
    AddPanel(2003, /*tween=*/true, /*closeBg=*/false);
    plat::GameObject* popup = ui->Create(PANEL_ID(2003));
    ASSERT_NE(popup, nullptr);
    popup->GetComponent<BasePanel>()->deleteTime = 0.3f;
    AddTitle(popup->Find("Window"), "恭喜获得");
    AdvanceTime(0.5);
    ui->Destroy(PANEL_ID(2003));
    GetRewardTips::ShowTips("1|0|7100", false);
    Step();
    EXPECT_TRUE(Shown().empty()) << "shown while the screen closes";
    AdvanceTime(0.5);
    const std::vector<ShownTip> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0].from.center().y, TipBand::kPreferTop);
}

// A screen that opens with the tips (a reward pop-up) is measured where it comes to rest: they
// wait for it, then keep clear of its title.
TEST_F(RewardTipBandTest, TipsWaitForAScreenOpeningWithThem) {
    AddPanel(2003, /*tween=*/true, /*closeBg=*/false);
    plat::GameObject* popup = ui->Create(PANEL_ID(2003));
    ASSERT_NE(popup, nullptr);
    plat::UILabel* label = AddTitle(popup->Find("Window"), "恭喜获得");
    GetRewardTips::ShowTips("1|0|7100", false);
    Step();
    EXPECT_TRUE(Shown().empty()) << "shown while the screen opens";
    AdvanceTime(0.5);
    const std::vector<ShownTip> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(Crosses(shown[0], label->WorldRect()));
}

// A result that pops its own title in after it opened (a tween of its own, not its opening's):
// the tips wait until the title has come to rest, rather than rising where it grows.
TEST_F(RewardTipBandTest, TipsWaitForATitleAScreenPopsIn) {
    AddPanel(2003, /*tween=*/false, /*closeBg=*/false);
    plat::GameObject* result = ui->Create(PANEL_ID(2003));
    ASSERT_NE(result, nullptr);
    plat::GameObject* group = runtime().Create("Group0Container", result->Find("Window"));
    group->SetLocalScale({0, 0, 0});
    plat::UILabel* label = AddTitle(group, "飞行结束");
    auto* pop = group->AddComponent<plat::TweenScale>();
    pop->from = {0, 0, 0};
    pop->to = {1, 1, 1};
    pop->delay = 0.5f;
    pop->duration = 0.3f;
    pop->ResetToBeginning();
    pop->PlayForward();
    GetRewardTips::ShowTips("1|0|7100", false);
    for (int frame = 0; frame < 45; ++frame) {
        Step(1.0 / 60);
        ASSERT_TRUE(Shown().empty()) << "shown at frame " << frame << ", while the title pops in";
    }
    AdvanceTime(0.5);
    const std::vector<ShownTip> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(Crosses(shown[0], label->WorldRect()));
}

// A tip that finds no band on the screen in view does not wait for as long as it stays open: after
// its longest wait it rises in the shared slots, so that the player learns what it says.
TEST_F(RewardTipBandTest, ATipThatFindsNoBandShowsAfterItsWait) {
    std::vector<Row> full, shortBand;
    for (float y = -620; y <= 620; y += 40) {
        full.push_back({y});
        // A gap of two rows leaves room to stand in, not to rise the least an unasked tip rises.
        if (y != 180 && y != 220) shortBand.push_back({y});
    }
    for (const auto& [name, rows] : {std::pair{"no band", full}, std::pair{"a band too short to rise in", shortBand}}) {
        SCOPED_TRACE(name);
        plat::GameObject* screen = Screen(rows);
        pool.tipData.param2 = "1|0|7100";
        GetRewardTips::DropItem(false);
        AdvanceTime(UIManager::kLongestWait - 0.2);
        EXPECT_TRUE(Shown().empty()) << "shown before its wait";
        AdvanceTime(0.3);
        const std::vector<ShownTip> shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "获得金币+7100");
        EXPECT_FLOAT_EQ(shown[0].from.center().y, TipBand::kPreferTop);
        runtime().Destroy(screen);
        AdvanceTime(3);
        ASSERT_TRUE(Shown().empty());
    }
}

// A tip waiting for room walks the screen for a band when what is in view changes, not in every
// frame that it waits: a widget shown, a text changed or a panel moved brings a new walk, and the
// tip goes by what it finds.
TEST_F(RewardTipBandTest, TheScreenIsWalkedOncePerChange) {
    std::vector<Row> full;
    for (float y = -620; y <= 620; y += 40) full.push_back({y});
    plat::GameObject* screen = Screen(full);
    pool.tipData.param2 = "1|0|7100";
    GetRewardTips::DropItem(false);
    const auto walksOver = [this](int frames) {
        const std::uint64_t before = TipBand::walks();
        for (int i = 0; i < frames; ++i) Step(1.0 / 60);
        return TipBand::walks() - before;
    };
    walksOver(3); // settled
    EXPECT_EQ(walksOver(30), 0u) << "walked while nothing changed";
    // A row shown, a text changed: walked again.
    plat::GameObject* row = runtime().Create("comes", screen);
    row->SetLocalPosition({0, 20, 0});
    auto* label = row->AddComponent<plat::UILabel>();
    label->SetDimensions(400, 30);
    label->SetText("新");
    EXPECT_GE(walksOver(2), 1u);
    EXPECT_LE(walksOver(30), 2u);
    label->SetText("新的一行");
    EXPECT_GE(walksOver(2), 1u);
    EXPECT_TRUE(Shown().empty());
    // The screen moved away: walked again, and the tip rises where it stood.
    screen->SetLocalPosition({0, 2000, 0});
    EXPECT_GE(walksOver(2), 1u);
    EXPECT_EQ(Shown().size(), 1u);
    // Its rise over a screen at rest brings no walk; a panel playing a one-off tween does, every
    // frame, since what it brings may come to stand on the tip's way.
    EXPECT_EQ(walksOver(20), 0u) << "walked while the tip rose over a screen at rest";
    AddPanel(2003, /*tween=*/false, /*closeBg=*/false);
    plat::GameObject* popup = ui->Create(PANEL_ID(2003));
    ASSERT_NE(popup, nullptr);
    walksOver(3);
    auto* slide = popup->Find("Window")->AddComponent<plat::TweenPosition>();
    slide->from = {0, -100, 0};
    slide->duration = 0.2f;
    slide->PlayForward();
    EXPECT_GE(walksOver(10), 10u);
    walksOver(5); // at rest again
    EXPECT_EQ(walksOver(10), 0u);
}

// What code moves (a rocket, a walking figure) sends no change the panels see. While it keeps
// moving, a rising tip passes over it and the screen is not walked for it; where it comes to rest
// on the tip's way, it takes the tip back, and the tip rises again clear of it.
TEST_F(RewardTipBandTest, WhatCodeMovesTakesTheTipBackWhereItComesToRest) {
    plat::GameObject* screen = Screen({{-600}});
    plat::GameObject* rocket = screen->GetChild(0);
    pool.tipData.param2 = "1|0|7100";
    GetRewardTips::DropItem(false);
    AdvanceTime(0.1);
    ASSERT_EQ(Shown().size(), 1u);
    const std::uint64_t before = TipBand::walks();
    for (float y = -580; y <= 260; y += 20) {
        rocket->SetLocalPosition({0, y, 0});
        Step(1.0 / 60);
    }
    EXPECT_EQ(TipBand::walks(), before) << "walked while the rocket flew";
    ASSERT_EQ(Shown().size(), 1u) << "taken back by a rocket on its way";
    const plat::Rect rested = RowRect({260});
    ASSERT_TRUE(Crosses(Shown()[0], rested));
    AdvanceTime(0.2);
    const std::vector<ShownTip> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(Crosses(shown[0], rested));
}
