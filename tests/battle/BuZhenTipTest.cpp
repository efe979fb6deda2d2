#include "BuZhenFixture.h"

#include <algorithm>
#include <set>

#include "battle/lineup/BuZhenHeroCell.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenPanelHooks.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/model/HeroVo.h"
#include "core/GameEventTypeDefine.h"
#include "core/OwnedService.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"

namespace {

using nlohmann::json;

// The editor's tips at campaign level 30; the rule lets through the ids of `allowed`, so each
// test shows which tips the screen itself asks to check.
class BuZhenTipTest : public BuZhenTest {
protected:
    BuZhenTipTest() {
        BuZhenPanelHooks::hooks.guajiLevel = [this] { return guaji; };
        game().dataPool->hooks.guajiLevel = [this] { return guaji; };
        GuideTipPanel::checkRule = [this](const GuideTipPanel& t) { return allowed.count(t.id) > 0; };
        GuideTipPanel::sendTip = [this](int id) { reported.push_back(id); };
        tables.staticGuideTipPool = std::make_unique<StaticGuideTipPool>();
        for (int id : {34, 62, 78, 79, 86, 87}) {
            StaticGuideTipVo& row = tables.staticGuideTipPool->datapool.emplace_back();
            row.id = id;
            row.desc = "提示" + std::to_string(id);
            row.level = 5;
        }
        if (!game().dataPool->openSystemModel) game().dataPool->openSystemModel = MakeOwnedService<OpenSystemModel>();
    }

    OpenSystemModel& Open() { return *game().dataPool->openSystemModel; }
    BuZhenPanel* OpenEditor(int placed) {
        std::vector<json> list{Hero(1, 80000001)};
        for (int i = 0; i < 6; ++i) list.push_back(Hero(2 + i, 10001 + i));
        PushHeroes(list);
        std::vector<int> slots(6, 0);
        for (int i = 0; i < placed; ++i) slots[size_t(i)] = 1 + i;
        PushLineUp(slots);
        plat::GameObject* go = ui->Create(PANEL_ID::BuZhenPanel);
        BuZhenPanel* p = go ? go->GetComponent<BuZhenPanel>() : nullptr;
        if (p) p->Create(0);
        Frame();
        return p;
    }
    BuZhenHeroCell* Card(BuZhenPanel* p, int index) {
        for (auto* c : p->myscroller->dragObject->GetComponentsInChildren<BuZhenHeroCell>(true))
            if (c->nowHero && c->nowHero->index == index) return c;
        return nullptr;
    }
    static bool Shown(const plat::Ref<GuideTipPanel>& tip) { return tip && tip->gameObject()->activeInHierarchy(); }
    bool Seen(int id) { return std::count(Open().openBtns.begin(), Open().openBtns.end(), id) > 0; }

    int guaji = 30;
    std::set<int> allowed;
    std::vector<int> reported;
};

} // namespace

// Tips 34 and 86 over the list show on opening when the rule lets them; a tap on any card
// presses them: seen, reported and hidden. Tip 78 is the campaign's own and stays out here.
TEST_F(BuZhenTipTest, ListTipsShowOnOpeningAndACardTapPressesThem) {
    allowed = {34, 86};
    BuZhenPanel* p = OpenEditor(6);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->guideTip34 && p->guideTip78 && p->guideTip86);
    EXPECT_TRUE(Shown(p->guideTip34));
    EXPECT_TRUE(Shown(p->guideTip86));
    EXPECT_FALSE(Shown(p->guideTip78));
    EXPECT_EQ(p->guideTip34->txtDesc->text(), "提示34");
    BuZhenHeroCell* card = Card(p, 7);
    ASSERT_NE(card, nullptr);
    card->ClickSelf();
    EXPECT_FALSE(Shown(p->guideTip34));
    EXPECT_FALSE(Shown(p->guideTip86));
    EXPECT_TRUE(Seen(34) && Seen(86));
    EXPECT_EQ(reported, (std::vector<int>{34, 86}));
}

// Tip 78 follows the campaign line-up: checked while it is not full below level 40, hidden once
// six heroes stand in it.
TEST_F(BuZhenTipTest, CampaignTipFollowsTheLineUp) {
    allowed = {78};
    BuZhenPanel* p = OpenEditor(5);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Shown(p->guideTip78));
    PushLineUp({1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(Shown(p->guideTip78));
    PushLineUp({1, 2, 3, 4, 5, 0});
    EXPECT_TRUE(Shown(p->guideTip78));
    guaji = 40;
    ui->Destroy(PANEL_ID::BuZhenPanel);
    Frame();
    p = OpenEditor(5);
    EXPECT_FALSE(Shown(p->guideTip78));
}

// A tapped card makes its place button's tips: 62 while unseen, 87 only after 86, 79 by the
// rule. Tapping another card takes them away; the place button presses them.
TEST_F(BuZhenTipTest, CardTipsComeWithTheButtonsAndThePlaceButtonPressesThem) {
    allowed = {79};
    BuZhenPanel* p = OpenEditor(1);
    ASSERT_NE(p, nullptr);
    BuZhenHeroCell* first = Card(p, 2);
    BuZhenHeroCell* second = Card(p, 3);
    ASSERT_TRUE(first && second);
    first->ClickSelf();
    ASSERT_TRUE(first->guideTip62);
    EXPECT_TRUE(Shown(first->guideTip62));
    EXPECT_EQ(first->guideTip62->gameObject()->parent(), first->btnShangZhen.Get());
    EXPECT_FALSE(first->guideTip87); // 86 not seen yet
    EXPECT_TRUE(Shown(first->guideTip79));

    second->ClickSelf();
    EXPECT_FALSE(first->guideTip62 || first->guideTip79);
    Open().openBtns.push_back(86);
    allowed.clear();
    second->ClickSelf();
    EXPECT_TRUE(Shown(second->guideTip62));
    EXPECT_TRUE(Shown(second->guideTip87));
    EXPECT_FALSE(Shown(second->guideTip79)); // made, but the rule keeps it hidden

    second->ClickShangZhen();
    EXPECT_TRUE(Seen(62) && Seen(87));
    EXPECT_FALSE(Seen(79));
    EXPECT_EQ(reported, (std::vector<int>{62, 87}));
    // Seen tips are not made again.
    Frame();
    second->ClickSelf();
    EXPECT_FALSE(second->guideTip62 || second->guideTip87);
}
