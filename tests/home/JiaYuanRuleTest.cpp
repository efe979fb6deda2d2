/*
 * Tests the four home countdowns and the rule panel that turns a level's reward weights into
 * percentage slices. Home messages built by the fixture go in through Receive, a widget or panel
 * is made and given frames to draw, and the checks then read its labels, colours and visibility.
 * The end times are also checked without a widget, by asking the static EndTime for one type at a
 * time with a fixed clock. In each test the first home message arrives before anything that shows
 * it is made.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanCountDown.h"
#include "home/panels/JiaYuanPanel.h"
#include "home/panels/JiaYuanRulePanel.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "ui/lists/EndlessScrollView.h"

using nlohmann::json;

class JiaYuanRuleTest : public HomeTest {
protected:
    // Type, container and label are all set before the first frame, since the component draws from
    // them when frames run. On return its text and visibility can be read at once.
    JiaYuanCountDown* Widget(int type) {
        plat::GameObject* go = runtime().Create("countdown", center);
        auto* c = go->AddComponent<JiaYuanCountDown>();
        c->type = type;
        c->container = plat::Ref<plat::GameObject>(runtime().Create("container", go));
        c->txtCountDown = plat::Ref<plat::UILabel>(runtime().Create("txt", c->container.Get())->AddComponent<plat::UILabel>());
        Frame();
        return c;
    }
    static bool Grey(plat::GameObject* btn) { return btn->GetComponent<plat::UISprite>()->color().r == 0; }
    // The countdown runs twelve hours from start, in milliseconds: a start two hours before kNow
    // ends at kNow plus ten hours.
    static json Partner(int64_t start) {
        return {{"a", 1}, {"b", 0}, {"c", 1}, {"d", start}, {"e", 10001}};
    }
};

TEST_F(JiaYuanRuleTest, CountdownsCountToTheRightEndAndHideWhenItPasses) {
    // Fields: nothing, bred, ripe in 90 minutes.
    Receive(Home({{"h", {0, INT64_MAX, kNow + 90 * 60 * 1000}}}));
    JiaYuanCountDown* fields = Widget(2);
    EXPECT_TRUE(fields->container.Get()->activeSelf());
    EXPECT_EQ(fields->txtCountDown.Get()->text(), "1:30:00");
    // The countdown covers 5,400,000 ms, and a single millisecond beyond that is enough to hide
    // it.
    Now(kNow + 90 * 60 * 1000 + 1);
    Frame();
    EXPECT_FALSE(fields->container.Get()->activeSelf());

    struct Case {
        int type;
        json edit;
        int64_t end; // JiaYuanCountDown::kNone: hidden
    };
    const int64_t midnight = JiaYuanCountDown::NextMidnight(kNow);
    // In the first row one partner finished an hour ago and the other has ten hours left: the
    // finished one wins and hides the countdown. The type 3 rows differ just in k and the type 4
    // rows just in o, so those fields decide between hidden and midnight.
    const Case cases[] = {
        {1, {{"v", {Partner(kNow - 13 * kHour), Partner(kNow - 2 * kHour)}}}, JiaYuanCountDown::kNone},
        {1, {{"v", {Partner(kNow - 2 * kHour)}}}, kNow + 10 * kHour},
        {1, {{"v", {Partner(INT64_MAX)}}}, JiaYuanCountDown::kNone}, // the half day added held at the end
        {2, {{"h", {0, INT64_MAX}}}, JiaYuanCountDown::kNone},
        {3, {{"k", 3}, {"l", {{"a", "甲"}, {"b", 1}, {"c", 0}, {"d", 1}, {"e", "r9"}}}}, JiaYuanCountDown::kNone},
        {3, {{"k", 0}, {"l", {{"a", "甲"}, {"b", 1}, {"c", 0}, {"d", 1}, {"e", "r9"}}}}, midnight},
        {4, {{"o", 0}}, JiaYuanCountDown::kNone},
        {4, {{"o", 1}}, midnight},
    };
    // The steps above moved the clock past kNow, and the ends in the table are relative to kNow.
    Now(kNow);
    for (const Case& c : cases) {
        Receive(Home(c.edit));
        EXPECT_EQ(JiaYuanCountDown::EndTime(c.type, own(), kNow), c.end) << c.type << " " << c.edit.dump();
    }
    // 1'700'000'000'000 is 2023-11-15 06:13:20 in UTC+8; the next midnight there is 16:00 UTC.
    EXPECT_EQ(midnight, 1'700'064'000'000);
}

// A field ripe some 290 million years on counts the last second an int holds, never a wrapped
// negative one.
TEST_F(JiaYuanRuleTest, ACountdownYearsAwayHoldsAtTheLastSecondAnIntCounts) {
    // One below INT64_MAX, because INT64_MAX itself stands for no end and would hide the widget.
    Receive(Home({{"h", {0, INT64_MAX - 1}}}));
    JiaYuanCountDown* fields = Widget(2);
    EXPECT_EQ(fields->time, INT32_MAX);
    EXPECT_EQ(fields->txtCountDown.Get()->text(), JiaYuanCountDown::Text(INT32_MAX));
}

TEST_F(JiaYuanRuleTest, TheRulesShareOutTheWeightsAndTheArrowsStopAtTheEnds) {
    tables.staticJiaYuanNongTianPool = std::make_unique<StaticJiaYuanNongTianPool>();
    for (int32_t lv = 1; lv <= 50; ++lv) {
        StaticJiaYuanNongTianVo& r = tables.staticJiaYuanNongTianPool->datapool.emplace_back();
        r.level = lv;
        // Entries are split by # and the fourth number of each is its weight. Level 7 has weights
        // 1, 1 and 2, a sum of 4, hence 25%, 25% and 50%; its closing # must not disturb those
        // shares.
        r.reward = lv == 7 ? "1|2|3|1#1|2|3|1#1|2|3|2#" : lv == 1 ? "1|2|3|0" : "1|2|3|1#1|2|3|1#1|2|3|1";
    }
    // The panel opens on 7, the highest of the three levels, although it is not the first in the
    // list.
    Receive(Home({{"f", {3, 7, 5}}}));
    auto* p = Open<JiaYuanRulePanel>(PANEL_ID::JiaYuanFarmInfoPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nowPage, 7);
    EXPECT_EQ(p->scrollView.Get()->datas.size(), 50u);
    EXPECT_EQ(Text(p, "Window/txtLevel"), "农田等级7");
    const char* seven[] = {"25%", "25%", "50%"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p->txtPercent[size_t(i)].Get()->text(), seven[i]);
    EXPECT_FLOAT_EQ(p->imgProgress[2].Get()->fillAmount(), 0.5f);
    // -540 is the same heading as -180, the half circle that the first two slices fill. The raw
    // angle is compared, so -180 itself would fail here.
    EXPECT_FLOAT_EQ(p->imgProgress[2].Get()->gameObject()->localEulerAngles().z, -540.0f);

    Click(p->btnRight.Get());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p->txtPercent[size_t(i)].Get()->text(), "33%");
    Click(p->txtLevel.Get()->gameObject());
    EXPECT_TRUE(p->groupScroll.Get()->activeSelf());
    EXPECT_FALSE(p->scrollView.Get()->bars.empty());

    // The event carries the level itself, so 50 jumps to the last page, and the click on the right
    // arrow after it must leave nowPage there.
    EventCenter::instance->CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK, EventParam(50));
    Click(p->btnRight.Get());
    EXPECT_EQ(p->nowPage, 50);
    EXPECT_TRUE(Grey(p->btnRight.Get()));
    // Page 50 left 33% on the labels, which is what the last check finds again on page 1.
    EventCenter::instance->CallEvent(GameEventTypeDefine::SCROLL_BAR_CLICK, EventParam(1));
    EXPECT_TRUE(Grey(p->btnLeft.Get()));
    EXPECT_FALSE(Grey(p->btnRight.Get()));
    // Level 1's weights sum to 0: the slices keep what they showed.
    EXPECT_EQ(p->txtPercent[0].Get()->text(), "33%");
}

TEST_F(JiaYuanRuleTest, TheHomeScreenCarriesItsFourCountdowns) {
    Receive(Home({{"o", 1}, {"h", {kNow + kHour, 0}}}));
    plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel);
    auto* home = go ? go->GetComponent<JiaYuanPanel>() : nullptr;
    ASSERT_NE(home, nullptr);
    home->Create(0);
    Frame();
    Frame();
    const std::pair<plat::Ref<plat::GameObject>*, bool> widgets[] = {{&home->JiaYuanCountDownZhuWu, false},
                                                                     {&home->JiaYuanCountDownNongTian, true},
                                                                     {&home->JiaYuanCountDownFeiQiu, true}, // figure "x" with no taps left
                                                                     {&home->JiaYuanCountDownChongWu, true}};
    // Types count up from 1 in array order, so reordering the widgets above breaks the type check.
    int type = 1;
    for (const auto& [ref, shown] : widgets) {
        auto* c = ref->Get() ? ref->Get()->GetComponent<JiaYuanCountDown>() : nullptr;
        ASSERT_NE(c, nullptr) << type;
        EXPECT_EQ(c->type, type);
        EXPECT_EQ(c->container.Get()->activeSelf(), shown) << type;
        ++type;
    }
    EXPECT_EQ(home->JiaYuanCountDownNongTian.Get()->GetComponent<JiaYuanCountDown>()->txtCountDown.Get()->text(), "1:00:00");
}
