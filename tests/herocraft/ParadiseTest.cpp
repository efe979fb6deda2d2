/*
 * Tests the paradise panel, where female partners live and add to a bonus. The server's message
 * carries the whole list of partners; the model takes it over and the panel lays it out in rows of
 * three cells. A choice made in the picker arrives as an event and sends 328, but success is
 * announced only when a later list shows the partner in or gone. The fixture builds such lists and
 * reads the rows back from the scroller.
 */
#include <gtest/gtest.h>

#include "CraftPlacesFixture.h"
#include "core/EventCenter.h"
#include "core/UIDataModel.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/paradise/LeYuanBar.h"
#include "herocraft/paradise/LeYuanCell.h"
#include "herocraft/paradise/LeYuanModel.h"
#include "herocraft/paradise/LeYuanPacket.h"
#include "herocraft/paradise/LeYuanPanel.h"
#include "hub/HubReads.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

constexpr const char* kPanel = "UIRoot/Center/LeYuanPanel/Window/";

class ParadiseTest : public CraftPlacesTest {
protected:
    ParadiseTest() {
        StubPanel(1058);
        StubPanel(420);
        StubPanel(351);
    }
    // Adds n rows that count and three that fail one condition each, so the panel's count must
    // come out as n. The ids start at 80600001.
    void AddFemales(int n) {
        for (int i = 0; i < n; ++i) AddHeroRow(80600001 + i, 6, 1);
        AddHeroRow(80700001, 5, 1);  // colour 5: never counted
        AddHeroRow(80700002, 6, 0);  // male
        AddHeroRow(80700003, 6, 1, 0); // not collectable
    }
    nlohmann::json Partner(int32_t index, int32_t templateId, int32_t pinjie) {
        nlohmann::json h = {{"templateId", templateId}, {"index", index}, {"pinjie", pinjie}};
        return h;
    }
    // Hero index i gets template 80600000 + i, the i-th row made by AddFemales. The list replaces
    // the former one, so a partner left out of it has gone.
    void ReceivePartners(const std::vector<std::pair<int32_t, int32_t>>& heroes) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& [index, pinjie] : heroes) a.push_back(Full(index, 80600000 + index, pinjie));
        Receive(nlohmann::json{{"pd", LeYuanModel::kPd}, {"a", a}});
    }
    // The hero record with every key the hero message needs.
    static nlohmann::json Full(int32_t index, int32_t templateId, int32_t pinjie);
    std::vector<LeYuanBar*> Rows() {
        auto* list = driver.Find(std::string(kPanel) + "scroller")->GetComponent<EndlessScrollView>();
        std::vector<LeYuanBar*> out;
        // The cast gives null at the first index without a bar, which ends the loop.
        for (int i = 0; auto* bar = dynamic_cast<LeYuanBar*>(list->GetBar(i)); ++i) out.push_back(bar);
        return out;
    }
    // Flattens the rows into cell types: 0 for a partner or a free place, 1 for the place still to
    // come, 2 for a hidden cell that fills up the row.
    std::vector<int> Types() {
        std::vector<int> out;
        for (LeYuanBar* b : Rows())
            for (LeYuanCell* c : {b->cell0.Get(), b->cell1.Get(), b->cell2.Get()}) out.push_back(c->type);
        return out;
    }
    LeYuanModel& model() { return *game().dataPool->leYuanModel; }
};

nlohmann::json ParadiseTest::Full(int32_t index, int32_t templateId, int32_t pinjie) {
    // A partner lacking a key the reader needs would be skipped as a bad one, so the full set is
    // given and the numbers themselves are arbitrary.
    nlohmann::json h = {{"templateId", templateId}, {"index", index}, {"level", 80}, {"exp", 0}, {"nextExp", 100},
                        {"star", 6}, {"pinjie", pinjie}, {"jibanLevel", 0}, {"isMainRole", false}, {"suo", false},
                        {"savePageIndex", 0}, {"equips", nlohmann::json::array()}, {"skills", nlohmann::json::array()},
                        {"zhuDongSkills", nlohmann::json::array()}, {"beiDongSkills", nlohmann::json::array()}, {"zhanli", 1000}};
    for (const char* k : {"liliang", "mingjie", "zhili", "tizi", "renxing", "addliliang", "addmingjie", "addzhili", "addtizi",
                          "addrenxing", "hp", "attack", "skillAttack", "skillDefence", "defence", "kangxing", "cri",
                          "criDamage", "crikang", "speed", "pofang", "chuantou", "yankang", "bingkang", "diankang",
                          "guangkang", "ankang", "shifalv"})
        h[k] = 10;
    return h;
}

TEST_F(ParadiseTest, TheGridHoldsPartnersFreePlacesAndOneMoreToCome) {
    AddFemales(5);
    ReceivePartners({{1, 2}, {2, 3}});
    ASSERT_EQ(model().heros.size(), 2u);
    auto* p = Open<LeYuanPanel>(PANEL_ID::LeYuanPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->femaleCount, 5);
    // Two partners and three free places are five cells of type 0; the closing type 1 cell makes
    // six, exactly two rows.
    EXPECT_EQ(Types(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(Rows()[0]->cell0->heroVo != nullptr);
    EXPECT_TRUE(Rows()[0]->cell2->objAdd->activeSelf());
    EXPECT_TRUE(Rows()[1]->cell2->objQiDai->activeSelf());
    // Bonus rows of rank 2 and 3: 0.3 + 0.4, summed in float.
    EXPECT_FLOAT_EQ(p->add, 0.3f + 0.4f);
    EXPECT_EQ(Text(std::string(kPanel) + "top/txtAdd"), "+0.7");
    EXPECT_EQ(Text(std::string(kPanel) + "top/txtName"), "沙盒勇者");
    Click(std::string(kPanel) + "btnAdd");
    EXPECT_TRUE(ui->Asked(1058));
    // 416 is the picker's context for paradise, which decides whom it lists; it must be set by the
    // time the picker opens.
    EXPECT_EQ(game().dataPool->uiData->nowSelectNormalHeroPanel, 416);
}

TEST_F(ParadiseTest, EveryPossiblePartnerInsideLeavesNoPlaceToAdd) {
    AddFemales(3);
    ReceivePartners({{1, 0}, {2, 0}, {3, 0}});
    ASSERT_NE(Open<LeYuanPanel>(PANEL_ID::LeYuanPanel), nullptr);
    // The three partners fill the first row. The type 1 cell starts a second one, and two hidden
    // cells complete it.
    EXPECT_EQ(Types(), (std::vector<int>{0, 0, 0, 1, 2, 2}));
    EXPECT_FALSE(Rows()[1]->cell1->gameObject()->activeSelf());
    Click(std::string(kPanel) + "btnAdd");
    EXPECT_EQ(LastTip(), "全部女性伙伴都已进入乐园");
    EXPECT_FALSE(ui->Asked(1058));
    // The picker leaves out templates living here; the red dots read them too.
    EXPECT_TRUE(HeroCraftHooks::hooks.inLeYuan(80600002));
    EXPECT_FALSE(HeroCraftHooks::hooks.inLeYuan(80600009));
    EXPECT_EQ(*HubReads::Get().leYuanTemplates, (std::vector<int32_t>{80600001, 80600002, 80600003}));
}

TEST_F(ParadiseTest, ChoosingAPartnerSendsHerInAndTheAnswerConfirmsIt) {
    AddFemales(4);
    ReceivePartners({{1, 0}});
    ASSERT_NE(Open<LeYuanPanel>(PANEL_ID::LeYuanPanel), nullptr);
    // A different hero, index 40, but of a template already inside: the check goes by template,
    // not by hero.
    auto same = std::make_shared<HeroVo>();
    same->index = 40;
    same->templateId = 80600001;
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, same);
    EXPECT_EQ(LastTip(), "该伙伴已存在，请先使她离开");
    EXPECT_TRUE(Sent(328).empty());
    // Opened by hand, so that the accepted choice has a picker to close.
    ui->Create(PANEL_ID::NormalSelectHeroPanel);
    auto other = std::make_shared<HeroVo>();
    other->index = 41;
    other->templateId = 80600002;
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, other);
    ASSERT_EQ(Sent(328).size(), 1u);
    EXPECT_EQ(Sent(328)[0]["heroIndex"], 41);
    EXPECT_EQ(Sent(328)[0]["operate"], 1);
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::NormalSelectHeroPanel));
    EXPECT_NE(LastTip(), "进入成功");
    // A refusal changes nothing; the answer that lists her confirms it.
    ReceivePartners({{1, 0}});
    EXPECT_NE(LastTip(), "进入成功");
    // Built with Full because hero 41 has template 80600002, a pair ReceivePartners cannot make.
    // The list without her did not end the wait, so this one still confirms the earlier request.
    Receive(nlohmann::json{{"pd", LeYuanModel::kPd}, {"a", {Full(1, 80600001, 0), Full(41, 80600002, 5)}}});
    EXPECT_EQ(LastTip(), "进入成功");
    EXPECT_FLOAT_EQ(driver.Find(std::string(kPanel) + "top/txtAdd") ? 0.f : 1.f, 0.f);
    // Taking her out: the list without her says she left.
    testsupport::ClickListener(Rows()[0]->cell1->gameObject());
    // Hero 41 is second in the list and so sits in cell1; tapping a partner sends the same message
    // with operate 2.
    ASSERT_EQ(Sent(328).size(), 2u);
    EXPECT_EQ(Sent(328)[1]["operate"], 2);
    EXPECT_EQ(Sent(328)[1]["heroIndex"], 41);
    ReceivePartners({{1, 0}});
    EXPECT_EQ(LastTip(), "离开成功");
}

TEST_F(ParadiseTest, TheListJumpsToThePartnerJustSentIn) {
    // More rows than partners, so there is still a free place for the 32nd.
    AddFemales(40);
    ReceivePartners({{1, 0}});
    auto* p = Open<LeYuanPanel>(PANEL_ID::LeYuanPanel);
    ASSERT_NE(p, nullptr);
    auto* list = driver.Find(std::string(kPanel) + "scroller")->GetComponent<EndlessScrollView>();
    EXPECT_EQ(list->TopIndex(), 0);
    std::vector<std::pair<int32_t, int32_t>> inside;
    for (int32_t i = 1; i <= 31; ++i) inside.push_back({i, 0});
    ReceivePartners(inside);
    auto last = std::make_shared<HeroVo>();
    // Her place counted from 0 is 31, and 31 / 3 = 10 is the row looked for below, well beyond the
    // first screen.
    last->index = 32;
    last->templateId = 80600032;
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, last);
    inside.push_back({32, 0});
    ReceivePartners(inside);
    Frame();
    EXPECT_EQ(LastTip(), "进入成功");
    // Her row (31 / 3) is built and shows her.
    LeYuanBar* row = dynamic_cast<LeYuanBar*>(list->GetBar(10));
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->CellOf(32), nullptr);
    // Being built is not enough: the visible range must reach down to her row.
    EXPECT_GE(list->BottomIndex(), 10);
}

TEST_F(ParadiseTest, ABadPartnerIsSkippedAndTheRestApply) {
    Receive(nlohmann::json{{"pd", LeYuanModel::kPd}, {"a", {Full(1, 80600001, 0), {{"templateId", "x"}}, Full(2, 80600002, 1)}}});
    ASSERT_EQ(model().heros.size(), 2u);
    // The bad element sits between two good ones and leaves no gap, so hero 2 moves up to place 1.
    EXPECT_EQ(model().heros[1]->index, 2);
    const std::string body = LeYuanPacket(LeYuanPacket::OUT, 9).GetData().dump();
    // Compares the raw text, so key order counts: operate follows heroIndex and closes the
    // message. OUT gives the 2.
    EXPECT_EQ(body.substr(body.find("\"heroIndex\"")), R"("heroIndex":9,"operate":2})");
}

} // namespace
