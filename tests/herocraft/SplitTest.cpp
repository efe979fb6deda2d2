/*
 * Checks splitting a ranked hero: which heroes are refused, how the strength after the split is
 * predicted, and how the screens follow each other. The first two are tested on static functions
 * of the split panel, with no panel open. The rest goes from the split screen to the confirmation,
 * then to the request under opcode 115, and reaches the result screen only when the push for 115
 * comes back. All of it works on hero 2, which the fixture creates at rank +5.
 */
#include "BondsFixture.h"

#include <nlohmann/json.hpp>

#include "hero/attr/HeroAttrHooks.h"
#include "hero/model/HeroModel.h"
#include "herocraft/split/ChaiJieConfirmPanel.h"
#include "herocraft/split/ChaiJiePanel.h"
#include "herocraft/split/ChaiJieResultPanel.h"
#include "startup/config/StaticHeroPool.h"

namespace {

class SplitTest : public BondsTest {
protected:
    SplitTest() {
        StaticHeroVo& row = AddTemplate(10060, 6, 5);
        row.liliang = 100; // base 100, no growth: f = 100 at any level
        HeroVo& h = AddHero(2, 10060, 5, 1);
        h.pinjie = 5;
    }
    // Create takes the hero's index, not the record, so changes to hero 2 must be made before this
    // call to show in the first drawing.
    ChaiJiePanel* OpenSplit() {
        auto* p = Open<ChaiJiePanel>(PANEL_ID::ChaiJiePanel);
        EXPECT_TRUE(p);
        if (!p) return nullptr;
        p->Create(2);
        Frame();
        return p;
    }
};

} // namespace

// An awakened hero must stay at +3 or above, so +4 may split and +3 may not; for others the floor
// is +0, so +1 passes. The third input is the template being awakened: it blocks only a hero of
// that same template, so 10061 leaves a 10060 hero free.
TEST_F(SplitTest, RefusalsFollowAwakeningAndRank) {
    struct Case {
        bool awakened;
        int pinjie;
        int beingAwakened;
        const char* tip;
    } cases[] = {
        {true, 4, 0, ""},
        {true, 3, 0, "伙伴最多可以拆分至+3"},
        {false, 1, 0, ""},
        {false, 0, 0, "伙伴最多可以拆分至+0"},
        {false, 3, 10060, "正在觉醒的伙伴不允许拆分"},
        {false, 3, 10061, ""},
    };
    HeroVo& h = *heroes().GetHero(2);
    for (const Case& c : cases) {
        h.pinjie = c.pinjie;
        EXPECT_EQ(ChaiJiePanel::Refusal(h, c.awakened, c.beingAwakened), c.tip)
            << c.awakened << " +" << c.pinjie << " " << c.beingAwakened;
    }
}

TEST_F(SplitTest, ThePreviewCountsOnlyTheOpenBonds) {
    // 5 stars + 5 ranks: factor 2.5 now and 2.35 one rank lower; the current 360 holds the
    // bond percent e, so the preview is e * (360 / e / 1.2 - 250 + 235) * 1.2.
    StaticHeroVo& row = AddTemplate(10060, 6, 5);
    // The results rest on the constructor's base strength of 100, from which 250 and 235 come.
    // Each open bond adds 10 percent, so the formula shortens to 360 - 18e: with e = 1, 1.1, 1.2
    // and 1.3 it gives 342, 340.2, 338.4 and 336.6, and the cast cuts the fraction.
    row.att1 = {{1, 10}};
    row.att2 = {{1, 10}, {2, 50}}; // another attribute's entry adds nothing to strength
    row.att3 = {{1, 10}};
    HeroVo& h = *heroes().GetHero(2);
    struct Case {
        int jibanLevel;
        int32_t expect;
    } cases[] = {{0, 342}, {1, 340}, {2, 338}, {3, 336}};
    for (const Case& c : cases) {
        h.jibanLevel = c.jibanLevel;
        EXPECT_EQ(int32_t(ChaiJiePanel::lowLevelAttValue("liliang", 360.f, h, row, 0)), c.expect) << c.jibanLevel;
    }
    EXPECT_EQ(int32_t(ChaiJiePanel::lowLevelAttValue("speed", 360.f, h, row, 0)), 360); // unknown type: all 0
}

TEST_F(SplitTest, TheConfirmationSendsTheSplitAndOnlyItsAnswerOpensTheResult) {
    HeroVo& h = *heroes().GetHero(2);
    // No bond level is set here, so the preview is the 342 of the table above.
    h.liliang = 360;
    ChaiJiePanel* p = OpenSplit();
    EXPECT_EQ(Text(p->txtJie), "+5");
    EXPECT_EQ(Text(p->txtDown), "+4");
    EXPECT_EQ(Text(p->txtLiLiang), "360");
    EXPECT_EQ(Text(p->txtLiLiangDown), "342");
    ASSERT_TRUE(p->hero1 && p->hero2);
    // hero1 is the same hero one rank lower, hero2 the copy given back: rank 0 and level 1, but
    // still with 5 stars.
    EXPECT_EQ(p->hero1->pinjie, 4);
    EXPECT_EQ(p->hero2->pinjie, 0);
    EXPECT_EQ(p->hero2->level, 1);
    EXPECT_EQ(p->hero2->star, 5);

    Click(p->btnChaiFen);
    Frame();
    auto* confirm = ui->GetPanelById(PANEL_ID::ChaiJieConfirmPanel);
    ASSERT_TRUE(confirm);
    auto* c = confirm->GetComponent<ChaiJieConfirmPanel>();
    plat::GameObject* ok = c->btnOK.Get();
    // The reference is taken before the first press, since that press starts closing the panel and
    // the plain pointer may dangle afterwards.
    plat::Ref<ChaiJieConfirmPanel> stillOpen(c);
    c->BtnClick(ok);
    // A second press while the panel closes sends nothing (outside a frame it may be gone at once).
    if (ChaiJieConfirmPanel* again = stillOpen.Get()) again->BtnClick(ok);
    Frame();
    auto sent = Sent(115);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["heroIndex"], 2);
    EXPECT_EQ(p->hero1->pinjie, 4); // drawing "now" did not touch the shared copy

    // A hero push for another opcode must not pass for the answer to the split.
    HeroPush(110);
    Frame();
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::ChaiJieResultPanel));
    // The record is changed before the push, as the screens read it when the push arrives. The
    // result still has to show 360 as the old value, so that value cannot come from the record,
    // which already holds 342.
    h.pinjie = 4;
    h.liliang = 342;
    HeroPush(115);
    Frame();
    plat::GameObject* result = ui->GetPanelById(PANEL_ID::ChaiJieResultPanel);
    ASSERT_TRUE(result);
    auto* r = result->GetComponent<ChaiJieResultPanel>();
    EXPECT_EQ(Text(r->txtLiLiang), "360");
    EXPECT_EQ(Text(r->txtLiLiangDown), "342");
    EXPECT_EQ(Text(r->txtJie), "+5");
    EXPECT_EQ(Text(r->txtDown), "+4");
    EXPECT_EQ(Text(p->txtJie), "+4"); // the split screen redrew
}

TEST_F(SplitTest, ARefusedSplitOpensNothing) {
    // Makes template 10060 count as awakened. With rank 3 this is the second row of the refusal
    // table, now reached through the button.
    HeroAttrHooks::hooks.isJueXing = [](int t) { return t == 10060; };
    heroes().GetHero(2)->pinjie = 3;
    ChaiJiePanel* p = OpenSplit();
    Click(p->btnChaiFen);
    Frame();
    EXPECT_EQ(ui->tips.back(), "伙伴最多可以拆分至+3");
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::ChaiJieConfirmPanel));
}
