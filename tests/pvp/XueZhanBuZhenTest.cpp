/*
 * Drives the blood arena line-up editor through taps, drags, the hero list, saving and training.
 * The fixture fills the hero model and static tables, puts a line-up into the arena model and
 * opens the editor on it. Tests then call the handlers of icons and cards directly and compare the
 * editor's three rows, its tips and the requests it sends. The rows are reached through a static
 * accessor, so they are read apart from what the icons draw. The arena and hero screens are stubs,
 * which is enough to see the editor leave and return.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "pvp/arena/lineup/XueZhanBuZhenCell.h"
#include "pvp/arena/lineup/XueZhanBuZhenCellIcon.h"
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/lineup/PvpBuZhenHooks.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/PanelSceneTest.h"
#include "ui/lists/EndlessScrollView.h"
#include "support/RegisterFeatures.h"
#include "ui/panels/args/HeroPanelArgs.h"

namespace {

using json = nlohmann::json;
using Panel = XueZhanBuZhenPanel;

// The hero feature is registered for its components phase only and herocraft for its components,
// while pvp, which is under test, is registered as a whole feature.
void RegisterScene() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::herocraft());
    testsupport::RegisterFeatures(ClientLayer::pvp());
}

// The editor on the shipped templates with heroes 1 (the main hero) to 12 and a line-up of
// three starters and five substitutes: heroes 9 to 12 are free.
class XueZhanBuZhenTest : public testsupport::PanelSceneTest<> {
protected:
    XueZhanBuZhenTest() : PanelSceneTest({.registerFeature = &RegisterScene, .openFrames = 2, .templatesAsAssets = true}) {
        DataPool& pool = *game().dataPool;
        pool.heroModel = MakeOwnedService<HeroModel>();
        pool.heroTuJianGuanModel = MakeOwnedService<HeroTuJianGuanModel>();
        // Built through the pool's own factory, unlike the two hero models above, which are made
        // directly.
        pool.xueZhanModel = pool.factories.xueZhanModel();
        // The tables start empty. Own adds a hero row when a template is first used, so a test
        // sees only the rows it asked for.
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
        tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        tables.staticShenQiPool = std::make_unique<StaticShenQiPool>();
        // Power is 100 times the index, which makes a row's total easy to check by hand. Colour is
        // i % 6 + 1, so heroes 1 to 5 get 2 to 6, hero 6 gets 1 and the cycle repeats.
        for (int i = 1; i <= 12; ++i) Own(i, 10000 + i, 3, i % 6 + 1)->zhanli = 100 * i;
        Own(1)->isMainRole = true;
        // The editor goes to these two screens when it closes or opens training. The hero screen's
        // stub also keeps its arguments for the training test to read.
        StubPanel(ToInt(PANEL_ID::XueZhanJJCPanel));
        ArgsStub(ToInt(PANEL_ID::HeroPanel));
        ConnectSession();
    }

    // Two uses in one: with an index alone it looks up an owned hero, with a template id it
    // creates one and adds it to the model. A lookup of an index nobody owns creates nothing.
    std::shared_ptr<HeroVo> Own(int32_t index, int32_t templateId = 0, int32_t star = 0, int32_t color = 0) {
        if (templateId == 0) return game().dataPool->heroModel->GetHero(index);
        // One static row per template. A second hero of a known template shares the first one's
        // row, so the colour passed for it has no effect.
        if (!tables.staticHeroPool->GetStaticDataVo(templateId)) {
            StaticHeroVo& r = tables.staticHeroPool->datapool.emplace_back();
            r.templeteId = templateId;
            r.color = color;
            r.shortName = "h" + std::to_string(templateId);
            r.icon = "icon" + std::to_string(templateId);
        }
        auto h = std::make_shared<HeroVo>();
        h->index = index;
        h->templateId = templateId;
        h->star = star;
        h->level = 10 + index;
        game().dataPool->heroModel->cells.push_back(h);
        return h;
    }
    // The three power totals are sent as 0, so a total seen on the screen has been worked out by
    // the editor from its heroes.
    static json LineUp(json zhenrong, json qianpai, json houpai) {
        return {{"pd", XueZhanModel::kPdBuZhen}, {"zhenrong", zhenrong}, {"qianpai", qianpai}, {"houpai", houpai},
                {"zhenrongZl", 0}, {"qianpaiZl", 0}, {"houpaiZl", 0}};
    }
    Panel* OpenEditor(const json& lineUp = LineUp({1, 2, 3, 0, 0}, {4, 5, 6, 0}, {7, 8, 0, 0})) {
        // The model has to hold the line-up before the editor opens, because the editor builds its
        // rows from it.
        game().dataPool->xueZhanModel->UpdateBuZhen(lineUp);
        return Open<Panel>(PANEL_ID::XueZhanBuZhenPanel);
    }
    // Rows count from 1 (starters, then the two substitute rows) and slots from 0. Nothing checks
    // the range or the cast, so callers must name a slot that exists.
    XueZhanBuZhenCellIcon* Icon(Panel* p, int pos, int slot) {
        return static_cast<XueZhanBuZhenCellIcon*>(p->Icons(pos)[size_t(slot)].Get());
    }
    // The hero indexes of the three rows, row by row.
    std::vector<std::vector<int>> Slots() {
        // Reads the data rows and not the icons, with 0 for an empty slot. A test of what is drawn
        // has to look at the icons as well.
        std::vector<std::vector<int>> out;
        for (int pos = 1; pos <= 3; ++pos) {
            auto& row = out.emplace_back();
            for (const auto& h : Panel::Row(pos)->value) row.push_back(h ? h->index : 0);
        }
        return out;
    }
    // A drag of the slot released `at` from the target slot's home.
    void Drag(XueZhanBuZhenCellIcon* from, XueZhanBuZhenCellIcon* onto, plat::Vec3 at = {}) {
        from->OnDragDropStart();
        const plat::Vec3 p = onto->initPos;
        from->gameObject()->SetLocalPosition({p.x + at.x, p.y + at.y, 0});
        // Released over no object: the editor must find the target from where the icon was
        // dropped, which is what lets the tests probe the distance limit.
        from->OnDragDropRelease(nullptr);
    }
    XueZhanBuZhenCell* Card(Panel* p, int32_t heroIndex) {
        // Inactive cells are searched too, so null means that no cell holds the hero, not merely
        // that its cell is hidden.
        for (auto* c : p->gameObject()->GetComponentsInChildren<XueZhanBuZhenCell>(true))
            if (c->nowHero && c->nowHero->index == heroIndex) return c;
        return nullptr;
    }
    // Sends the event that marks a hero as picked, skipping the list and its checks. The next tap
    // on a slot then acts on this hero.
    void Pick(int32_t heroIndex) { EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(Own(heroIndex))); }
};

TEST_F(XueZhanBuZhenTest, TapsAndDropsKeepTheMainHeroAndFiveSubstitutes) {
    Panel* p = OpenEditor();
    ASSERT_TRUE(p);
    // Heroes 4 to 8 already make five substitutes, the limit. Filling an empty substitute slot
    // from outside must therefore fail, while swaps and replacements keep the count at five and
    // are allowed.
    const std::vector<std::vector<int>> start = {{1, 2, 3, 0, 0}, {4, 5, 6, 0}, {7, 8, 0, 0}};
    ASSERT_EQ(Slots(), start);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string tip;
        std::vector<std::vector<int>> after{}; // empty: unchanged
        bool picked = false;                 // a pick still stands afterwards
    };
    // The last drops fix the reach of a slot: 59.9 units from its home still counts and 60 does
    // not, tried once along x and once along y.
    const std::vector<Case> cases = {
        {"starter onto an empty substitute slot", [&] { Drag(Icon(p, 1, 1), Icon(p, 2, 3)); }, "最多上阵五个替补伙伴"},
        {"starter onto an occupied substitute slot", [&] { Drag(Icon(p, 1, 1), Icon(p, 2, 0)); }, "",
         {{1, 4, 3, 0, 0}, {2, 5, 6, 0}, {7, 8, 0, 0}}},
        {"substitute between substitute slots", [&] { Drag(Icon(p, 2, 0), Icon(p, 3, 3)); }, "",
         {{1, 2, 3, 0, 0}, {0, 5, 6, 0}, {7, 8, 0, 4}}},
        {"tap on an empty substitute slot, nothing picked", [&] { Icon(p, 3, 2)->OnItemClick(); }, "最多上阵五个替补伙伴"},
        {"tap on an empty substitute slot, picked",
         [&] {
             // The refusal also drops the pick: this case expects none to stand afterwards, unlike
             // the tap on the main hero's slot below, which keeps it.
             Pick(9);
             Icon(p, 3, 2)->OnItemClick();
         },
         "最多上阵五个替补伙伴"},
        {"picked hero onto an occupied substitute slot",
         [&] {
             // Hero 9 takes hero 4's place, so there are still five substitutes and no tip
             // appears.
             Pick(9);
             Icon(p, 2, 0)->OnItemClick();
         },
         "", {{1, 2, 3, 0, 0}, {9, 5, 6, 0}, {7, 8, 0, 0}}},
        {"substitute onto the main hero's slot", [&] { Drag(Icon(p, 2, 0), Icon(p, 1, 0)); }, "主角不能替补"},
        {"main hero onto a substitute slot", [&] { Drag(Icon(p, 1, 0), Icon(p, 3, 0)); }, "主角不能替补"},
        {"main hero to another starter slot", [&] { Drag(Icon(p, 1, 0), Icon(p, 1, 4)); }, "",
         {{0, 2, 3, 0, 1}, {4, 5, 6, 0}, {7, 8, 0, 0}}},
        {"tap on the main hero's slot, picked",
         [&] {
             Pick(9);
             Icon(p, 1, 0)->OnItemClick();
         },
         "主角不能下阵", {}, true},
        {"tap on a starter, nothing picked, takes it out", [&] { Icon(p, 1, 2)->OnItemClick(); }, "",
         {{1, 2, 0, 0, 0}, {4, 5, 6, 0}, {7, 8, 0, 0}}},
        {"drop 59.9 units away", [&] { Drag(Icon(p, 1, 1), Icon(p, 1, 3), {59.9f, 0, 0}); }, "",
         {{1, 0, 3, 2, 0}, {4, 5, 6, 0}, {7, 8, 0, 0}}},
        {"drop 60 units away", [&] { Drag(Icon(p, 1, 1), Icon(p, 1, 3), {0, 60, 0}); }, ""},
        {"drag from an empty slot", [&] { Drag(Icon(p, 1, 3), Icon(p, 1, 1)); }, ""},
    };
    for (const Case& c : cases) {
        // Reloads the starting line-up, so no case sees the edits of the one before. It must clear
        // a standing pick as well, or the case after the main hero's tap would start with hero 9
        // in hand.
        p->UpdateBuZhen();
        // Without this, a case that expects no tip would find the previous one's.
        ui->tips.clear();
        c.act();
        EXPECT_EQ(LastTip(), c.tip) << c.what;
        EXPECT_EQ(Slots(), c.after.empty() ? start : c.after) << c.what;
        EXPECT_EQ(p->currentHeroVo != nullptr, c.picked) << c.what;
        // Whether a drop succeeds or fails, the icon returns to its home; only the heroes change
        // places.
        for (int pos = 1; pos <= 3; ++pos)
            for (const auto& icon : p->Icons(pos)) EXPECT_EQ(icon->gameObject()->localPosition(), icon->initPos) << c.what;
    }
    // A slot with an index-0 record never starts moving.
    Panel::Row(1)->Set(3, std::make_shared<HeroVo>());
    p->ShowView();
    Icon(p, 1, 3)->OnDragDropStart();
    EXPECT_FALSE(Icon(p, 1, 3)->ifMv);
    // The same call on a filled slot does start a move, which shows that the refusal above comes
    // from the record and not from the setup.
    Icon(p, 1, 1)->OnDragDropStart();
    EXPECT_TRUE(Icon(p, 1, 1)->ifMv);
}

// A slot emptied by a tap, by its take-out button or by a drop draws nothing of the hero it held:
// the name under it is outside the card and once kept the last hero's.
TEST_F(XueZhanBuZhenTest, AnEmptiedSlotDrawsNoHero) {
    Panel* p = OpenEditor(LineUp({1, 2, 3, 4, 0}, {5, 0, 0, 0}, {0, 0, 0, 0}));
    ASSERT_TRUE(p);
    // Returns the names of whatever is still drawn in place of a yes or no, so a failure says
    // which label or texture was left. Inactive children are not searched, since they are not on
    // screen.
    auto drawsNothing = [](XueZhanBuZhenCellIcon* slot) {
        std::vector<std::string> shown;
        for (auto* l : slot->gameObject()->GetComponentsInChildren<plat::UILabel>(false))
            if (!l->text().empty()) shown.push_back(l->gameObject()->name() + "=" + l->text());
        for (auto* t : slot->gameObject()->GetComponentsInChildren<plat::UITexture>(false)) shown.push_back(t->gameObject()->name());
        return shown;
    };
    // Makes sure the name was drawn to begin with; otherwise the emptiness checked below would
    // prove nothing.
    ASSERT_EQ(Icon(p, 1, 2)->heroIcon->txtName->text(), "h10003");
    // Three ways to empty a slot: a tap, the take-out button and a drag to another slot.
    Icon(p, 1, 2)->OnItemClick();
    Icon(p, 1, 3)->BtnClick(Icon(p, 1, 3)->btnXiaZhen.Get());
    Drag(Icon(p, 2, 0), Icon(p, 2, 2));
    ASSERT_EQ(Slots(), (std::vector<std::vector<int>>{{1, 2, 0, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 0}}));
    for (auto [pos, slot] : std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 0}})
        EXPECT_EQ(drawsNothing(Icon(p, pos, slot)), std::vector<std::string>{}) << pos << "/" << slot;
    // The drag must carry the drawing along: the target slot now shows hero 5's name.
    EXPECT_EQ(Icon(p, 2, 2)->heroIcon->txtName->text(), "h10005");
}

// The list's padding cells draw nothing; a cell shows again once a hero fills it.
TEST_F(XueZhanBuZhenTest, EmptyListCellsAreHidden) {
    Panel* p = OpenEditor();
    ASSERT_TRUE(p);
    // Collects active cells only, and sorts them so the result does not depend on cell order. A
    // visible padding cell would add a 0.
    auto shown = [&] {
        std::vector<int> out; // the hero index of each active cell, in list order
        for (auto* c : p->scroller->gameObject()->GetComponentsInChildren<XueZhanBuZhenCell>(false)) out.push_back(c->nowHero ? c->nowHero->index : 0);
        std::sort(out.begin(), out.end());
        return out;
    };
    // Four free heroes would fit in one row of four, yet the list is padded to five, so 16 of its
    // 20 cells must stay hidden.
    ASSERT_EQ(p->rows.size(), 5u);
    EXPECT_EQ(shown(), (std::vector<int>{9, 10, 11, 12}));
    Icon(p, 1, 2)->OnItemClick(); // hero 3 back to the list, on a cell that was empty
    EXPECT_EQ(shown(), (std::vector<int>{3, 9, 10, 11, 12}));
    Icon(p, 1, 1)->OnItemClick();
    // Slot 2 has been empty since hero 3 left and nothing is picked, so this tap has no hero to
    // move. Hero 2 is the one taken out by the line before.
    Icon(p, 1, 2)->OnItemClick();
    Pick(3);
    Icon(p, 1, 2)->OnItemClick(); // and out again: its cell empties and hides
    EXPECT_EQ(shown(), (std::vector<int>{2, 9, 10, 11, 12}));
}

TEST_F(XueZhanBuZhenTest, DeployRefusesASecondCopyAndPicksOtherwise) {
    // The template's row already exists, so this copy shares hero 2's colour; only its stars and
    // index differ.
    Own(13, 10002, 5, 6); // a second copy of placed hero 2's template
    Panel* p = OpenEditor();
    ASSERT_TRUE(p);
    XueZhanBuZhenCell* twin = Card(p, 13);
    ASSERT_TRUE(twin) << "a second copy of a placed template stays in the list";
    // The refusal compares templates, not indexes: hero 13 is not placed, but its template 10002
    // is.
    twin->BtnClick(twin->btnShangZhen.Get());
    EXPECT_EQ(LastTip(), "已有相同的英雄了");
    EXPECT_FALSE(p->currentHeroVo);
    XueZhanBuZhenCell* free = Card(p, 9);
    free->BtnClick(free->btnShangZhen.Get());
    EXPECT_EQ(p->currentHeroVo, Own(9));
    // While a pick stands, the list gives way to the selection group; placing the hero switches
    // them back.
    EXPECT_FALSE(p->scroller->gameObject()->activeSelf());
    EXPECT_TRUE(p->groupSelect->activeSelf());
    // An empty starter slot takes the pick; the hero leaves the list.
    Icon(p, 1, 3)->OnItemClick();
    EXPECT_EQ(Slots()[0], (std::vector<int>{1, 2, 3, 9, 0}));
    EXPECT_FALSE(p->currentHeroVo);
    EXPECT_TRUE(p->scroller->gameObject()->activeSelf());
    EXPECT_FALSE(p->groupSelect->activeSelf());
    EXPECT_FALSE(Card(p, 9));
    EXPECT_EQ(p->txtZhanLi0->text(), "1500"); // 100 + 200 + 300 + 900
}

TEST_F(XueZhanBuZhenTest, TheListLeavesOutPlacedAndHallHeroesInGradeOrder) {
    // The entry's "c" names hero 12, which is why 12 is missing from the order below although it
    // is in no row.
    game().dataPool->heroTuJianGuanModel->Update(json{{"tujians", {{{"a", 1}, {"b", 6}, {"c", 12}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}, {"h", 0}}}}});
    // The highest stars and colour would put this hero first, so finding it last shows that its
    // template decides.
    Own(13, Panel::kSpecialHero, 9, 6);
    // Three heroes of equal colour for the tie-breaks. 15 and 14 have five stars and the higher
    // template comes first; 16 shares 15's template but has four stars, so it follows both.
    Own(14, 20000, 5, 1);
    Own(15, 20001, 5, 1);
    Own(16, 20001, 4, 1);
    Panel* p = OpenEditor();
    ASSERT_TRUE(p);
    std::vector<int> order;
    for (const auto& row : p->rows)
        for (const auto& h : row)
            if (h) order.push_back(h->index);
    // Grades 5 (11), 4 (10), 3 (9), then grade 1 by stars and template; the special hero last.
    EXPECT_EQ(order, (std::vector<int>{11, 10, 9, 15, 14, 16, 13}));
    // A hero compared with itself must give 0, since a sort needs an order that is consistent.
    EXPECT_EQ(Panel::SortHero(*Own(9), *Own(9)), 0);

    // The expected counts are the rows needed plus two, and never below five: 13 heroes need 4
    // rows and get 6, 17 need 5 and get 7, while 0 and 12 get 5.
    for (auto [n, rows] : std::vector<std::pair<int, size_t>>{{0, 5}, {12, 5}, {13, 6}, {17, 7}}) {
        std::vector<std::shared_ptr<HeroVo>> heroes;
        // The same hero can be repeated because only the packing is checked, not who is in it.
        for (int i = 0; i < n; ++i) heroes.push_back(Own(1));
        const auto packed = Panel::Rows(heroes, 4);
        EXPECT_EQ(packed.size(), rows) << n;
        for (const auto& r : packed) EXPECT_EQ(r.size(), 4u);
    }
    // The list keeps its scroll position across a rebuild.
    for (int i = 17; i <= 40; ++i) Own(i, 30000 + i, 1, 1);
    // Rebuilds the list with the 24 heroes just added, which makes it long enough to scroll.
    p->ShowView();
    p->scroller->MoveToOffset({0, -300});
    Frame();
    const plat::Vec2 at = p->scroller->panel->clipOffset();
    // At offset 0 the comparison below would pass even if the rebuild had reset the list.
    ASSERT_NE(at.y, 0);
    Icon(p, 1, 2)->OnItemClick();
    EXPECT_EQ(p->scroller->panel->clipOffset(), at);
    // The anchors give the list the room between them.
    EXPECT_EQ(p->scroller->panel->baseClipRegion().w, 610);
}

TEST_F(XueZhanBuZhenTest, CardsShowGradeTypeAndTheirOwnButtons) {
    // Only the main hero is placed, so heroes 2 to 12 have cards in the list.
    Panel* p = OpenEditor(LineUp({1, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}));
    ASSERT_TRUE(p);
    // Heroes 2 to 7 have grades 3, 4, 5, 6, 1, 2.
    const char* letters[] = {"a", "s", "ss", "sss", "c", "b"};
    for (int i = 2; i <= 7; ++i) EXPECT_EQ(Card(p, i)->colorImage->spriteName(), letters[i - 2]) << i;
    for (auto [type, sprite] : std::vector<std::pair<int, std::string>>{{0, ""}, {1, "xuezhan1 (42)"}, {3, "xuezhan1 (40)"}, {7, ""}}) {
        // Row 1 is hero 2's, because the fixture adds the rows in hero order starting with hero 1
        // at row 0. The card does not notice the change by itself and has to be shown again.
        tables.staticHeroPool->datapool[1].type = type;
        Card(p, 2)->Show();
        EXPECT_EQ(Card(p, 2)->typeImage->spriteName(), sprite) << type;
    }

    std::vector<int> equipTaps;
    const auto listen = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& a) {
        // The pointer form of any_cast gives null for another type, so an event without an int is
        // ignored instead of throwing.
        if (const int* v = std::any_cast<int>(&a)) equipTaps.push_back(*v);
    });
    EventCenter::instance->AddListener(GameEventTypeDefine::ClickEquipItem, listen);
    Own(3)->newHero = true;
    Card(p, 3)->Show();
    XueZhanBuZhenCell* a = Card(p, 3);
    XueZhanBuZhenCell* b = Card(p, 4);
    EXPECT_TRUE(a->groupNew->activeSelf());
    // Card b is tapped first, then a. Only a may end up with its buttons showing, so a tap on one
    // card has to close the other.
    b->BtnClick(b->gameObject());
    a->BtnClick(a->gameObject());
    // The listener writes to a local vector, so it has to be removed, with the same object that
    // was added, before the test ends.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ClickEquipItem, listen);
    // Both taps send the same number although the heroes differ, so the event does not say which
    // hero was tapped.
    EXPECT_EQ(equipTaps, (std::vector<int>{34, 34}));
    EXPECT_FALSE(Own(3)->newHero);
    EXPECT_FALSE(a->groupNew->activeSelf());
    EXPECT_TRUE(a->btnShangZhen->activeSelf() && a->btnPeiYang->activeSelf());
    EXPECT_FALSE(b->btnShangZhen->activeSelf() || b->btnPeiYang->activeSelf());

    // The special hero: no grade, rank or level, and no buttons on a tap.
    Own(13, Panel::kSpecialHero, 3, 6);
    p->ShowView();
    XueZhanBuZhenCell* special = Card(p, 13);
    special->BtnClick(special->gameObject());
    EXPECT_FALSE(special->colorImage->gameObject()->activeSelf());
    EXPECT_FALSE(special->txtJie->gameObject()->activeSelf());
    EXPECT_FALSE(special->txtLevel->gameObject()->activeSelf());
    EXPECT_FALSE(special->btnShangZhen->activeSelf() || special->btnPeiYang->activeSelf());
    // Calls the deploy handler directly, past the hidden button, to show that the hero itself is
    // refused.
    special->BtnClick(special->btnShangZhen.Get());
    EXPECT_FALSE(p->currentHeroVo);
}

TEST_F(XueZhanBuZhenTest, SavesTheWholeLineUpOnTheButtonAndWhenClosed) {
    // Index 50 is no owned hero; 60 is an assisting one.
    auto assist = std::make_shared<HeroVo>();
    assist->index = 60;
    assist->templateId = 19999;
    // The hook resolves indexes that are not owned heroes. It answers for 60 alone, so 50 stays
    // unknown and its slot is loaded empty.
    PvpBuZhenHooks::hooks.zhuZhanHero = [assist](int32_t i) { return i == 60 ? assist : nullptr; };
    Panel* p = OpenEditor(LineUp({1, 50, 60, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}));
    ASSERT_TRUE(p);
    EXPECT_FALSE(Icon(p, 1, 1)->nowHero);
    EXPECT_EQ(Icon(p, 1, 2)->nowHero, assist);
    testsupport::ClickListener(p->btnSave.Get());
    // The unknown 50 goes back as 0, while the assisting hero keeps its index 60. Empty slots are
    // sent too, so each row keeps its length.
    const json want = {{"zhenrong", {1, 0, 60, 0, 0}}, {"qianpai", {4, 0, 0, 0}}, {"houpai", {0, 0, 0, 0}}};
    auto sent = Sent(269);
    ASSERT_EQ(sent.size(), 1u);
    for (const char* k : {"zhenrong", "qianpai", "houpai"}) EXPECT_EQ(sent[0][k], want[k]) << k;

    // The server's answer reloads the open editor.
    Receive(LineUp({1, 2, 0}, {3}, {0, 4}));
    // Rows take the lengths the server sends, here 3, 1 and 2, and are not padded to the usual 5,
    // 4 and 4.
    EXPECT_EQ(Slots(), (std::vector<std::vector<int>>{{1, 2, 0}, {3}, {0, 4}}));
    EXPECT_FALSE(Icon(p, 1, 3)->gameObject()->activeSelf()) << "slots the line-up lacks stay hidden";

    // Closing saves once and goes back to the blood arena screen.
    session().ClearRequests();
    p->ClickCloseBg(nullptr);
    Frame();
    ASSERT_EQ(Sent(269).size(), 1u);
    // The save uses the rows as last reloaded, including the short length.
    EXPECT_EQ(Sent(269)[0]["houpai"], json({0, 4}));
    EXPECT_TRUE(IsOpen(PANEL_ID::XueZhanJJCPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::XueZhanBuZhenPanel));
}

TEST_F(XueZhanBuZhenTest, AResetWhileOpenSavesNothing) {
    Panel* p = OpenEditor();
    ASSERT_TRUE(p);
    // A new UI data model stands for the reset. The editor is then destroyed directly, not closed
    // by the player, and in that case it must not send its line-up.
    game().dataPool->uiData = std::make_unique<UIDataModel>();
    ui->Destroy(PANEL_ID::XueZhanBuZhenPanel);
    Frame();
    EXPECT_TRUE(Sent(269).empty());
}

TEST_F(XueZhanBuZhenTest, TrainingLeavesTheEditorAndComesBack) {
    std::function<void()> ended;
    std::shared_ptr<HeroVo> shown;
    // What the hero screen was opened with last.
    auto read = [&] {
        const HeroPanelArgs* a = StubArgs<HeroPanelArgs>(PANEL_ID::HeroPanel);
        // A failed ASSERT in a lambda leaves only the lambda, so the test would go on with the old
        // values of shown and ended.
        ASSERT_TRUE(a);
        shown = a->hero;
        ended = a->endCall;
        EXPECT_EQ(a->buzhenPos, -1); // one hero, outside any line-up paging
        EXPECT_TRUE(a->ifBuzhen);
    };
    Panel* p = OpenEditor();
    ASSERT_TRUE(p);
    XueZhanBuZhenCell* card = Card(p, 9);
    // The tap brings up the card's buttons first, in the order a player would go through them.
    card->BtnClick(card->gameObject());
    card->BtnClick(card->btnPeiYang.Get());
    Frame();
    read();
    EXPECT_EQ(shown, Own(9));
    EXPECT_TRUE(IsOpen(PANEL_ID::HeroPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::XueZhanBuZhenPanel));
    // Leaving for training closes the editor, and that saves the line-up once.
    EXPECT_EQ(Sent(269).size(), 1u);
    ASSERT_TRUE(ended);
    // Running the callback stands for closing the hero screen; it has to open the editor again.
    ended();
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::XueZhanBuZhenPanel));

    // A slot's own buttons: take out (never the main hero) and train with the editor kept.
    p = Open<Panel>(PANEL_ID::XueZhanBuZhenPanel);
    // The earlier panel was closed when training began, so p must point to the reopened one before
    // any icon is used.
    ASSERT_TRUE(p);
    ended = nullptr;
    Icon(p, 1, 0)->BtnClick(Icon(p, 1, 0)->btnXiaZhen.Get());
    EXPECT_EQ(LastTip(), "主角不能下阵");
    Icon(p, 1, 1)->BtnClick(Icon(p, 1, 1)->btnXiaZhen.Get());
    EXPECT_EQ(Slots()[0], (std::vector<int>{1, 0, 3, 0, 0}));
    Icon(p, 1, 2)->BtnClick(Icon(p, 1, 2)->btnPeiYang.Get());
    read();
    EXPECT_EQ(shown, Own(3));
    // Training from a slot passes no end callback, because the editor stays open underneath and
    // there is nothing to reopen.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(IsOpen(PANEL_ID::XueZhanBuZhenPanel));
}

} // namespace
