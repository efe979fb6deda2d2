// The first-recharge reward and the cumulative-recharge list.
#include "PayFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "shop/payment/LeiChongBar.h"
#include "shop/payment/LeiChongCell.h"
#include "shop/payment/LeiChongPanel.h"
#include "shop/payment/ShouChongPanel.h"
#include "startup/config/StaticActivePool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"

namespace {

using nlohmann::json;

// Adds real skeleton files to the payment fixture, along with helpers that look into the
// cumulative list's bars and cells.
class RechargeRewardTest : public PayTest {
protected:
    // Skeletons come from the shipped res/ folder, as the client reads them.
    RechargeRewardTest() {
        // The loader is static to NamedAssets, so it is in place before a test opens its panel. A
        // path that cannot be opened yields null, which the test sees as a missing animation.
        plat::NamedAssets<plat::SkeletonData>::SetLoader([](const std::string& path) -> std::shared_ptr<plat::SkeletonData> {
            // Binary mode keeps the bytes as they are on disk, with no newline translation on
            // Windows.
            std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "res" / path, std::ios::binary);
            if (!in) return nullptr;
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return plat::SkeletonData::Parse(text, 1, path);
        });
    }
    ~RechargeRewardTest() override {
        // Loader and loaded skeletons are static and would outlive the fixture, so both are
        // dropped here for the tests that follow.
        plat::NamedAssets<plat::SkeletonData>::SetLoader(nullptr);
        plat::NamedAssets<plat::SkeletonData>::Clear();
    }
    static bool Shown(const plat::Ref<plat::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
    // Returns null for a bar the list does not have as well as for an inactive cell, so one check
    // in the caller covers both. A locked placeholder is active and is therefore returned.
    static LeiChongCell* Cell(LeiChongPanel* p, int bar, int cell) {
        auto* b = static_cast<LeiChongBar*>(p->myScroller->GetBar(bar));
        if (!b) return nullptr;
        LeiChongCell* c = (cell == 0 ? b->cell0 : b->cell1).Get();
        return c && c->gameObject()->activeSelf() ? c : nullptr;
    }
    // The thresholds already claimed, in steps of 100: Claimed(13) is 100 to 1300. Starting from
    // json::array() makes Claimed(0) an empty list rather than null.
    static json Claimed(int n) {
        json list = json::array();
        for (int i = 1; i <= n; ++i) list.push_back(100 * i);
        return list;
    }
};

TEST_F(RechargeRewardTest, FirstRechargeLeadsToPaymentThenToTheClaimThenToNothing) {
    ShouChongPanel* p = Open<ShouChongPanel>(PANEL_ID::ShouChongPanel);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->anim.Get()) << "the template's skeleton";
    const plat::TrackEntry* idle = p->anim->GetCurrent(0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->animationName, "Idle");
    EXPECT_TRUE(idle->loop);
    // The panel stays open through the three states: nothing bought offers payment, a purchase
    // offers the claim with its tip, and a claimed reward offers neither.
    struct Step {
        json state;
        bool chongZhi, lingQu;
    } steps[] = {{json::object(), true, false},
                 {{{"pays", {12}}}, false, true},
                 {{{"pays", {12}}, {"rewardShouChong", true}}, false, false}};
    for (const Step& s : steps) {
        ReceiveState(s.state);
        EXPECT_EQ(Shown(p->btnChongZhi), s.chongZhi) << s.state;
        EXPECT_EQ(Shown(p->btnLingQu), s.lingQu) << s.state;
        EXPECT_EQ(Shown(p->imgTip), s.lingQu) << s.state;
        if (s.lingQu) {
            Click(p->btnLingQu.Get());
            // The first-recharge claim and the cumulative one share packet 35 and differ in their
            // fields: here oprate 1 with id 0, there oprate 14 with the threshold as id.
            const auto sent = Sent(35);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]["oprate"], 1);
            EXPECT_EQ(sent[0]["id"], 0);
        }
    }
    // After the last step neither button is shown, so the purchase is taken back to bring the
    // payment button up again.
    ReceiveState();
    Click(p->btnChongZhi.Get());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ShouChongPanel));
    // Checks that the recharge screen was asked for, not that it is open.
    EXPECT_TRUE(ui->Asked(int(PANEL_ID::ChongZhiPanel)));
}

TEST_F(RechargeRewardTest, ATierWithNothingReachedShowsItsFirstThreeRowsInTwoBars) {
    ReceiveState();
    LeiChongPanel* p = Open<LeiChongPanel>(PANEL_ID::LeiChongPanel);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->myScroller->datas.size(), 2u);
    // Three rows fill two bars of two cells. The fourth cell has no row behind it, which the 0
    // stands for here.
    const int ids[][2] = {{6001, 6002}, {6003, 0}};
    for (int bar = 0; bar < 2; ++bar)
        for (int cell = 0; cell < 2; ++cell) {
            LeiChongCell* c = Cell(p, bar, cell);
            ASSERT_TRUE(c) << bar << cell;
            EXPECT_EQ(c->staticVo ? c->staticVo->id : 0, ids[bar][cell]);
            // The mask goes with the missing row: three cells show none and the placeholder does.
            EXPECT_EQ(Shown(c->imgMask), !c->staticVo);
            EXPECT_FALSE(Shown(c->btnLingqu));
        }
    EXPECT_FALSE(Cell(p, 1, 1)->drops[0]->gameObject()->activeSelf()); // a locked cell shows no rewards
    EXPECT_EQ(Cell(p, 0, 0)->txtTarget->text(), "打赏100以上可领取");
    EXPECT_EQ(Cell(p, 0, 0)->txtNow->text(), "0/100");
}

TEST_F(RechargeRewardTest, CellStatesAndTheTiersLastRewardStandingAlone) {
    // Tier 2 ends with its row of 2 x 20000: a single last row has no placeholder beside it.
    tables.staticActivePool->datapool[17].week = 40000;
    // Pairs can be called without a panel: it takes the recharged amount and the tier and returns
    // the cells bar by bar. It has to run after the table row above is changed.
    auto pairs = LeiChongPanel::Pairs(100000, 2);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(pairs[1][1].empty);
    // Tier 1 at 250: 100 and 200 reached, 300 and 400 next; an even count not ending the tier gets
    // a bar with one placeholder.
    pairs = LeiChongPanel::Pairs(250, 1);
    // Rows 100, 200, 300 and 400 fill the first two bars, so pairs[1][1] is 400 and the third bar
    // holds the placeholder alone.
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[2].size(), 1u);
    EXPECT_EQ(pairs[1][1].row->week, 400);

    // One cell in each state: 100 is reached and claimed, 200 is reached and unclaimed, and 300
    // lies above the 250 recharged. They sit in that order in bar 0 and the start of bar 1.
    ReceiveState({{"rmb", 250}, {"leijiChongReward", {100}}});
    LeiChongPanel* p = Open<LeiChongPanel>(PANEL_ID::LeiChongPanel);
    ASSERT_TRUE(p);
    LeiChongCell* claimed = Cell(p, 0, 0);
    LeiChongCell* claimable = Cell(p, 0, 1);
    LeiChongCell* below = Cell(p, 1, 0);
    ASSERT_TRUE(claimed && claimable && below);
    EXPECT_TRUE(Shown(claimed->btnYiLingQu));
    EXPECT_FALSE(Shown(claimed->btnLingqu));
    // Colour channels run from 0 to 1, so the 0 to 255 value is divided. EXPECT_EQ compares
    // exactly, with no tolerance.
    const plat::Color grey{174 / 255.0f, 174 / 255.0f, 174 / 255.0f, 1};
    EXPECT_EQ(claimed->txtNow->color(), grey);
    EXPECT_EQ(claimed->txtTarget->color(), grey);
    EXPECT_TRUE(Shown(claimable->btnLingqu));
    EXPECT_TRUE(Shown(claimable->imgTip));
    // Below the threshold neither the claim button nor the claimed mark is shown.
    EXPECT_FALSE(Shown(below->btnLingqu));
    EXPECT_FALSE(Shown(below->btnYiLingQu));
    Click(claimable->btnLingqu.Get());
    const auto sent = Sent(35);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["oprate"], 14);
    // The claim names its reward by threshold, 200, not by the row's own id.
    EXPECT_EQ(sent[0]["id"], 200);
}

TEST_F(RechargeRewardTest, TheClaimThatCompletesATierRedrawsFromTheTop) {
    int raised = 0;
    const CallBackFunctionWithObject count = CallBackFunctionWithObject::Keyed(this, 9, [&](const EventParam&) { ++raised; });
    EventCenter::instance->AddListener(GameEventTypeDefine::UpdateLeiChong, count);
    // Tier 2 long enough to scroll: rows 6019 on, 800 to 2200.
    for (int i = 0; i < 8; ++i) {
        StaticActiveVo& r = tables.staticActivePool->datapool.emplace_back();
        r.id = 6019 + i;
        r.activeType = 7;
        r.week = 800 + 200 * i;
        r.dangci = 2;
    }
    // With 1500 recharged and 13 claimed, the click takes 1400 and 1500 is still waiting: no
    // event, and the list keeps its place. With 14 claimed, the click takes 1500, the last one
    // reached: one event, and the list goes back to the top.
    for (const int claimedBefore : {13, 14}) {
        SCOPED_TRACE(claimedBefore);
        // The listener stays registered across both rounds, so the count starts again in each.
        raised = 0;
        ReceiveState({{"rmb", 1500}, {"leijiChongReward", Claimed(claimedBefore)}});
        LeiChongPanel* p = Open<LeiChongPanel>(PANEL_ID::LeiChongPanel);
        ASSERT_TRUE(p);
        p->myScroller->MoveToOffset({0, -5000}); // the end
        Frame();
        const plat::Vec2 scrolled = p->myScroller->panel->clipOffset();
        // The list must really have moved down, or ending near 0 later would prove nothing about a
        // return to the top.
        ASSERT_LT(scrolled.y, -1.0f);
        LeiChongCell* cell = nullptr;
        // The search goes by threshold, since a cell's place depends on which rows the list shows.
        // Bars that give no cell are passed over.
        for (int bar = 0; bar < 8 && !cell; ++bar)
            for (int i = 0; i < 2 && !cell; ++i)
                if (LeiChongCell* c = Cell(p, bar, i); c && c->staticVo && c->staticVo->week == 100 * (claimedBefore + 1)) cell = c;
        ASSERT_TRUE(cell);
        Click(cell->btnLingqu.Get());
        // Checked before the next state arrives: the click itself raises the event, without
        // waiting for the server.
        EXPECT_EQ(raised, claimedBefore == 14 ? 1 : 0);
        ReceiveState({{"rmb", 1500}, {"leijiChongReward", Claimed(claimedBefore + 1)}});
        const plat::Vec2 after = p->myScroller->panel->clipOffset();
        // The position is read after the new state, because that redraw is what resets or keeps
        // the scroll. Half a unit of tolerance covers float rounding.
        if (claimedBefore == 14) EXPECT_NEAR(after.y, 0.0f, 0.5f);
        else EXPECT_NEAR(after.y, scrolled.y, 0.5f);
        // Closing the panel gives the next round a new one, so the old scroll position cannot
        // carry over.
        ui->Destroy(PANEL_ID::LeiChongPanel);
        Frame();
    }
    EventCenter::instance->RemoveListener(GameEventTypeDefine::UpdateLeiChong, count);
}

} // namespace
