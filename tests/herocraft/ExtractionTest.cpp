/*
 * Tests the extraction screen, where chosen heroes are given up for bond points. Heroes are put
 * into the model by hand and chosen either through the shared ShengJiSelection or by the screen's
 * own buttons. The tests then compare the labels, the questions asked and the packets sent. Packet
 * 214 or 250 takes equipment off and packet 34 carries the heroes to extract, so several checks
 * are about the order of these.
 */
#include "BondsFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/bond/HeroTiQuJiBanPanel.h"
#include "core/OwnedService.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "startup/config/StaticHeroPool.h"

namespace {

class ExtractionTest : public BondsTest {
protected:
    ExtractionTest() {
        HeroVo& main = AddHero(1, 80000001, 1, 10);
        main.isMainRole = true;
        AddHero(2, 10002, 3, 10); // the bond screen's hero
        // Only the main role stands in a line-up; hero 2 and those the tests add are idle.
        lineUps.lineUps[0] = {1};
    }
    // Gives null after a recorded failure when the panel does not open. It uses EXPECT because a
    // fatal assertion cannot be used in a function that returns a value.
    HeroTiQuJiBanPanel* OpenExtraction() {
        auto* p = Open<HeroTiQuJiBanPanel>(PANEL_ID::HERO_TIQUJIBAN_Panel);
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        p->Create(heroes().GetHero(2).get());
        Frame();
        return p;
    }
    // Writes the selection directly, past the screen's cards and buttons. A test that checks the
    // preview calls SelectHero on the panel afterwards.
    void Select(std::vector<int32_t> indexes) {
        std::vector<HeroVo*> list;
        for (int32_t i : indexes) list.push_back(heroes().GetHero(i).get());
        ShengJiSelection::SetHeros(list);
    }
    void Wear(int32_t heroIndex, int32_t equipIndex) {
        auto e = std::make_shared<EquipVo>();
        e->index = equipIndex;
        heroes().GetHero(heroIndex)->equips.push_back(e);
    }
    std::vector<int32_t> Indexes() {
        std::vector<int32_t> out;
        for (HeroVo* h : ShengJiSelection::Heros()) out.push_back(h->index);
        return out;
    }
};

} // namespace

TEST_F(ExtractionTest, ThePreviewAddsTheTalentBonusToTheBondValues) {
    // The talents' extraction bonus, as their push leaves it.
    if (!game().dataPool->tianfuModel) game().dataPool->tianfuModel = MakeOwnedService<TianFuModel>();
    game().dataPool->tianfuModel->tiqujiban_percent = 15;
    for (int i = 0; i < 4; ++i) {
        AddTemplate(20000 + i, 1).jibanzhi = 10 * (i + 1);
        AddHero(10 + i, 20000 + i);
    }
    // The four heroes are worth 10 + 20 + 30 + 40 = 100, and 15 percent more makes the +115
    // expected below. The 7 is the bond value already held, which must stay out of that sum.
    SetJiBan(7);
    HeroTiQuJiBanPanel* p = OpenExtraction();
    EXPECT_FALSE(p->txtAdd->gameObject()->activeSelf());
    Select({10, 11, 12, 13});
    p->SelectHero();
    EXPECT_EQ(Text(p->txtAdd), "+115");
    EXPECT_TRUE(p->txtAdd->gameObject()->activeSelf());
    EXPECT_EQ(Text(p->txtJiBan), "7");
    // The bonus label starts where the text of the bond value ends, so its place depends on that
    // label's width.
    EXPECT_FLOAT_EQ(p->txtAdd->gameObject()->localPosition().x,
                    p->txtJiBan->gameObject()->localPosition().x + float(p->txtJiBan->width()));
}

TEST_F(ExtractionTest, AHeroWithEquipmentIsAskedAboutAndOnlyUndressedAtFirst) {
    AddTemplate(20001, 1);
    AddTemplate(20002, 4); // S: asks again
    AddHero(10, 20001);
    AddHero(11, 20002);
    Wear(11, 900);
    Wear(11, 901);
    HeroTiQuJiBanPanel* p = OpenExtraction();
    Select({10, 11});
    Click(p->btnShengJi);
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "你选择的英雄英雄20002有装备,是否全部卸下?");
    ui->PressOK();
    // One packet for each piece worn, in the order the pieces were put on. Hero 10 wears nothing
    // and gets none, and no extraction goes out yet.
    auto off = Sent(214);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0]["heroIndex"], 11);
    EXPECT_EQ(off[0]["equipIndex"], 900);
    EXPECT_EQ(off[1]["equipIndex"], 901);
    EXPECT_TRUE(Sent(34).empty());

    // Emptying the list by hand takes the place of the server's answer to the take-off. With
    // nothing worn, the next click goes on to the question about rarity.
    heroes().GetHero(11)->equips.clear();
    ui->confirms.clear();
    Click(p->btnShengJi);
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "放入的伙伴中有珍惜度S以上的伙伴，是否继续");
    ui->PressOK();
    Click(p->btnShengJi);
    ui->PressOK(); // a second extraction before the answer sends nothing
    auto sent = Sent(34);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["lianhuaHeros"], nlohmann::json::array({10, 11}));

    // The selection is emptied by the answer, not by the sending.
    Receive(R"({"pd":1053,"indexs":[10,11]})");
    EXPECT_TRUE(ShengJiSelection::Heros().empty());
}

TEST_F(ExtractionTest, PutInTakesTheFifteenLowestAndNeverAnSssHero) {
    // 40 candidates: 10 SSS, the rest colour 1 to 3 with a rank each; one placed in a hall.
    for (int i = 0; i < 40; ++i) {
        const int color = i < 10 ? 6 : 1 + i % 3;
        AddTemplate(30000 + i, color);
        HeroVo& h = AddHero(100 + i, 30000 + i);
        h.pinjie = i % 4;
    }
    // Hero 101 is an SSS one and would be left out anyway; hero 110 has colour 2, so only its
    // place in a hall keeps it out.
    PlaceInHalls({101, 110});
    HeroTiQuJiBanPanel* p = OpenExtraction();
    // Hero 2 is selected beforehand to show that the button replaces a selection instead of adding
    // to it.
    Select({2});
    Click(p->btnFangRu);
    const std::vector<int32_t> picked = Indexes();
    ASSERT_EQ(picked.size(), 15u);
    // The expected list keeps the order Candidates returns, so comparing position by position
    // checks the order too. Colour 1 has ten heroes and colour 2 has nine once 110 is gone, so the
    // fifteen are all of colour 1 and five of colour 2.
    std::vector<HeroVo*> expect;
    for (HeroVo* h : HeroTiQuJiBanPanel::Candidates(heroes().GetHero(2).get(), true))
        if (GrowthHeroes::Color(*h) <= 5 && !HeroTuJianGuanModel::InHall(h->index)) expect.push_back(h);
    for (size_t i = 0; i < picked.size(); ++i) {
        EXPECT_EQ(picked[i], expect[i]->index);
        EXPECT_LE(GrowthHeroes::Color(*heroes().GetHero(picked[i])), 3);
    }
    // Lowest colour, then rank, then star first.
    const HeroVo* first = heroes().GetHero(picked[0]).get();
    EXPECT_EQ(GrowthHeroes::Color(*first), 1);
    EXPECT_EQ(first->pinjie, 0);
}

TEST_F(ExtractionTest, OneClickSendsBatchesOfAHundredEachUndressedFirst) {
    for (int i = 0; i < 250; ++i) {
        AddTemplate(40000 + i, 1 + i % 3);
        AddHero(1000 + i, 40000 + i);
    }
    Wear(1150, 77);
    // Kept: an S hero, a locked one, one away exploring, a ranked 806-range one.
    AddTemplate(49999, 4);
    AddHero(5000, 49999);
    // Heroes 5001 and 5002 share a colour 1 template with hero 1000, which is extracted, so only
    // the lock and the exploration can keep them.
    AddHero(5001, 40000).suo = true;
    AddHero(5002, 40000);
    AddTemplate(80600001, 1);
    AddHero(5003, 80600001).pinjie = 1;
    HeroCraftHooks::hooks.onTanSuo = [](int32_t index) { return index == 5002; };
    // The gate lies between 1300, which gives just a tip, and 1301, which asks the question.
    game().dataPool->hooks.guajiLevel = [] { return 1300; };
    HeroTiQuJiBanPanel* p = OpenExtraction();
    Click(p->btnYiJian);
    EXPECT_EQ(ui->tips.back(), "通关7-100开启一键分解");
    EXPECT_TRUE(ui->confirms.empty());

    game().dataPool->hooks.guajiLevel = [] { return 1301; };
    Click(p->btnYiJian);
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否一键分解所有未上锁的A、B、C品质的角色？");
    ui->PressOK();
    Frame();
    // The second number is the batch size for packet 34 and the hero index for packet 250.
    std::vector<std::pair<int, size_t>> order;
    std::vector<int32_t> all;
    for (auto& j : session().RequestJson()) {
        const int id = j.value("pktId", 0);
        if (id == 34) {
            order.emplace_back(34, j["lianhuaHeros"].size());
            for (auto& i : j["lianhuaHeros"]) all.push_back(i.get<int32_t>());
        } else if (id == 250) {
            order.emplace_back(250, size_t(j["heroIndex"].get<int>()));
            EXPECT_EQ(j["operate"], 2);
        }
    }
    // Hero 1150 sits in the second batch: its take-off goes out after the first batch, before
    // the batch that holds it.
    const std::vector<std::pair<int, size_t>> expect = {{34, 100}, {250, 1150}, {34, 100}, {34, 50}};
    EXPECT_EQ(order, expect);
    ASSERT_EQ(all.size(), 250u);
    // The heroes go out in the order they were added, not sorted by colour, and none of the four
    // kept ones is among them.
    for (int i = 0; i < 250; ++i) EXPECT_EQ(all[size_t(i)], 1000 + i);
}
