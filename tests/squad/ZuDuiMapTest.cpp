/*
 * Checks the squad adventure screen: which maps its cells show, the difficulty arrows, the sliding
 * strip, the squad buttons, the red dots and the boss panel. The fixture's Adventure puts the map
 * state into the model first and then opens the screen, so the panel draws from data already
 * there; a later Receive updates the open panel. The shown and the highest difficulty are static
 * members of the panel, so they are shared between openings and not tied to one instance.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SquadFixture.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/ZuDuiBOSSInfoPanel.h"
#include "squad/panels/ZuDuiMapCell.h"
#include "squad/panels/ZuDuiZhanPanel.h"
#include "startup/config/StaticZuDuiBossPool.h"

namespace {
using json = nlohmann::json;
// The moment the tests start from, in milliseconds; waits are written as offsets from it.
constexpr int64_t kNow = 1'000'000'000'000;
} // namespace

class ZuDuiMapTest : public SquadTest {
protected:
    // Hides the base class function of the same name, which only builds the message. Tests that
    // want the message without opening the screen must therefore write SquadTest::Adventure.
    ZuDuiZhanPanel* Adventure(int32_t map, const json& edit = json::object()) {
        Receive(SquadTest::Adventure(map, edit));
        return Open<ZuDuiZhanPanel>(PANEL_ID::ZuDuiZhanPanel);
    }
    ZuDuiMapCell* Cell(ZuDuiZhanPanel* p, int n) { return p->cells[size_t(n - 1)].Get(); }
};

TEST_F(ZuDuiMapTest, DifficultyAndNameOfTheCurrentMap) {
    // A difficulty spans 32 maps, so map 32 is the last of the first and 33 the first of the
    // second. Map 97 is 3*32+1, the first of the fourth. Names repeat with the place inside a
    // difficulty, which is why 33 and 97 share one.
    struct Case {
        int32_t map;
        std::string label, name;
    } cases[] = {{32, "普通", "天使之城"}, {33, "困难", "血色荒野"}, {97, "终极", "血色荒野"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        ZuDuiZhanPanel* p = Adventure(c.map);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Text(p, "Window/nanDu/txtNanDu"), c.label);
        auto* boss = Open<ZuDuiBOSSInfoPanel>(PANEL_ID::ZuDuiBOSSInfoPanel);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(Text(boss, "Window/txtMapName"), "BOSS:   " + c.name);
        ui->Destroy(PANEL_ID::ZuDuiBOSSInfoPanel);
        ui->Destroy(PANEL_ID::ZuDuiZhanPanel);
        Frame();
    }
    // Map 97: only the final-boss cell, showing 97 as the current map.
    ZuDuiZhanPanel* p = Adventure(97);
    EXPECT_FALSE(Cell(p, 1)->gameObject()->activeSelf());
    ASSERT_TRUE(p->bossCell.Get()->gameObject()->activeSelf());
    EXPECT_EQ(p->bossCell.Get()->mapId, 97);
    EXPECT_TRUE(p->bossCell.Get()->btnAttack.Get()->activeSelf());
}

TEST_F(ZuDuiMapTest, CellsByStateAndTheArrowsAtTheEnds) {
    Receive(Squad());
    // "e" and "f" run in parallel: hero 9002 is stationed on map 1 and nobody on map 2. Map 35 is
    // the third of difficulty 2 (35-32), so cell 3 is the current one and cell 4 is not reached
    // yet.
    ZuDuiZhanPanel* p = Adventure(35, {{"e", {1, 2}}, {"f", {9002, 0}}});
    EXPECT_EQ(ZuDuiZhanPanel::nowZuDuiNanDu, 2);
    EXPECT_EQ(Cell(p, 3)->mapId, 35);
    EXPECT_TRUE(Cell(p, 3)->btnAttack.Get()->activeSelf());
    EXPECT_TRUE(Cell(p, 3)->heroGroup.Get()->activeSelf());
    EXPECT_FALSE(Cell(p, 4)->frame.Get()->gameObject()->activeSelf());
    Click(Cell(p, 4)->btnAttack.Get());
    EXPECT_EQ(LastTip(), "悬赏任务尚未开放");
    // The current map lies in difficulty 2, so 3 is still closed and the arrow only gives a tip.
    Click(p->btnRight.Get());
    EXPECT_EQ(LastTip(), "难度未开放");
    Click(p->btnLeft.Get());
    EXPECT_EQ(ZuDuiZhanPanel::nowZuDuiNanDu, 1);
    EXPECT_EQ(Text(p, "Window/nanDu/txtNanDu"), "普通");
    // Cleared maps: the stationed hero, or the dot inviting one.
    EXPECT_TRUE(Cell(p, 1)->btnHero.Get()->activeSelf());
    EXPECT_FALSE(Cell(p, 1)->pt.Get()->activeSelf());
    EXPECT_TRUE(Cell(p, 2)->pt.Get()->activeSelf());
    // Already at the lowest difficulty: another step left must not go below 1.
    Click(p->btnLeft.Get());
    EXPECT_EQ(ZuDuiZhanPanel::nowZuDuiNanDu, 1);
    Click(Cell(p, 2)->btnAttack.Get()); // hidden on a cleared map; its click does nothing
    // Back to difficulty 2, where cell 3 is the current map again and its attack button opens the
    // boss.
    Click(p->btnRight.Get());
    Click(Cell(p, 3)->btnAttack.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::ZuDuiBOSSInfoPanel));
}

TEST_F(ZuDuiMapTest, StripScrollsOnlyWhenItShowsTheNewMap) {
    ZuDuiZhanPanel* p = Adventure(5);
    plat::UIPanel* strip = p->strip.Get();
    auto x = [&] { return strip->gameObject()->localPosition().x; };
    EXPECT_EQ(strip->baseClipRegion().z, 720);
    EXPECT_EQ(strip->baseClipRegion().w, 1280);
    const float at5 = -Cell(p, 5)->gameObject()->localPosition().x;
    ASSERT_LT(at5, 0);
    // The strip slides there, its clip sliding back by as much: the window stays put.
    AdvanceTime(0.2);
    EXPECT_LT(x(), 0);
    EXPECT_GT(x(), at5);
    // The clip may lag the strip slightly while both move, hence a tolerance of a tenth of the
    // whole way; at rest they must cancel exactly.
    EXPECT_NEAR(x() + strip->clipOffset().x, 0, -at5 / 10);
    EXPECT_EQ(strip->clipOffset().y, 0);
    // However far the strip's clip trails the slide, the still window around it keeps the maps
    // on the screen.
    plat::UIPanel* area = p->stripArea.Get();
    ASSERT_NE(area, nullptr);
    const plat::Rect own = strip->WorldClipRect(), still = area->WorldClipRect();
    // What the player sees is the overlap of the two clips, which must stay within half of 720 on
    // either side, with half a pixel to spare.
    EXPECT_GE(std::max(own.x, still.x), -360.5f);
    EXPECT_LE(std::min(own.xMax(), still.xMax()), 360.5f);
    AdvanceTime(1);
    EXPECT_EQ(x(), at5);
    EXPECT_EQ(strip->clipOffset().x, -at5);
    Click(p->btnRight.Get()); // not open: stays on 1
    Receive(SquadTest::Adventure(40));
    AdvanceTime(1);
    // The current map moved to difficulty 2 while 1 is shown: no cell shows it, no scroll.
    EXPECT_EQ(x(), at5);
    // The new map is remembered even though nothing scrolled.
    EXPECT_EQ(p->lastLevel, 40);
    // Raises the limit by hand so the arrow can reach difficulty 2. Map 40 is cell 8 there, yet
    // the strip stays: switching difficulty does not scroll to the current map by itself.
    ZuDuiZhanPanel::maxZuDuiNanDu = 2;
    Click(p->btnRight.Get());
    AdvanceTime(1);
    EXPECT_EQ(Cell(p, 8)->mapId, 40);
    EXPECT_EQ(x(), at5);
}

TEST_F(ZuDuiMapTest, ButtonsWithoutASquadAndTheLeaveCooldown) {
    // "i" is the moment the leave wait ends: 3,725,000 ms ahead is 3600+120+5 seconds, shown as 1
    // hour, 2 minutes and 5 seconds.
    ZuDuiZhanPanel* p = Adventure(1, {{"i", kNow + 3'725'000}});
    EXPECT_TRUE(p->groupCreate.Get()->activeSelf());
    EXPECT_FALSE(p->chatDrawer.Get()->activeSelf());
    Click(p->btnTeam.Get());
    EXPECT_EQ(LastTip(), "请先创建或者加入一个小队！");
    Click(p->btnCreate.Get());
    EXPECT_EQ(LastTip(), "1小时2分5秒后才可以再次创建小队");
    Click(p->btnJoin.Get());
    EXPECT_EQ(LastTip(), "1小时2分5秒后才可以再次加入小队");
    EXPECT_FALSE(IsOpen(PANEL_ID::ZuDuiCreateTeamPanel));
    // One millisecond past the end, because at the end itself the wait still holds.
    Now(kNow + 3'725'001);
    Click(p->btnCreate.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::ZuDuiCreateTeamPanel));
    // Joining a squad: the group goes, the drawer comes collapsed.
    Receive(Squad());
    EXPECT_FALSE(p->groupCreate.Get()->activeSelf());
    EXPECT_TRUE(p->chatDrawer.Get()->activeSelf());
    EXPECT_FALSE(p->open);
    // A chat channel switch expands the drawer; its collapse button folds it again.
    EventCenter::instance->CallEvent(GameEventTypeDefine::FRIEND_CHAT, EventParam());
    EXPECT_TRUE(p->open);
    EXPECT_EQ(p->chatDrawer.Get()->localPosition().y, p->chatExpandedY);
    Click(p->btnChatPanel.Get());
    EXPECT_FALSE(p->open);
    EXPECT_EQ(p->chatDrawer.Get()->localPosition().y, p->chatCollapsedY);
}

TEST_F(ZuDuiMapTest, RedDots) {
    const json tasks = {{{"a", 1}, {"b", kNow + 1000}, {"c", {1}}, {"d", {5, 6, 7}}, {"e", {1, 1, 1}}, {"f", true}}};
    Receive(Squad());
    ZuDuiZhanPanel* p = Adventure(3, {{"a", tasks}});
    EXPECT_TRUE(p->xiaoduiPt.Get()->activeSelf()); // an applicant, the player leads
    EXPECT_FALSE(p->taskPt.Get()->activeSelf());   // every place filled, reward taken
    // The same task with its time run out and its reward not yet taken: now the dot must call the
    // player.
    json waiting = tasks;
    waiting[0]["f"] = false;
    waiting[0]["b"] = kNow - 1;
    Receive(SquadTest::Adventure(3, {{"a", waiting}}));
    EXPECT_TRUE(p->taskPt.Get()->activeSelf());
    // With "r2" as leader the applicants are no longer the player's business, so the dot goes
    // although they are still in the record.
    Receive(Squad({{"e", "r2"}}));
    EXPECT_FALSE(p->xiaoduiPt.Get()->activeSelf());
}

TEST_F(ZuDuiMapTest, BossPanelDrawsTheRowAndClosesWhenBeaten) {
    Receive(Squad());
    Adventure(3);
    auto* boss = Open<ZuDuiBOSSInfoPanel>(PANEL_ID::ZuDuiBOSSInfoPanel);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Text(boss, "Window/txtName"), "暗像");
    EXPECT_EQ(Text(boss, "Window/hp/txtHp"), "500/3000");
    EXPECT_FLOAT_EQ(boss->hpBar.Get()->fillAmount(), 500.0f / 3000.0f);
    // Moving on to map 4 means the boss of map 3 is beaten, so its panel closes itself and says
    // so.
    Receive(SquadTest::Adventure(4));
    EXPECT_FALSE(IsOpen(PANEL_ID::ZuDuiBOSSInfoPanel));
    EXPECT_EQ(LastTip(), "BOSS被击败");
}

TEST_F(ZuDuiMapTest, AMapWithoutARowDrawsEmpty) {
    // The maximum health comes from the boss row. Without one it is 0, and the bar must show empty
    // instead of dividing by it. The map name does not depend on the row: 70 is the sixth map of
    // the third difficulty.
    tables.staticZuDuiBossPool->datapool.clear();
    ZuDuiZhanPanel* p = Adventure(70);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Cell(p, 6)->heroAnchor.Get()->childCount(), 0u);
    auto* boss = Open<ZuDuiBOSSInfoPanel>(PANEL_ID::ZuDuiBOSSInfoPanel);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Text(boss, "Window/txtMapName"), "BOSS:   死亡沙漠");
    EXPECT_EQ(Text(boss, "Window/hp/txtHp"), "500/0");
    EXPECT_EQ(boss->hpBar.Get()->fillAmount(), 0.0f);
    EXPECT_TRUE(log.Contains("no row for map 70"));
}
