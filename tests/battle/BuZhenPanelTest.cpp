/*
 * Opens the line-up panels from their templates and checks them from three sides: the pure
 * sorting, row and hint functions, the requests sent when cards and slots are tapped or dragged,
 * and the redraws that pushes cause. A tap or a drop only sends request 23; the slots change when
 * a line-up push arrives, so tests push the new state themselves. Values from outside the panel
 * come through the global hooks in BuZhenPanelHooks and BuZhenReads, which the fixtures fill with
 * lambdas over their own fields.
 */
#include "BuZhenFixture.h"

#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "battle/lineup/BuZhenBubbles.h"
#include "battle/lineup/BuZhenCell.h"
#include "battle/lineup/BuZhenGuide.h"
#include "battle/lineup/BuZhenHeroCell.h"
#include "battle/lineup/BuZhenHeroPosBar.h"
#include "battle/lineup/BuZhenInfoCell.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenPanelHooks.h"
#include "battle/lineup/BuZhenVo.h"
#include "battle/lineup/BuZhenReads.h"
#include "battle/lineup/ZhenRongTuiJianBar.h"
#include "battle/lineup/ZhenRongTuiJianPanel.h"
#include "core/Opcodes.h"
#include "equip/model/EquipModel.h"
#include "hero/view/HeroUi.h"
#include "platform/widgets/Widget.h"
#include "hero/view/NowHeroInfo.h"
#include "hero/view/HeroIcon.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "squad/assist/ZhuZhanModel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/OpenSystemModel.h"

namespace {

using nlohmann::json;

// The hooks read guaji at the time of the call, so a test can change the level between two steps
// without installing them again. The default of 100 lies above the level limits tested here.
class BuZhenPanelTest : public BuZhenTest {
protected:
    BuZhenPanelTest() {
        BuZhenPanelHooks::hooks.playSound = [this](const std::string& s) { sounds.push_back(s); };
        BuZhenPanelHooks::hooks.guajiLevel = [this] { return guaji; };
    }

    // Heroes 1 (main role), 2..n+1 of templates 10001.. (n idle or placed by the line-up).
    void Heroes(int n) {
        // This overload hides the base fixture's Heroes(), which returns the model.
        std::vector<json> list{Hero(1, 80000001)};
        // Templates repeat after 13 heroes while indices go on: i = 13 gives index 15 with
        // template 10001 again.
        for (int i = 0; i < n; ++i) list.push_back(Hero(2 + i, 10001 + i % 13));
        PushHeroes(list);
    }
    // Returns null when the panel or its component is missing, so callers assert before using it.
    // The frame after Create lets the panel settle before a test looks at its cells.
    BuZhenPanel* Open(int sys = 0) {
        plat::GameObject* go = ui->Create(sys == 0 ? PANEL_ID::BuZhenPanel : PANEL_ID::BuZhenPanel2);
        BuZhenPanel* p = go ? go->GetComponent<BuZhenPanel>() : nullptr;
        if (p) p->Create(sys);
        Frame();
        return p;
    }
    // Finds a card by the hero's index, not its template, since two heroes may share a template.
    // Inactive cells are searched too, and null means that no cell holds the hero at the moment.
    BuZhenHeroCell* Card(BuZhenPanel* p, int index) {
        if (!p || !p->myscroller || !p->myscroller->dragObject) return nullptr;
        for (auto* c : p->myscroller->dragObject->GetComponentsInChildren<BuZhenHeroCell>(true))
            if (c->nowHero && c->nowHero->index == index) return c;
        return nullptr;
    }
    std::vector<std::string> sounds;
    int guaji = 100;
};

// Makes a record that belongs to no model, for the functions that work on plain HeroVo values.
std::shared_ptr<HeroVo> H(int index, int tpl, int pinjie = 0, int star = 0, int level = 1) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = tpl;
    h->pinjie = pinjie;
    h->star = star;
    h->level = level;
    return h;
}

} // namespace

TEST_F(BuZhenPanelTest, ListHasFiveRowsUpToTwelveHeroesThenTwoEmptyRowsPastTheLast) {
    // Rows hold four heroes, two empty rows follow, and five rows is the minimum. So 12 heroes
    // need 3 + 2 = 5 rows, 13 need 4 + 2 = 6 and 20 need 5 + 2 = 7.
    for (auto [n, rows] : {std::pair{0, 5}, {12, 5}, {13, 6}, {20, 7}}) {
        std::vector<std::shared_ptr<HeroVo>> list;
        for (int i = 0; i < n; ++i) list.push_back(H(i + 1, 10001));
        const auto r = BuZhenPanel::Rows(list);
        EXPECT_EQ(int(r.size()), rows) << n;
        if (n == 13) {
            // The thirteenth hero is number 12 counted from 0, which is row 3, column 0; the rest
            // of that row stays null.
            EXPECT_NE(r[3][0], nullptr);
            EXPECT_EQ(r[3][1], nullptr);
            EXPECT_EQ(r[5][0], nullptr);
        }
    }
}

TEST_F(BuZhenPanelTest, SortBuZhenOrdersByItsKeyTuple) {
    // Templates: 10006 and 10012 quality 6, 10005 and 10011 quality 5 (fixture table).
    const std::unordered_set<int32_t> awakened{10005};
    struct Case {
        std::shared_ptr<HeroVo> first, second;
        const char* why;
    };
    // In several cases the loser is better in the keys that come later, which proves the order of
    // the keys: 10005 with rank 9, 9 stars and level 99 still follows 10006, because quality 6
    // beats 5 first.
    const Case cases[] = {
        {H(1, 10006), H(2, 81000043), "the special hero last"},
        {H(1, 10006), H(2, 10005, 9, 9, 99), "higher quality first"},
        {H(1, 10005), H(2, 10011, 9), "awakened first"},
        {H(1, 10011, 3), H(2, 10011, 2, 9), "higher rank first"},
        {H(1, 10011, 2, 5), H(2, 10011, 2, 4, 99), "more stars first"},
        {H(1, 10011, 2, 5, 30), H(2, 10011, 2, 5, 20), "higher level first"},
        {H(1, 10012, 2, 5, 30), H(2, 10006, 2, 5, 30), "higher template id first"},
    };
    for (const Case& c : cases) {
        EXPECT_LT(BuZhenPanel::SortBuZhen(*c.first, *c.second, awakened), 0) << c.why;
        // The swapped call must give the opposite sign, since a comparison that disagrees with
        // itself cannot be used for sorting.
        EXPECT_GT(BuZhenPanel::SortBuZhen(*c.second, *c.first, awakened), 0) << c.why;
    }
    // The indices differ and the result is still 0, so the index is not a sort key.
    EXPECT_EQ(BuZhenPanel::SortBuZhen(*H(1, 10011), *H(2, 10011), awakened), 0);
    // The two comparisons treat the special hero in opposite ways: SortHero puts it last and
    // SortHero2 first.
    EXPECT_GT(BuZhenPanel::SortHero(*H(1, 81000043), *H(2, 10001)), 0);
    EXPECT_LT(BuZhenPanel::SortHero2(*H(1, 81000043), *H(2, 10001)), 0);
}

TEST_F(BuZhenPanelTest, TapCardPlaceThenTapSlotSendsThePlacement) {
    Heroes(4);
    PushLineUp({1, 2, 0, 0, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(BuZhenPanel::buzhenIndex, 0);
    ASSERT_NE(p->heroCells[1]->nowHero, nullptr);
    EXPECT_EQ(p->heroCells[1]->nowHero->index, 2);
    BuZhenHeroCell* card = Card(p, 4);
    ASSERT_NE(card, nullptr);
    card->ClickSelf();
    EXPECT_TRUE(card->groupBtn->activeSelf());
    // Enters placing mode: the hero list gives way to groupSelect, and the effects mark the slots
    // that may be chosen. The next tap on a slot sends the request for this card's hero.
    card->ClickShangZhen();
    EXPECT_FALSE(p->myscroller->gameObject()->activeSelf());
    EXPECT_TRUE(p->groupSelect->activeSelf());
    EXPECT_FALSE(p->shangzhenEft[0]->activeSelf()); // the main role's slot
    EXPECT_TRUE(p->shangzhenEft[2]->activeSelf());
    p->heroCells[2]->OnItemClick();
    const auto sent = Sent(23);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["pos"], 2);
    EXPECT_EQ(sent[0]["heroIndex"], 4);
    EXPECT_EQ(sent[0]["id"], 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"46_ShangZhenSuccess"});
    EXPECT_TRUE(p->myscroller->gameObject()->activeSelf()); // back to browsing
    // The slot changes only with the push.
    EXPECT_EQ(p->heroCells[2]->nowHero, nullptr);
    PushLineUp({1, 2, 4, 0, 0, 0});
    ASSERT_NE(p->heroCells[2]->nowHero, nullptr);
    EXPECT_EQ(p->heroCells[2]->nowHero->index, 4);
}

TEST_F(BuZhenPanelTest, RefusalsOfTheSameTemplateAndTheMainRole) {
    PushHeroes({Hero(1, 80000001), Hero(2, 10001), Hero(3, 10001), Hero(4, 10002)});
    PushLineUp({1, 2, 0, 0, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    BuZhenHeroCell* twin = Card(p, 3);
    ASSERT_NE(twin, nullptr);
    // Hero 3 has the same template as hero 2, who already stands on slot 1. The refusal comes
    // before placing mode starts, so the list stays visible.
    twin->ClickShangZhen();
    EXPECT_EQ(LastTip(), "已有相同的英雄了");
    EXPECT_TRUE(p->myscroller->gameObject()->activeSelf());
    Card(p, 4)->ClickShangZhen();
    p->heroCells[0]->OnItemClick();
    EXPECT_EQ(LastTip(), "主角不能替换下阵");
    EXPECT_TRUE(p->groupSelect->activeSelf()); // still placing
    EventCenter::instance->CallEvent(GameEventTypeDefine::ClickStage, EventParam{});
    p->heroCells[0]->ClickXiaZhen();
    EXPECT_EQ(LastTip(), "主角不能下阵");
    // The three refusals above are decided in the panel, so no request has gone out yet. Removing
    // hero 2 next is the first to send one, with operate 3 and the slot the hero stands on.
    EXPECT_TRUE(Sent(23).empty());
    p->heroCells[1]->ClickXiaZhen();
    const auto sent = Sent(23);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 3);
    EXPECT_EQ(sent[0]["pos"], 1);
    EXPECT_EQ(sent[0]["heroIndex"], 2);
}

TEST_F(BuZhenPanelTest, DropNearAnotherSlotMovesIncludingOntoTheMainRole) {
    Heroes(3);
    PushLineUp({1, 2, 0, 3, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    // Raises the move event with a target point measured from the centre of the target slot, so dx
    // is the distance to it. The cell itself is not moved.
    auto drop = [&](int from, int to, float dx) {
        BuZhenCell* c = p->heroCells[from].Get();
        plat::Vec3 at = p->heroCells[to]->gameObject()->localPosition();
        c->targetPoint = {at.x + dx, at.y, 0};
        EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenMove, c);
    };
    drop(1, 3, 74);  // within 75 of slot 3
    drop(1, 4, 76);  // too far from every slot
    drop(2, 4, 0);   // an empty slot moves nothing
    drop(3, 0, 10);  // onto the main role: sent, the server decides
    // Only the first and last drops send. No push came between them, so slot 3 still holds hero 3
    // for the last drop, although hero 2 was dropped there before.
    const auto sent = Sent(23);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["pos"], 3);
    EXPECT_EQ(sent[0]["heroIndex"], 2);
    EXPECT_EQ(sent[1]["pos"], 0);
    EXPECT_EQ(sent[1]["heroIndex"], 3);
}

TEST_F(BuZhenPanelTest, HeroPushRebuildsTheListForGrowthRequestsOnly) {
    Heroes(3);
    PushLineUp({1, 0, 0, 0, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    // Emptying the rows by hand makes a rebuild visible: they stay empty after the answer to
    // request 109 and are filled again after 110.
    p->rows.clear();
    PushHeroes({Hero(2, 10001, {{"level", 30}})}, 109);
    EXPECT_TRUE(p->rows.empty());
    PushHeroes({Hero(2, 10001, {{"level", 31}})}, 110);
    EXPECT_FALSE(p->rows.empty());
}

TEST_F(BuZhenPanelTest, EarlyCampaignBringsTheLineUpTipsBack) {
    Heroes(4);
    PushLineUp({1, 2, 3, 4, 5, 0});
    if (!game().dataPool->openSystemModel) game().dataPool->openSystemModel = MakeOwnedService<OpenSystemModel>();
    OpenSystemModel& open = *game().dataPool->openSystemModel;
    open.openBtns = {34, 78, 79, 80, 86};
    open.openBtnsTemp = {78, 80};
    // Must be set before Open, because the buttons are changed while the panel opens. Of the five
    // open ids, 78, 79 and 80 go and 34 and 86 stay; 79 goes although it is missing from
    // openBtnsTemp.
    guaji = 39;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(open.openBtns, (std::vector<int32_t>{34, 86}));
    EXPECT_TRUE(open.openBtnsTemp.empty());
}

TEST_F(BuZhenPanelTest, HintPointsAtTheSlotForTheRole) {
    auto row = [&](int type) {
        // The rows are static and their number is fixed, so the pointers handed out stay valid
        // through all the calls below.
        static std::vector<StaticHeroVo> rows(4);
        rows[type].type = type;
        return &rows[type];
    };
    const StaticHeroVo* atk = row(1);
    const StaticHeroVo* sup = row(2);
    const StaticHeroVo* def = row(3);
    // A support hero, back row full of attack heroes, slot 1 the only empty one.
    EXPECT_EQ(BuZhenGuide::TuiJianPos(2, {def, nullptr, def, atk, atk, atk}), 1);
    // An attack hero, back row full of support heroes: nothing.
    EXPECT_EQ(BuZhenGuide::TuiJianPos(1, {nullptr, nullptr, nullptr, sup, sup, sup}), -1);
    // With no free slot in the back row, the attack hero is sent to slot 4, where a defence hero
    // stands out of place. The three empty front slots are not offered.
    EXPECT_EQ(BuZhenGuide::TuiJianPos(1, {nullptr, nullptr, nullptr, sup, def, sup}), 4);
    // The same rule in the front row: the attack hero on slot 2 gives way, even though the whole
    // back row is empty.
    EXPECT_EQ(BuZhenGuide::TuiJianPos(3, {def, def, atk, nullptr, nullptr, nullptr}), 2);
    EXPECT_EQ(BuZhenGuide::TuiJianPos(0, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}), -1);

    Heroes(3);
    PushLineUp({1, 0, 0, 0, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    Card(p, 2)->ClickShangZhen(); // template 10001: type 1, attack
    BuZhenGuide* g = p->buzhenGuide.Get();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->gameObject()->activeSelf());
    // Slots 3 to 5 are all empty, so the first of them is recommended, and the left-hand pointer
    // is shown for it.
    EXPECT_EQ(g->recommended, 3);
    EXPECT_TRUE(g->objTuiJianZuo->activeSelf());
    EXPECT_FALSE(g->objTuiJianYou->activeSelf());
    EXPECT_EQ(g->txtGuide->text(), "我是脆弱的攻击型角色，请让我站在后排");
}

TEST_F(BuZhenPanelTest, MainRoleCardAndRedDotThreshold) {
    Heroes(1);
    PushLineUp({1, 2, 0, 0, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    BuZhenInfoCell* main = p->infoCells[0].Get();
    EXPECT_TRUE(main->txtNameMain->gameObject()->activeSelf());
    EXPECT_EQ(main->txtNameMain->text(), "玩家");
    EXPECT_FALSE(main->txtName->gameObject()->activeSelf());
    EXPECT_FALSE(main->txtStarNum->gameObject()->activeSelf());
    EXPECT_EQ(main->imgColorBgBuZhen->spriteName(), "buzhen_zhujue");
    EXPECT_FALSE(main->blShengXing || main->blShengJie || main->blJiBan);
    BuZhenInfoCell* other = p->infoCells[1].Get();
    EXPECT_TRUE(other->txtName->gameObject()->activeSelf());
    // Set directly, so that the level limit of the dot is tested apart from the way the flag is
    // computed. UpdateRedPoint hides the dot at level 17 and shows it at 18 with the flag
    // unchanged.
    other->blSkill = true;
    guaji = 17;
    other->UpdateRedPoint();
    EXPECT_FALSE(other->redPoint->activeSelf());
    guaji = 18;
    other->UpdateRedPoint();
    EXPECT_TRUE(other->redPoint->activeSelf());
    EXPECT_FALSE(p->infoCells[2]->container->activeSelf());
}

TEST_F(BuZhenPanelTest, RecommendedRowShowsTheTemplatesItsIconsAreNamedBy) {
    plat::GameObject* row = runtime().Create("row");
    // The row stays inactive until its five icons are assigned, so that activating it finds them
    // all in place.
    row->SetActive(false);
    auto* bar = row->AddComponent<ZhenRongTuiJianBar>();
    const char* names[] = {"10001", "10002", "x7", "10004", "10005"};
    plat::Ref<HeroIcon>* refs[] = {&bar->heroIcon0, &bar->heroIcon1, &bar->heroIcon2, &bar->heroIcon3, &bar->heroIcon4};
    for (int i = 0; i < 5; ++i) *refs[i] = runtime().Create(names[i], row)->AddComponent<HeroIcon>();
    row->SetActive(true);
    Frame();
    ASSERT_NE(bar->heroIcon0->heroVo, nullptr);
    EXPECT_EQ(bar->heroIcon0->heroVo->templateId, 10001);
    // The last icon is filled as well, so the bad name in the middle does not stop the ones after
    // it.
    EXPECT_EQ(bar->heroIcon4->heroVo->templateId, 10005);
    EXPECT_EQ(bar->heroIcon2->heroVo, nullptr); // a name that is no id is logged and skipped
}

TEST_F(BuZhenPanelTest, FilterTabsKeepOneZhongzuAndSwitchingLineUpsResetsThem) {
    Heroes(6); // templates 10001..10006: zhongzu 0, 1, 2, 3, 4, 0
    PushLineUp({1, 0, 0, 0, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->tabScrollView, nullptr);
    EXPECT_EQ(p->nowSortPos, -1);
    auto heroes = [&] {
        std::vector<int> out;
        for (const auto& row : p->rows)
            for (const auto& h : row)
                if (h) out.push_back(h->templateId);
        return out;
    };
    auto underMarker = [&](int index) {
        // The strip may come to rest a fraction off, so a tab counts as under the marker within
        // one unit.
        auto* tab = p->tabScrollView->GetBar(index);
        return tab && std::fabs(tab->gameObject()->WorldPosition().x - p->tsSelect->WorldPosition().x) < 1;
    };
    // Seven heroes were pushed; the main role is left out of the list.
    EXPECT_EQ(heroes().size(), 6u);
    EXPECT_TRUE(underMarker(1)); // "all" rests under the marker at the start
    // A tap springs the strip; the tab chosen is the one that comes under the marker.
    auto* tab = dynamic_cast<BuZhenHeroPosBar*>(p->tabScrollView->GetBar(2)); // value 0
    ASSERT_NE(tab, nullptr);
    tab->BtnClick(tab->gameObject());
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(p->nowSortPos, 0);
    EXPECT_TRUE(underMarker(2));
    // 10006 comes before 10001 because the filtered list keeps the usual order, quality 6 before
    // quality 1.
    EXPECT_EQ(heroes(), (std::vector<int>{10006, 10001}));
    EXPECT_TRUE(tab->imgSelect->activeSelf());
    // Scrolling by hand chooses the nearest tab as it passes; a spacer is never chosen.
    p->tabScrollView->MoveToOffset({300, 0}); // value 3 under the marker
    EXPECT_EQ(p->nowSortPos, 3);
    EXPECT_EQ(heroes(), (std::vector<int>{10004}));
    p->tabScrollView->MoveToOffset({400, 0}); // value 4, the last before the spacer
    EXPECT_EQ(p->nowSortPos, 4);
    p->SpringOnFinished(7); // no template has it: five empty rows
    EXPECT_TRUE(heroes().empty());
    EXPECT_EQ(p->rows.size(), 5u);
    // Choosing a line-up goes back to "all" in three places at once: the filter value, the strip's
    // position and the list.
    p->OnSaveSelect(11);
    EXPECT_EQ(p->nowSortPos, -1);
    EXPECT_TRUE(underMarker(1));
    EXPECT_EQ(heroes().size(), 6u);
}

TEST_F(BuZhenPanelTest, PointerDragOfASlotOntoAnotherSendsTheMove) {
    Heroes(3);
    PushLineUp({1, 2, 0, 0, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    const plat::Vec3 from = p->heroCells[1]->gameObject()->localPosition();
    const plat::Vec3 to = p->heroCells[4]->gameObject()->localPosition();
    // Unlike the drop test above, this goes through pointer input on the slot itself. The extra 20
    // in x leaves the drop off centre but within the 75 that still counts as slot 4.
    ASSERT_TRUE(driver.Drag("UIRoot/Center/BuZhenPanel/Stage/slot1", {to.x - from.x + 20, to.y - from.y}, 20));
    Frame();
    const auto sent = Sent(23);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pos"], 4);
    EXPECT_EQ(sent[0]["heroIndex"], 2);
    // The slot jumps back; the line-up changes only with the push.
    EXPECT_FLOAT_EQ(p->heroCells[1]->gameObject()->localPosition().x, from.x);
}

namespace {

// The hub's answers for the slot cards: a flag is on while its name is in `on`; the hero
// predicates answer for hero 2 only.
class BuZhenCardFlagsTest : public BuZhenPanelTest {
protected:
    BuZhenCardFlagsTest() {
        BuZhenReads& r = BuZhenReads::hooks;
        // Clears the global hooks first, so that a read this fixture does not set keeps nothing
        // from another test. They are set before Open because the cards read them when they are
        // drawn.
        r = {};
        auto hero = [this](const char* name) {
            return [this, name](const HeroVo& h) { return h.index == 2 && on.count(name) != 0; };
        };
        auto flag = [this](const char* name) { return [this, name] { return on.count(name) != 0; }; };
        r.skillLevelUp = hero("skill");
        r.danYao = hero("danYao");
        r.zhuangBeiUp = hero("zhuangBeiUp");
        r.zhuangBeiStrength = hero("zhuangBeiStrength");
        r.shengXingShengJie = [this](const HeroVo& h) {
            return std::array<bool, 2>{h.index == 2 && on.count("shengXing"), h.index == 2 && on.count("shengJie")};
        };
        r.jiBan = [this](const StaticHeroVo&, const HeroVo& h) { return h.index == 2 && on.count("jiBan") != 0; };
        r.shenQi = [this](int32_t) { return on.count("shenQi") != 0; };
        r.zhuZhanCell = [this](int32_t) { return on.count("zhuZhan") != 0; };
        r.mainRoleSkill = flag("mainSkill");
        r.mainDanYao = flag("mainDanYao");
        r.mainZhuangBeiUp = flag("mainZhuangBeiUp");
        r.mainZhuangBeiStrength = flag("mainZhuangBeiStrength");
        // High enough both for the dot, from 18, and for the skill flag, from 36.
        guaji = 40;
        Heroes(2);
        PushLineUp({1, 2, 0, 0, 0, 0});
        panel = Open();
    }
    // A full draw, as for a hero newly placed.
    void Redraw(BuZhenInfoCell* card) {
        // The hero and its row are taken out first because the card is emptied next; the shared
        // pointer keeps the record alive meanwhile.
        std::shared_ptr<HeroVo> h = card->nowHero;
        const StaticHeroVo* row = card->staticHeroVo;
        card->Create(nullptr, nullptr);
        card->Create(h, row);
    }
    bool Dot(int slot) { return panel->infoCells[size_t(slot)]->redPoint->activeSelf(); }
    // Raises the event with an empty parameter and no change of data, so what changes on a card
    // comes from the hooks being read again.
    void Raise(int pd) { EventCenter::instance->CallEvent(pd, EventParam{}); }
    std::set<std::string> on;
    BuZhenPanel* panel = nullptr;
};

} // namespace

TEST_F(BuZhenCardFlagsTest, AnyOfTheNineFlagsLightsTheDot) {
    ASSERT_NE(panel, nullptr);
    BuZhenInfoCell* card = panel->infoCells[1].Get();
    EXPECT_FALSE(Dot(1));
    // One flag is on at a time, so none can hide behind another, and the redraw with the set empty
    // shows that the flag is read again and not kept.
    for (const char* name : {"skill", "danYao", "zhuangBeiUp", "zhuangBeiStrength", "shengXing", "shengJie", "jiBan",
                             "shenQi", "zhuZhan"}) {
        on = {name};
        Redraw(card);
        EXPECT_TRUE(Dot(1)) << name;
        on.clear();
        Redraw(card);
        EXPECT_FALSE(Dot(1)) << name;
    }
    // The main role reads the hub's own flags of the main role, never the hero predicates.
    on = {"zhuangBeiUp", "shengXing", "jiBan"};
    Redraw(panel->infoCells[0].Get());
    EXPECT_FALSE(Dot(0));
    on = {"mainZhuangBeiUp"};
    Redraw(panel->infoCells[0].Get());
    EXPECT_TRUE(Dot(0));
}

TEST_F(BuZhenCardFlagsTest, PushesRecomputeTheirFlags) {
    ASSERT_NE(panel, nullptr);
    BuZhenInfoCell* card = panel->infoCells[1].Get();
    on = {"zhuangBeiStrength"};
    Raise(EquipModel::kPd); // equipment
    EXPECT_TRUE(card->blZhuangBeiStrength);
    EXPECT_TRUE(Dot(1));
    on = {"jiBan"};
    Raise(Opcodes::RESPONSE_ROLE_INFO); // role: only the bond flag
    EXPECT_TRUE(card->blJiBan);
    // "zhuangBeiStrength" is no longer in the set, yet the flag stays on: the role push does not
    // read the equipment again.
    EXPECT_TRUE(card->blZhuangBeiStrength);
    on = {"zhuZhan"};
    Raise(ZhuZhanModel::kPd); // assist heroes
    EXPECT_TRUE(card->blZhuZhan);
    // The bag changes the pill flag; the dot shows it at its next redraw.
    on = {"danYao"};
    // These three turn off the equipment, bond and assist flags left on above. Without them the
    // dot would still be lit and would say nothing about the pill flag.
    Raise(EquipModel::kPd);
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    Raise(ZhuZhanModel::kPd);
    EXPECT_FALSE(Dot(1));
    Raise(Opcodes::RESPONSE_PACKAGE);
    EXPECT_TRUE(card->blDanYao);
    EXPECT_FALSE(Dot(1));
    Raise(EquipModel::kPd);
    EXPECT_TRUE(Dot(1));
    // The hero push also redraws the numbers of the card's own record.
    PushHeroes({Hero(2, 10001, {{"level", 33}})});
    EXPECT_EQ(card->txtLevel->text(), "Lv33");
    // An empty slot's card ignores every push.
    for (int pd : {1001, 1003, 1007, 1113}) Raise(pd);
    EXPECT_FALSE(panel->infoCells[3]->container->activeSelf());
}

TEST_F(BuZhenCardFlagsTest, SkillFlagCountsFromCampaignLevel36AndKeepsItsValueBelow) {
    ASSERT_NE(panel, nullptr);
    BuZhenInfoCell* card = panel->infoCells[1].Get();
    guaji = 35;
    on = {"skill"};
    PushHeroes({Hero(2, 10001)});
    EXPECT_FALSE(card->blSkill);
    guaji = 36;
    PushHeroes({Hero(2, 10001)});
    EXPECT_TRUE(card->blSkill);
    // Below 36 the push leaves the flag alone in both directions: the first push at 35 did not set
    // it, and this one does not clear it although the hook would now answer false.
    guaji = 35;
    on.clear();
    PushHeroes({Hero(2, 10001)});
    EXPECT_TRUE(card->blSkill);
}

TEST_F(BuZhenCardFlagsTest, AssistMarkersFromThreeRebirthsOn) {
    ASSERT_NE(panel, nullptr);
    BuZhenReads::ZuZhan record;
    // 0 is an empty position and 99 names no hero in the record; both get the "buzhen_zzhui"
    // marker. Hero 5 of quality 6 gives "buzhen_zzhong" and hero 6 of quality 5 "buzhen_zzcheng".
    // Hero 7 holds no position and appears nowhere.
    record.posHeroIndexs = {0, 5, 6, 99};
    record.heros = {H(5, 10006), H(6, 10005), H(7, 10004)}; // qualities 6, 5, 4
    // The record is captured by reference and copied out at each call, so changing it later in the
    // test takes effect at the next push.
    BuZhenReads::hooks.zuZhan = [&](int32_t tpl) { return tpl == 10001 ? std::optional(record) : std::nullopt; };
    BuZhenInfoCell* card = panel->infoCells[1].Get();
    auto names = [](const std::vector<plat::Ref<plat::UISprite>>& markers) {
        std::vector<std::string> out;
        for (const auto& m : markers) out.push_back(m->spriteName());
        return out;
    };
    const std::vector<std::string> untouched = names(card->imgZhuZhan);
    int zhuanshen = 2;
    BuZhenPanelHooks::hooks.zhuanshen = [&] { return zhuanshen; };
    Raise(ZhuZhanModel::kPd);
    EXPECT_EQ(names(card->imgZhuZhan), untouched);
    EXPECT_FALSE(card->groupZhuZhan->activeSelf());
    zhuanshen = 3;
    Raise(ZhuZhanModel::kPd);
    EXPECT_EQ(names(card->imgZhuZhan), (std::vector<std::string>{"buzhen_zzhui", "buzhen_zzhong", "buzhen_zzcheng", "buzhen_zzhui"}));
    EXPECT_TRUE(card->groupZhuZhan->activeSelf());
    // Only empty positions: the group stays hidden.
    record.posHeroIndexs = {0, 0, 0, 0};
    Raise(ZhuZhanModel::kPd);
    EXPECT_FALSE(card->groupZhuZhan->activeSelf());
}

TEST_F(BuZhenCardFlagsTest, PlacingModeShowsTheHerosDetailsAndAssistMarkers) {
    ASSERT_NE(panel, nullptr);
    // Hero 3 changes from template 10002 to 10006 here, which the name expected below depends on.
    // Heroes 3 and 5 are not in the line-up.
    PushHeroes({Hero(3, 10006, {{"level", 27}}), Hero(5, 10005)});
    BuZhenReads::ZuZhan record{{5, 0, 0, 0}, {H(5, 10005)}};
    BuZhenReads::hooks.zuZhan = [&](int32_t) { return std::optional(record); };
    BuZhenPanelHooks::hooks.zhuanshen = [] { return 3; };
    BuZhenHeroCell* card = Card(panel, 3);
    ASSERT_NE(card, nullptr);
    card->ClickShangZhen();
    ASSERT_NE(panel->nowSelectHero, nullptr);
    ASSERT_NE(panel->nowSelectHero->heroVo, nullptr);
    EXPECT_EQ(panel->nowSelectHero->heroVo->index, 3);
    EXPECT_EQ(panel->nowSelectHero->txtLevel->text(), HeroUi::LevelText(27));
    EXPECT_EQ(panel->txtSelectName->text(), "英雄10006");
    EXPECT_TRUE(panel->groupZhuZhan->activeSelf());
    EXPECT_EQ(panel->imgZhuZhan[0]->spriteName(), "buzhen_zzcheng");
}

TEST_F(BuZhenPanelTest, AwakenedHeroesComeFirstWithinTheirQuality) {
    PushHeroes({Hero(1, 80000001), Hero(2, 10011), Hero(3, 10005)}); // both quality 5
    PushLineUp({1, 0, 0, 0, 0, 0});
    BuZhenPanel* p = Open();
    ASSERT_NE(p, nullptr);
    // Without awakened heroes the tie in quality, rank, stars and level falls to the higher
    // template id. This is the order the hook has to turn round.
    EXPECT_EQ(p->rows[0][0]->templateId, 10011);
    int asked = 0;
    BuZhenPanelHooks::hooks.awakened = [&] {
        ++asked;
        return std::vector<int32_t>{10005};
    };
    p->UpdateHero();
    EXPECT_EQ(p->rows[0][0]->templateId, 10005);
    EXPECT_EQ(p->rows[0][1]->templateId, 10011);
    EXPECT_EQ(asked, 1); // read once per rebuild
}

TEST_F(BuZhenPanelTest, RecommendedLineUpPanelOpensByIdWithItsRows) {
    plat::GameObject* go = ui->Create(PANEL_ID::ZhenRongTuiJianPanel);
    ASSERT_NE(go, nullptr);
    Frame();
    auto* p = go->GetComponent<ZhenRongTuiJianPanel>();
    ASSERT_NE(p, nullptr);
    // Stops an empty panel from passing, since the loop below would then check nothing.
    ASSERT_FALSE(p->bars.empty());
    for (const auto& bar : p->bars) {
        ASSERT_NE(bar, nullptr);
        for (HeroIcon* icon : {bar->heroIcon0.Get(), bar->heroIcon1.Get(), bar->heroIcon2.Get(), bar->heroIcon3.Get(), bar->heroIcon4.Get()}) {
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(icon->heroVo, nullptr) << icon->gameObject()->name();
            EXPECT_EQ(std::to_string(icon->heroVo->templateId), icon->gameObject()->name());
        }
    }
}

// A hero's talk bubble stands at its own slot's height on both line-up screens, over no other
// slot's number.
TEST_F(BuZhenPanelTest, TalkBubblesStandBesideTheirSpeaker) {
    Heroes(6);
    for (int sys : {0, 1}) {
        SCOPED_TRACE(sys);
        BuZhenPanel* p = Open(sys);
        ASSERT_NE(p, nullptr);
        plat::GameObject* root = p->gameObject();
        auto* bubbles = root->GetComponentInChildren<BuZhenBubbles>(true);
        ASSERT_NE(bubbles, nullptr);
        const auto rectAt = [root](const std::string& path) {
            plat::GameObject* go = root->Find(path);
            return go ? go->GetComponent<plat::Widget>()->WorldRect() : plat::Rect{};
        };
        for (int slot = 0; slot < 6; ++slot) {
            // The speaker is the number before "|", so each slot can be tried although no line-up
            // was pushed and no hero stands there.
            bubbles->StartTalks({{std::to_string(slot) + "|冷吗"}});
            // Waits for the bubble to finish growing, since its rectangle would be too small
            // before that.
            for (int i = 0; i < 30 && !bubbles->ifUpdate; ++i) Frame();
            const plat::Rect bubble = bubbles->imgBg->GetComponent<plat::Widget>()->WorldRect();
            const plat::Rect speaker = rectAt("Stage/slot" + std::to_string(slot));
            EXPECT_TRUE(bubble.center().y > speaker.y && bubble.center().y < speaker.yMax()) << "slot " << slot;
            for (int other = 0; other < 6; ++other)
                EXPECT_FALSE(bubble.Overlaps(rectAt("Stage/slot" + std::to_string(other) + "/txtSlot")))
                    << "slot " << slot << "'s bubble over slot " << other << "'s number";
            bubbles->Hide();
        }
        // The first screen is destroyed and given a frame before the second opens, so the two are
        // never open together.
        ui->Destroy(sys == 0 ? PANEL_ID::BuZhenPanel : PANEL_ID::BuZhenPanel2);
        Frame();
    }
}
