/*
 * Drives the squad editor through the two modes it has over the war. On the sign-up day squads are
 * edited freely and go out as one save request (294) after a confirmation; on later days heroes
 * are locked in place and every swap of whole squads is sent at once as request 293. Each test
 * loads the war and the squads first, then opens the editor, acts on slots and cards, and checks
 * both the squads the panel holds and the requests the session recorded.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CampWarFixture.h"
#include "core/DataPool.h"
#include "hero/model/HeroVo.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenBar.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCell.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCellIcon.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "ui/lists/EndlessScrollView.h"

using nlohmann::json;

namespace {

constexpr const char* kW = "UIRoot/Center/ZhenYingZhanBuZhenPanel/Window/";

class CampWarLineUpTest : public CampWarTest {
protected:
    // Hero 1 is the main hero. Heroes 2 to 6 get templates 10002 to 10006, so hero 9, which Load
    // places in squad 2, is not owned.
    CampWarLineUpTest() {
        Own(1, 80000001, true);
        for (int i = 2; i <= 6; ++i) Own(i, 10000 + i);
    }
    // Squad 1 holds the main hero and hero 2, squad 2 hero 3 and the no-longer-owned hero 9,
    // squad 3 is empty.
    void Load(int day) {
        // The a1 flag says the player has signed up: false on day 1, true on later days.
        Receive(War(day, {{"a1", day != 1}}));
        // Keys a, b and c carry hero indexes, g, h and i the template ids of the same slots, and
        // d, e and f the powers of squads 1 to 3. Zero marks an empty slot.
        Receive(json{{"pd", ZhenYingModel::kPdBuZhen}, {"a", {1, 2, 0, 0, 0, 0}}, {"b", {3, 9, 0, 0, 0, 0}}, {"c", {0, 0, 0, 0, 0, 0}},
                     {"g", {80000001, 10002, 0, 0, 0, 0}}, {"h", {10003, 10009, 0, 0, 0, 0}}, {"i", {0, 0, 0, 0, 0, 0}},
                     {"d", 111}, {"e", 222}, {"f", 333}});
    }
    ZhenYingZhanBuZhenPanel* OpenEditor() {
        // Requests from loading are dropped here, so what a test reads later was sent from the
        // opening on.
        session().ClearRequests();
        auto* p = Open<ZhenYingZhanBuZhenPanel>(PANEL_ID::ZhenYingZhanBuZhenPanel);
        return p;
    }
    // Squads count from 1, slots from 0.
    static PvpBuZhenCellIcon* Slot(ZhenYingZhanBuZhenPanel* p, int squad, int k) { return p->Icons(squad)[size_t(k)].Get(); }
    // Reads the panel's own working squads and not the model's, so unsaved edits show. An empty
    // slot gives -1.
    static int32_t Index(int squad, int k) {
        const auto h = ZhenYingZhanBuZhenPanel::Squad(squad)->Get(k);
        return h ? h->index : -1;
    }
    // The release gets a null object, so the position copied from the target slot is what tells
    // the panel where the hero was dropped.
    void DropOnto(PvpBuZhenCellIcon* from, PvpBuZhenCellIcon* onto) {
        from->OnDragDropStart();
        from->gameObject()->SetLocalPosition(onto->gameObject()->localPosition());
        from->OnDragDropRelease(nullptr);
        Frame();
    }
    // Searches the cells the list holds at the moment. Bars, cells and heroes may be null and are
    // skipped; a hero without a card gives null.
    ZhenYingZhanBuZhenCell* Card(ZhenYingZhanBuZhenPanel* p, int32_t index) {
        for (const auto& b : p->scroller->bars)
            if (auto* bar = static_cast<ZhenYingZhanBuZhenBar*>(b.Get()))
                for (const auto& c : bar->cells)
                    if (c && c->nowHero && c->nowHero->index == index) return c.Get();
        return nullptr;
    }
};

TEST_F(CampWarLineUpTest, TheSignUpDaySavesThreeSquadsOfSixAndWaitsForTheWarData) {
    Load(1);
    ZhenYingZhanBuZhenPanel* p = OpenEditor();
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(std::string(kW) + "Title/txtTitle"), "参战阵容");
    EXPECT_FALSE(Active(std::string(kW) + "stage/squad1/power")); // powers hide on the sign-up day
    // pick hero 4 from the list and place it in squad 3, slot 0
    ZhenYingZhanBuZhenCell* card = Card(p, 4);
    ASSERT_TRUE(card);
    Click(card->gameObject());
    Slot(p, 3, 0)->OnItemClick();
    Frame();
    EXPECT_EQ(Index(3, 0), 4);
    // swap squads 1 and 2 on day 1: nothing is sent until the save
    Click(Find(std::string(kW) + "stage/squad1/btnDown1"));
    EXPECT_TRUE(Sent(293).empty());
    Click(Find(std::string(kW) + "btnSave"));
    ASSERT_FALSE(ui->confirms.empty());
    EXPECT_EQ(ui->confirms.back().text, ZhenYingZhanBuZhenPanel::kSaveQuestion);
    // The save goes out only once the question is confirmed, so the test calls the dialog's ok
    // handler with the parameter stored beside it.
    ui->confirms.back().ok(ui->confirms.back().paramOK);
    Frame();
    const auto saves = Sent(294);
    ASSERT_EQ(saves.size(), 1u);
    // After the swap squad 1 holds the former squad 2, heroes 3 and 9. Hero 9 is not owned and
    // becomes 0, while hero 1's squad moved down to second place.
    EXPECT_EQ(saves[0]["duiwu1"], json({3, 0, 0, 0, 0, 0})); // the unowned hero goes out as empty
    EXPECT_EQ(saves[0]["duiwu2"], json({1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(saves[0]["duiwu3"], json({4, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Sent(293).empty());
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhenYingZhanBuZhenPanel));
    // The request alone does not count as success. The tip waits for war data with a1 true, and a
    // second such message must not repeat it.
    EXPECT_NE(LastTip(), "报名成功");
    Receive(War(1, {{"a1", true}}));
    EXPECT_EQ(LastTip(), "报名成功");
    Receive(War(1, {{"a1", true}}));
    EXPECT_EQ(std::count(ui->tips.begin(), ui->tips.end(), "报名成功"), 1);
}

TEST_F(CampWarLineUpTest, OnTheSignUpDayHeroesMoveFreelyButNoTemplateTwice) {
    Load(1);
    ZhenYingZhanBuZhenPanel* p = OpenEditor();
    ASSERT_TRUE(p);
    DropOnto(Slot(p, 1, 0), Slot(p, 2, 5)); // the main hero into squad 2
    EXPECT_EQ(Index(2, 5), 1);
    EXPECT_EQ(Index(1, 0), -1);
    // the emptied slot keeps neither the card nor the name under it
    EXPECT_EQ(Text(std::string(kW) + "stage/squad1/s0/Name"), "");
    EXPECT_FALSE(Active(std::string(kW) + "stage/squad1/s0/icon/C"));
    EXPECT_NE(Text(std::string(kW) + "stage/squad2/s5/Name"), "");
    // Hero 2, already in squad 1, has template 10002 too, so the clash is between templates, not
    // hero indexes.
    Own(7, 10002); // a second copy of a placed template
    // The list has to be rebuilt before hero 7 has a card to click.
    p->ShowView();
    Frame();
    ZhenYingZhanBuZhenCell* twin = Card(p, 7);
    ASSERT_TRUE(twin);
    Click(twin->gameObject());
    EXPECT_EQ(LastTip(), "已有相同的英雄了");
    EXPECT_EQ(p->currentHeroVo, nullptr);
    Slot(p, 2, 5)->OnItemClick(); // a tap on the main hero's slot leaves it there
    Frame();
    EXPECT_EQ(LastTip(), "主角不能下阵");
    EXPECT_EQ(Index(2, 5), 1);
}

TEST_F(CampWarLineUpTest, LaterDaysOnlyReorderAndSendEachSwap) {
    Load(2);
    ZhenYingZhanBuZhenPanel* p = OpenEditor();
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(std::string(kW) + "Title/txtTitle"), "阵型调整");
    EXPECT_FALSE(Active(std::string(kW) + "btnSave"));
    EXPECT_TRUE(Active(std::string(kW) + "stage/squad1/power"));
    EXPECT_EQ(Text(std::string(kW) + "stage/squad3/power"), "333");
    const plat::Vec3 home = Slot(p, 1, 1)->gameObject()->localPosition();
    // Drag, tap and card click are all tried on the locked editor; the slot must end where it
    // began, with hero 2 in it and no hero picked.
    Slot(p, 1, 1)->OnDragDropStart();
    Slot(p, 1, 1)->OnDragDropMove({200, 0});
    Slot(p, 1, 1)->OnDragDropRelease(nullptr);
    Slot(p, 1, 1)->OnItemClick();
    Click(Card(p, 4)->gameObject());
    Frame();
    EXPECT_EQ(Slot(p, 1, 1)->gameObject()->localPosition().x, home.x);
    EXPECT_EQ(Index(1, 1), 2);
    EXPECT_EQ(p->currentHeroVo, nullptr);
    Click(Find(std::string(kW) + "stage/squad2/btnUp2"));
    Click(Find(std::string(kW) + "stage/squad2/btnDown2"));
    const auto orders = Sent(293);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0]["operate"], 6);
    // Each order is relative to the squads as they stand before that swap. The first puts squad 2
    // ahead of squad 1; the second exchanges places 2 and 3 of that result, hence 1#3#2 and not
    // 2#3#1.
    EXPECT_EQ(orders[0]["roleId"], "2#1#3");
    EXPECT_EQ(orders[1]["roleId"], "1#3#2");
    EXPECT_EQ(Index(1, 0), 3); // squad 2 went first, then changed places with the empty third
    EXPECT_EQ(Index(3, 0), 1);
    Receive(json{{"pd", ZhenYingModel::kPdBuZhen}, {"a", {1, 0, 0, 0, 0, 0}}, {"b", json::array()}, {"c", json::array()}, {"g", json::array()},
                 {"h", json::array()}, {"i", json::array()}, {"d", 0}, {"e", 0}, {"f", 0}});
    // Squads from the server become the new starting order, so the order string is back at 1#2#3
    // and the local swaps are gone.
    EXPECT_EQ(p->teamStr, "1#2#3");
    EXPECT_EQ(Index(1, 0), 1);
}

} // namespace
