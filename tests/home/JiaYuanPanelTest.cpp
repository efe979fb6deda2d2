/*
 * Plays the player at the home screen: a test feeds a home message through Receive, opens the
 * panel, taps its buttons and reads back the panel's flags, the dialogs and tips collected by ui,
 * and the requests logged under 290. Home(...) stands for the player's own home and Other(...) for
 * a visited one, both taking the short message keys a test wants to set. Times are milliseconds
 * around the fixed kNow, so a boundary can be hit to the millisecond. The panel redraws on later
 * messages while open, which is why several tests send a second one without opening it again.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "core/EventCenter.h"
#include "core/localStorage.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanPanel.h"
#include "herocraft/HeroCraftHooks.h"
#include "hub/bag/BagHooks.h"
#include "hub/HubReads.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/BoxCollider.h"
#include "ui/panels/args/JiaYuanArgs.h"

namespace {
using json = nlohmann::json;
// A ripening time no clock reaches: a field holding it is neither ripe nor part of the harvest
// time.
constexpr int64_t kBred = INT64_MAX;
// The kind picks the building (1 house, 2 fields, 3 monument, 4 pet), param the place in it, and
// start is when the work began.
json Partner(int kind, int param, int hero, int64_t start) { return {{"a", kind}, {"b", param}, {"c", hero}, {"d", start}, {"e", 10001}}; }
json Figure(const std::string& id) { return {{"a", "路人"}, {"b", 10003}, {"c", 0}, {"d", 1}, {"e", id}}; }
} // namespace

class JiaYuanPanelTest : public HomeTest {
protected:
    // Opens the own home for type 0 and a visited one for any other type. The result is null when
    // the panel or its component could not be made, so check it before use.
    JiaYuanPanel* OpenHome(int type) {
        const PANEL_ID id = type == 0 ? PANEL_ID::JiaYuanPanel : PANEL_ID::JiaYuanPanel1;
        plat::GameObject* go = ui->Create(id);
        auto* p = go ? go->GetComponent<JiaYuanPanel>() : nullptr;
        if (p) p->Create(type);
        Frame();
        Frame();
        return p;
    }
};

TEST_F(JiaYuanPanelTest, PulsesFollowWhatIsReady) {
    struct Case {
        json edit;
        // The pulses expected on the field, house and pet buttons and the flag of the stock
        // figure, in that order.
        bool field, house, pet, monument;
    } cases[] = {
        {json::object(), false, false, false, false},
        {{{"h", {kNow - 1, 0}}}, true, false, false, false},
        {{{"h", {kBred, kNow + kHour}}}, false, false, false, false},
        {{{"v", {Partner(1, 0, 2, kNow - 12 * kHour - 1)}}}, false, true, false, false},
        {{{"v", {Partner(1, 0, 2, kNow - 12 * kHour + 60000)}}}, false, false, false, false},
        {{{"s", kNow - 1}}, false, false, true, false},
        {{{"l", Figure("")}}, false, false, false, true},
    };
    // Readiness is strict about time: a partner 12 hours and 1 ms into its work lights the house,
    // one a minute short of 12 hours does not.
    for (const Case& c : cases) {
        Receive(Home(c.edit));
        JiaYuanPanel* p = OpenHome(0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->blTsNongTian, c.field) << c.edit.dump();
        EXPECT_EQ(p->blTsZhuWu, c.house) << c.edit.dump();
        EXPECT_EQ(p->blTsChongWu, c.pet) << c.edit.dump();
        EXPECT_EQ(p->blFeiQiu, c.monument) << c.edit.dump();
        // The same panel id is opened again in the next case, so this one is destroyed and given
        // two frames to go; otherwise flags of the last case could be read.
        ui->Destroy(PANEL_ID::JiaYuanPanel);
        Frame();
        Frame();
    }
}

TEST_F(JiaYuanPanelTest, HarvestAllCapsTheOvertimeAndNeverCountsABredField) {
    // A crop grows 12 hours, so a field ripe for 20 hours was planted 32 hours ago and is shown as
    // 24:00:00. The field ripe for one hour (13 in total) loses to it, and the kBred field adds
    // nothing.
    Receive(Home({{"h", {kNow - kHour, kNow - 20 * kHour, kBred}}, {"f", {1, 1, 1}}}));
    JiaYuanPanel* p = OpenHome(0);
    Click(p->btnFarm.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "当前农田最长种植时间为\n24:00:00（最大种植时间24小时），是否一键收获所有农田。");
    ui->PressOK();
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["operate"], 18);
    // One millisecond before the earliest field ripens there is nothing to harvest, and the text
    // is empty.
    EXPECT_EQ(JiaYuanPanel::HarvestAllText(*JiaYuanModel::Own(), kNow - 20 * kHour - 1), "");
    // One field ripe for 30 minutes shows the time since planting.
    Receive(Home({{"h", {kNow - kHour / 2, 0}}}));
    EXPECT_EQ(JiaYuanPanel::HarvestAllText(own(), kNow), "当前农田最长种植时间为\n12:30:00（最大种植时间24小时），是否一键收获所有农田。");
}

TEST_F(JiaYuanPanelTest, CollectAllCapsAtADayAndCancelOpensTheHouse) {
    // Two partners are past 12 hours; the longest counts, and its 30 hours are cut to 24.
    Receive(Home({{"v", {Partner(1, 0, 2, kNow - 30 * kHour), Partner(1, 0, 3, kNow - 13 * kHour)}}}));
    JiaYuanPanel* p = OpenHome(0);
    Click(p->btnHouse.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "当前主屋伙伴最长收获时间为\n24:00:00（最大时间24小时），是否一键收获所有经验。");
    ui->PressOK();
    EXPECT_EQ(Sent(290).at(0)["operate"], 19);
    // No home message has followed the collection, so the model still holds both partners as ready
    // and the tap asks again.
    Click(p->btnHouse.Get());
    ui->confirms.back().cancel({});
    EXPECT_TRUE(ui->Asked(int(PANEL_ID::JiaYuanHousePanel)));
}

TEST_F(JiaYuanPanelTest, APetBackFromItsOutingIsCollectedNotOpened) {
    Receive(Home({{"s", kNow - 1}}));
    JiaYuanPanel* p = OpenHome(0);
    EXPECT_TRUE(p->blTsChongWu);
    Click(p->btnPet.Get());
    EXPECT_EQ(Sent(290).at(0)["operate"], 8);
    EXPECT_FALSE(ui->Asked(int(PANEL_ID::JiaYuanPetPanel)));
    // The pulse goes out with the request itself, before any answer arrives; otherwise a second
    // tap could claim the same outing.
    EXPECT_FALSE(p->blTsChongWu);
    Receive(Home({{"s", kNow + kHour}}));
    // With the return still an hour ahead, the same button opens the pet panel instead of
    // collecting.
    Click(p->btnPet.Get());
    EXPECT_TRUE(ui->Asked(int(PANEL_ID::JiaYuanPetPanel)));
}

TEST_F(JiaYuanPanelTest, TheStockFigureTakesTapsWhileItHasHitPoints) {
    // "k" holds the figure's hit points. At 3 it is drawn, named and tappable; the later message
    // with 0 clears the name and turns the collider off.
    Receive(Home({{"l", Figure("norole")}, {"k", 3}}));
    JiaYuanPanel* p = OpenHome(0);
    EXPECT_EQ(Text(p, "scrollView/softClip/txtFeiQiu"), "非洲酋长");
    EXPECT_NE(p->heroView.Get(), nullptr);
    EXPECT_TRUE(p->boxFeiQiu.Get()->enabled());
    Click(p->tsFeiQiu.Get());
    EXPECT_EQ(Sent(290).at(0)["operate"], 6);
    AdvanceTime(0.4);
    Receive(Home({{"l", Figure("norole")}, {"k", 0}}));
    EXPECT_EQ(Text(p, "scrollView/softClip/txtFeiQiu"), "");
    EXPECT_FALSE(p->boxFeiQiu.Get()->enabled());
    Click(p->tsFeiQiu.Get());
    // Still the one request from the first tap: a figure without hit points sends nothing even
    // when its handler is reached.
    EXPECT_EQ(Sent(290).size(), 1u);
}

TEST_F(JiaYuanPanelTest, ALikeShowsOnTheAnswerAndOnlyOnceADay) {
    Receive(Home());
    Receive(Other({{"y", 20}}));
    JiaYuanPanel* p = OpenHome(1);
    EXPECT_EQ(Text(p, "notchField/top/txtName"), "邻居的家园");
    EXPECT_TRUE(Active(p, "side/btnDianZan"));
    Click(p->btnDianZan.Get());
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["operate"], 16);
    EXPECT_EQ(Sent(290)[0]["cwName"], "邻居");
    // The count is not raised locally; 20 stays until the visited home is sent again with 21.
    EXPECT_EQ(Text(p, "notchField/top/txtDianZan"), "20");
    Receive(Other({{"y", 21}}));
    // The own home's "z" list names those already liked, and it is what swaps the like button for
    // the liked one.
    Receive(Home({{"z", {"r2"}}}));
    EXPECT_EQ(Text(p, "notchField/top/txtDianZan"), "21");
    EXPECT_FALSE(Active(p, "side/btnDianZan"));
    EXPECT_TRUE(Active(p, "side/btnYiDianZan"));
    Click(p->btnYiDianZan.Get());
    EXPECT_EQ(LastTip(), "一天只能给同一个玩家点赞一次");
    EXPECT_EQ(Sent(290).size(), 1u);
}

TEST_F(JiaYuanPanelTest, VisitorItemsAreToldOnceAndTheReadListIsSavedOnClose) {
    // Gifts are written as name#item. The first is ten minutes old and gets announced, the second
    // is two hours old and is only marked read, and the third, with item 99, is neither told nor
    // marked.
    const json diary = {{{"a", 4}, {"b", kNow - 600000}, {"c", "[u]坏[-]#3"}},
                        {{"a", 4}, {"b", kNow - 2 * kHour}, {"c", "乙#3"}},
                        {{"a", 4}, {"b", kNow - 1000}, {"c", "丙#99"}}};
    Receive(Home({{"x", diary}}));
    int redraws = 0;
    // Counts the 1116 events that carry no value. The lambda holds redraws by reference, so the
    // listener has to be removed before this test returns.
    const auto count = CallBackFunctionWithObject::Keyed(this, 7, [&](const EventParam& e) { redraws += e.has_value() ? 0 : 1; });
    EventCenter::instance->AddListener(1116, count);
    JiaYuanPanel* p = OpenHome(0);
    ASSERT_NE(p, nullptr);
    // The fresh gift is told with the name as plain text; the old one is read without a word.
    ASSERT_EQ(ui->paoMaDengList.size(), 1u);
    // A zero-width space after the bracket breaks the name's own [u] and [-] tags, so they show as
    // text and cannot end the red colour early. The last [-] closes that colour.
    EXPECT_EQ(ui->paoMaDengList[0], "[ff0000][\u200Bu]坏[\u200B-][-]送来了礼盒");
    EXPECT_EQ(own().readLogList.size(), 2u);
    // The same diary again: its entries are already on the read list, so no second notice appears.
    Receive(Home({{"x", diary}}));
    EXPECT_EQ(ui->paoMaDengList.size(), 1u);
    ui->Destroy(PANEL_ID::JiaYuanPanel);
    Frame();
    Frame();
    EventCenter::instance->RemoveListener(1116, count);
    // The saved list keeps the order in which the entries were read, as a plain JSON array of
    // their times.
    EXPECT_EQ(localStorage::getItem(JiaYuanModel::ReadLogKey()),
              "[" + std::to_string(kNow - 600000) + "," + std::to_string(kNow - 2 * kHour) + "]");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(HubReads::Get().jiaYuan->readLogList.size(), 2u);
}

TEST_F(JiaYuanPanelTest, AnExpansionAddsOneMapPieceAndReplacesItOnTheNext) {
    Receive(Home());
    JiaYuanPanel* p = OpenHome(0);
    plat::GameObject* maps = p->mapContainer.Get();
    EXPECT_EQ(maps->childCount(), 0u);
    Receive(Home({{"E", 1}}));
    // A message that changes something else but repeats the expansion level must not add a second
    // piece.
    Receive(Home({{"E", 1}, {"y", 8}}));
    EXPECT_EQ(maps->childCount(), 1u);
    EXPECT_EQ(p->softClip.Get()->baseClipRegion().z, 2260);
    Receive(Home({{"E", 2}}));
    Frame();
    EXPECT_EQ(maps->childCount(), 1u);
    // The clip region grows with the expansion, from 2260 to 3040, so the wider map can be
    // scrolled into view.
    EXPECT_EQ(p->softClip.Get()->baseClipRegion().z, 3040);
    Click(p->btnKuoJian.Get());
    EXPECT_EQ(LastTip(), "二次扩建暂未开放");
}

TEST_F(JiaYuanPanelTest, ResidentsArePickedPerBuildingAndOnlyRedrawnWhenTheyChange) {
    // Three residents work the fields, which have two places outdoors, so two different ones must
    // be picked.
    Receive(Home({{"v", {Partner(2, 0, 2, 0), Partner(2, 1, 3, 0), Partner(2, 2, 4, 0), Partner(3, 0, 5, 0), Partner(1, 0, 6, 0)}}}));
    JiaYuanPanel* p = OpenHome(0);
    ASSERT_TRUE(p->heroPicks[0] && p->heroPicks[1]);
    // heroPicks runs in pairs: 0 and 1 for the fields, 2 and 3 for the monument, 4 and 5 for the
    // pet.
    EXPECT_NE(p->heroPicks[0]->hbIndex, p->heroPicks[1]->hbIndex);
    EXPECT_EQ(p->heroPicks[2]->hbIndex, 5);
    EXPECT_FALSE(p->heroPicks[3] || p->heroPicks[4] || p->heroPicks[5]);
    // An empty partner planted as a marker: a new pick would clear slot 5, so its survival proves
    // that nothing was redrawn.
    p->heroPicks[5] = HuoBanVo{};
    Receive(Home({{"v", {Partner(2, 0, 2, 0), Partner(2, 1, 3, 0), Partner(2, 2, 4, 0), Partner(3, 0, 5, 0), Partner(1, 0, 7, 0)}}}));
    EXPECT_TRUE(p->heroPicks[5]); // a house worker is not drawn outdoors
    // An outdoor change does pick again, and it empties the slots of buildings that lost their
    // residents.
    Receive(Home({{"v", {Partner(4, 0, 8, 0)}}}));
    EXPECT_EQ(p->heroPicks[4]->hbIndex, 8);
    EXPECT_FALSE(p->heroPicks[0]);
}

TEST_F(JiaYuanPanelTest, TheHubAndTheBagReadTheOwnStreet) {
    ASSERT_TRUE(BagHooks::hooks.jieIndex);
    Receive(Home({{"a", 0}}));
    EXPECT_EQ(hub.jieIndex, 0);
    EXPECT_EQ(BagHooks::hooks.jieIndex(), 0);
    // A visited home's street must not overwrite the own one that the hub and the bag read.
    Receive(Other({{"a", 4}}));
    EXPECT_EQ(hub.jieIndex, 0);
    Receive(Home({{"a", 2}, {"v", {Partner(2, 0, 9, 0)}}}));
    EXPECT_EQ(BagHooks::hooks.jieIndex(), 2);
    EXPECT_TRUE(HeroCraftHooks::hooks.inJiaYuan(9));
    EXPECT_FALSE(HeroCraftHooks::hooks.inJiaYuan(3));
    // Create is not called here; the panel takes its type from the arguments passed at creation.
    plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel, JiaYuanArgs{0}); // the main screen's home button
    ASSERT_TRUE(go);
    EXPECT_EQ(go->GetComponent<JiaYuanPanel>()->type, 0);
}
