/*
 * Tests the street panel, where players look up districts, visit homes and move house. Opening it
 * sends a search under 289, a district message fills the plots, and a click on a plot closes the
 * panel, asks to visit or asks to move, depending on who lives there. Visits go out under 290 and
 * stay pending in JiaYuanVisit until the visited home or a refusal arrives. The player's own home
 * message decides which district is asked for first, so where a home is needed it is received
 * before the panel opens.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "home/farm/JiaYuanNongTianSmallCell.h"
#include "home/model/JieQuModel.h"
#include "home/panels/JiaYuanPanel.h"
#include "home/panels/JiaYuanStreetCell.h"
#include "home/panels/JiaYuanStreetPanel.h"
#include "home/panels/JiaYuanVisit.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/UIInput.h"

namespace {
using json = nlohmann::json;
// The fields that matter here are the owner's name, the plot position counted from 0, and c, the
// level shown as Lv.5.
json Plot(const std::string& name, int pos) {
    return {{"a", name}, {"b", pos}, {"c", 5}, {"d", json::array()}, {"e", {1}}, {"f", {""}}, {"g", 1}, {"h", 1}, {"i", {0}},
            {"j", json::array()}, {"k", json::array()}, {"l", json::array()}};
}
// The player lives on plot 0 and a neighbour on plot 5, which leaves plots 1 to 4 empty for the
// tests that need a free one.
json District(int street, const std::string& name) {
    return {{"pd", JieQuModel::kPd}, {"a", street}, {"b", 4}, {"c", name}, {"roles", {Plot("我", 0), Plot("邻居", 5)}}};
}
} // namespace

class JiaYuanStreetTest : public HomeTest {
protected:
    JiaYuanStreetPanel* OpenStreet() { return Open<JiaYuanStreetPanel>(PANEL_ID::JiaYuanStreetPanel); }
    JiaYuanStreetCell* Cell(JiaYuanStreetPanel* p, size_t pos) { return p->streetCell.at(pos).Get(); }
    void Type(JiaYuanStreetPanel* p, const std::string& text) { p->inputBlock.Get()->SetValue(text); }
};

TEST_F(JiaYuanStreetTest, StreetNames) {
    const char* names[] = {"垃圾街", "图鉴馆街", "竞技场街", "蜡像馆街", "合成馆街", "垃圾街"};
    // Streets 1 to 4 have names of their own; 0, 5 and -1 all give the same fallback name.
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(JiaYuanStreetPanel::GetStreetName(i), names[i]) << i;
    EXPECT_EQ(JiaYuanStreetPanel::GetStreetName(-1), "垃圾街");
}

TEST_F(JiaYuanStreetTest, WithoutAHomeItLooksForAFreePlotOnAStreetOfFour) {
    // The street is drawn at random, so several seeds check the range 1 to 4. The title shows
    // street 1 whichever is drawn.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        plat::Random::Shared().Seed(seed);
        JiaYuanStreetPanel* p = OpenStreet();
        ASSERT_NE(p, nullptr);
        // Requests of earlier passes are still in the list, so the latest one is read.
        const json sent = Sent(289).back();
        EXPECT_EQ(sent["operate"], 1);
        EXPECT_GE(sent["jieIndex"].get<int>(), 1);
        EXPECT_LT(sent["jieIndex"].get<int>(), 5);
        EXPECT_EQ(Text(p, "Window/btnStreetName/txtStreetName"), "图鉴馆街");
        ui->Destroy(PANEL_ID::JiaYuanStreetPanel);
        Frame();
        Frame();
    }
}

TEST_F(JiaYuanStreetTest, ADistrictShowsItsPlotsAndGoSearchesOnlyForAnotherOne) {
    Receive(Home({{"a", 2}, {"b", 4}, {"w", "晨光"}}));
    JiaYuanStreetPanel* p = OpenStreet();
    const json first = Sent(289).at(0);
    EXPECT_EQ(first["operate"], 5);
    EXPECT_EQ(first["jieIndex"], 2);
    EXPECT_EQ(first["quIndex"], 4);
    EXPECT_EQ(first["quName"], "晨光");
    Receive(District(2, "晨光"));
    Frame();
    EXPECT_EQ(Text(p, "Window/notchField/top/txtBlock"), "竞技场街晨光区");
    // Positions count from 0 in the message and from 1 on screen.
    EXPECT_EQ(Text(Cell(p, 0), "txtPos"), "1");
    EXPECT_EQ(Text(Cell(p, 5), "txtPos"), "6");
    EXPECT_TRUE(Active(Cell(p, 5), "groupHouse"));
    EXPECT_EQ(Text(Cell(p, 5), "groupHouse/txtName"), "邻居");
    EXPECT_EQ(Text(Cell(p, 5), "groupHouse/txtLevel"), "Lv.5");
    for (size_t pos = 1; pos <= 4; ++pos) EXPECT_TRUE(Active(Cell(p, pos), "groupKong")) << pos;
    // Each small field of a home is drawn from that home's record.
    ASSERT_FALSE(Cell(p, 5)->nongTianCells.empty());
    for (const auto& field : Cell(p, 5)->nongTianCells) {
        const auto* small = field.Get()->GetComponent<JiaYuanNongTianSmallCell>();
        ASSERT_TRUE(small->jieQuRoleVo);
        EXPECT_EQ(small->jieQuRoleVo->roleName, "邻居");
    }

    // Neither street nor name differs from the district on show, so the request count stays at
    // one.
    Click(p->btnGo.Get());
    EXPECT_EQ(Sent(289).size(), 1u);
    Type(p, "");
    Click(p->btnGo.Get());
    EXPECT_EQ(LastTip(), "区名不能为空");
    Type(p, "晨光");
    // Choosing a street changes the title but sends nothing until Go is clicked. That search goes
    // by name, with quIndex 0 in place of the known index.
    p->ChangeSelect(EventParam(3));
    EXPECT_EQ(Text(p, "Window/btnStreetName/txtStreetName"), "蜡像馆街");
    Click(p->btnGo.Get());
    ASSERT_EQ(Sent(289).size(), 2u);
    EXPECT_EQ(Sent(289)[1]["jieIndex"], 3);
    EXPECT_EQ(Sent(289)[1]["quName"], "晨光");
    EXPECT_EQ(Sent(289)[1]["quIndex"], 0);
}

TEST_F(JiaYuanStreetTest, TheOwnHouseClosesTheStreetAndAVisitWaitsForTheVisitedHome) {
    Receive(Home());
    JiaYuanStreetPanel* p = OpenStreet();
    Receive(District(1, "晨光"));
    Frame();
    Click(Cell(p, 5)->gameObject());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "确定要拜访邻居的家园吗");
    ui->PressOK();
    EXPECT_EQ(Sent(290).at(0)["operate"], 12);
    EXPECT_EQ(Sent(290)[0]["cwName"], "邻居");
    // Neither the player's own home nor the 1116 message ends the wait; the panel opens when the
    // other home arrives.
    Receive(Home({{"y", 3}}));
    game().dataPool->AddServerData("{\"pd\":1116}");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPanel1));
    EXPECT_TRUE(JiaYuanVisit::Waiting());
    Receive(Other());
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::JiaYuanPanel1));
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::JiaYuanPanel1)->GetComponent<JiaYuanPanel>()->type, 1);
    EXPECT_FALSE(JiaYuanVisit::Waiting());

    // Home gone: the refusal ends the wait and a later home opens nothing.
    ui->Destroy(PANEL_ID::JiaYuanPanel1);
    Frame();
    Frame();
    Click(Cell(p, 5)->gameObject());
    ui->PressOK();
    // This result refuses the visit. If the wait outlived it, the next home message of another
    // player would open a panel nobody asked for.
    Receive(Result(26, 4));
    EXPECT_FALSE(JiaYuanVisit::Waiting());
    Receive(Other());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPanel1));

    // Plot 0 is the player's own, so the click closes the street without a question.
    Click(Cell(p, 0)->gameObject());
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanStreetPanel));
}

TEST_F(JiaYuanStreetTest, AMoveSearchesTheNewDistrictOnce) {
    Receive(Home({{"a", 1}, {"b", 2}, {"c", 0}}));
    JiaYuanStreetPanel* p = OpenStreet();
    Receive(District(3, "远山"));
    Frame();
    // Plot 2 is empty, so a click offers a move. The question says number 3, while the request
    // below carries position 2.
    Click(Cell(p, 2)->gameObject());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "您想要搬家到蜡像馆街远山3号吗？\n搬家需要消耗3000钻石");
    ui->PressOK();
    const json move = Sent(289).back();
    EXPECT_EQ(move["operate"], 4);
    EXPECT_EQ(move["jieIndex"], 3);
    EXPECT_EQ(move["quIndex"], 4);
    EXPECT_EQ(move["pos"], 2);
    EXPECT_EQ(move["buyType"], 2);
    session().ClearRequests();
    // The address is unchanged, so this message is not yet the answer to the move and starts no
    // search.
    Receive(Home({{"a", 1}, {"b", 2}, {"c", 0}, {"y", 1}}));
    EXPECT_TRUE(Sent(289).empty());
    // Here the address changes and the new district is searched. The same address again in the
    // next message must not repeat it, hence one request in all.
    Receive(Home({{"a", 3}, {"b", 4}, {"c", 2}, {"w", "远山"}}));
    Receive(Home({{"a", 3}, {"b", 4}, {"c", 2}, {"w", "远山"}, {"y", 2}}));
    ASSERT_EQ(Sent(289).size(), 1u);
    EXPECT_EQ(Sent(289)[0]["operate"], 5);
    EXPECT_EQ(Sent(289)[0]["jieIndex"], 3);
    EXPECT_EQ(Sent(289)[0]["quName"], "远山");
}
