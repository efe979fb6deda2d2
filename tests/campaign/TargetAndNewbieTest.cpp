/*
 * Drives the newbie experience and level target lists through their real panels and rows. Server
 * state goes in through pushed messages, a frame runs so that a created panel can fill itself, and
 * the tests then read the row data, the widgets or the requests sent. Claimed ids live in the
 * shared model and the idle level decides which targets count as done, so each test pushes its
 * state before it builds or sorts anything.
 */
#include "CampaignFixture.h"

#include <algorithm>

#include "campaign/level/TargetReward.h"
#include "campaign/level/TargetRewardBar.h"
#include "campaign/level/TargetRewardPanel.h"
#include "campaign/level/XinShouJingYanBar.h"
#include "campaign/level/XinShouJingYanPanel.h"
#include "campaign/level/XingShouJingYanModel.h"
#include "core/DataPool.h"
#include "platform/render/DrawOrder.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/rewards/DropItem.h"
#include "startup/config/StaticTargetRewardPool.h"
#include "startup/config/StaticXinShouJingYanPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace {

class TargetAndNewbieTest : public CampaignFixture {};

// Claimed id 1 is the level 10 row, which is why 10 comes after 20 in the expected order:
// unclaimed rows keep ascending levels in front and claimed ones follow.
TEST_F(TargetAndNewbieTest, NewbieRowsListUnclaimedFirstAndClaimByRowId) {
    Push({{"pd", XingShouJingYanModel::kPd}, {"ids", {1}}});
    plat::GameObject* go = ui->Create(PANEL_ID::XinShouJingYanPanel);
    Frame();
    ASSERT_TRUE(go);
    auto* panel = go->GetComponent<XinShouJingYanPanel>();
    std::vector<int> levels;
    // Each entry carries its row in a std::any, so the cast must name the exact stored type or it
    // throws.
    for (const auto& vo : panel->scrollView->datas)
        levels.push_back(std::any_cast<StaticXinShouJingYanVo>(vo->data).level);
    EXPECT_EQ(levels, (std::vector<int>{5, 20, 10}));
    // Role level 30 has reached level 20, so its row offers the claim.
    auto* bar = panel->scrollView->GetBar(1);
    // Index 1 is the second entry of the sorted list, level 20. The cast below is unchecked and
    // relies on this list holding only newbie rows.
    ASSERT_TRUE(bar);
    auto* row = static_cast<XinShouJingYanBar*>(bar);
    EXPECT_TRUE(row->btnLingQu->activeSelf());
    row->ClickBtn();
    ASSERT_EQ(Sent(280).size(), 1u);
    // The request carries the row's own id, 3, and neither its list index 1 nor its level 20.
    EXPECT_EQ(Sent(280)[0]["id"], 3);
    // A message without the list keeps the claimed rows.
    Push({{"pd", XingShouJingYanModel::kPd}});
    EXPECT_EQ(pool().xingshouJingYanModel->hadGetRewards, (std::vector<int32_t>{1}));
    // Nor does one with an id of 2^64 - 1 (it once passed as -1).
    Push({{"pd", XingShouJingYanModel::kPd}, {"ids", {18446744073709551615ULL}}});
    EXPECT_EQ(pool().xingshouJingYanModel->hadGetRewards, (std::vector<int32_t>{1}));
}

// On the newbie experience and the level target screens every shown reward's icon and frame draw
// after (above) its row's background, and the reward with its name stays inside the row.
TEST_F(TargetAndNewbieTest, RewardIconsDrawAboveTheirRow) {
    PushFuben(40);
    for (PANEL_ID id : {PANEL_ID::XinShouJingYanPanel, PANEL_ID::TargetRewardPanel}) {
        plat::GameObject* go = ui->Create(id);
        Frame();
        ASSERT_TRUE(go) << ToInt(id);
        std::vector<const plat::Widget*> order;
        plat::VisitDrawOrder(runtime(), [&](plat::UIPanel&, const plat::DrawCall&, plat::Widget& w, const plat::Rect&) { order.push_back(&w); });
        // Gives a widget's position in the draw order, or order.size() when it was not drawn. The
        // checks against order.size() are therefore needed: an undrawn icon would otherwise count
        // as lying above its row.
        auto at = [&](const plat::Widget* w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
        int icons = 0;
        for (auto* row : go->GetComponentsInChildren<EndlessScrollerBar>(false)) {
            const plat::Widget* bg = row->gameObject()->GetComponent<plat::Widget>();
            ASSERT_LT(size_t(at(bg)), order.size()) << ToInt(id);
            for (auto* d : row->gameObject()->GetComponentsInChildren<DropItem>(false)) {
                for (const char* part : {"icon", "equipBg"}) {
                    const auto i = at(d->gameObject()->Find(part)->GetComponent<plat::Widget>());
                    EXPECT_LT(size_t(i), order.size()) << ToInt(id) << " " << part;
                    EXPECT_GT(i, at(bg)) << ToInt(id) << " " << part;
                }
                const plat::Rect r = bg->WorldRect();
                for (const char* part : {"equipBg", "txtName"}) {
                    const plat::Rect w = d->gameObject()->Find(part)->GetComponent<plat::Widget>()->WorldRect();
                    EXPECT_TRUE(w.y >= r.y && w.yMax() <= r.yMax()) << ToInt(id) << " " << part;
                }
                ++icons;
            }
        }
        // Without this count the test would pass on a panel that shows no rewards, since the loops
        // would check nothing.
        EXPECT_GT(icons, 0) << ToInt(id);
        ui->Destroy(id);
        Frame();
    }
}

TEST_F(TargetAndNewbieTest, TargetsBelowTheIdleLevelAreDoneAndSortLast) {
    PushFuben(40);
    // Sorts a copy, so the shared pool keeps its own order.
    std::vector<StaticTargetRewardVo> rows(tables.staticTargetRewardPool->datapool.begin(), tables.staticTargetRewardPool->datapool.end());
    std::stable_sort(rows.begin(), rows.end(), &TargetRewardPanel::Sort);
    std::vector<int> levels;
    for (const auto& r : rows) levels.push_back(r.level);
    // At idle level 40 only 39 lies below and is done; 40 itself still counts as open and leads.
    EXPECT_EQ(levels, (std::vector<int>{40, 60, 39}));

    plat::GameObject* go = cache.Instantiate(runtime(), "UI/GameLevelPanel/TargetRewardBar", center);
    Frame();
    auto* bar = go->GetComponent<TargetRewardBar>();
    bar->Create(rows[0]);
    EXPECT_TRUE(bar->weiwancheng->activeSelf());
    EXPECT_EQ(bar->txtSpeedInfo->text(), "战斗3倍速");
    EXPECT_TRUE(bar->imgSpeed->activeSelf());
    // The same bar is filled a second time, so Create must also switch off what the earlier row
    // had switched on, here the speed picture.
    bar->Create(rows[2]);
    EXPECT_TRUE(bar->yiwancheng->activeSelf());
    EXPECT_FALSE(bar->imgSpeed->activeSelf());
}

} // namespace
