/*
 * Exercises the maze's line-up panel: the grid of unplaced heroes, picking, dragging, tapping, the
 * one-click line-up, saving on close and the look of a hero's card. Most tests deliver a roster,
 * open the panel and compare its six positions, read through Placed as hero indices with 0 for an
 * empty one. Roster heroes are numbered from 101, and hero 101 is the main role. Picks and
 * placements also travel as events, so some tests raise or listen to those directly. Several tests
 * edit the static hero table in place, which must happen before the panel opens.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "expedition/maze/YuanZhengBuZhenCell.h"
#include "expedition/maze/YuanZhengBuZhenHero.h"
#include "expedition/maze/YuanZhengBuZhenPanel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/NowHeroInfo.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/text/AITool.h"

namespace {

using nlohmann::json;
constexpr const char* kPanel = "UIRoot/Center/YuanZhengBuZhenPanel/";

class MazeLineUpTest : public ExpeditionTest {
protected:
    YuanZhengBuZhenPanel* OpenLineUp() { return Open<YuanZhengBuZhenPanel>(PANEL_ID::YuanZhengBuZhenPanel); }
    // Positions run from 0 to 5; the index matches both the object's name and the slot in placed.
    YuanZhengBuZhenHero* Pos(int i) {
        return driver.Find(std::string(kPanel) + "stage/pos" + std::to_string(i))->GetComponent<YuanZhengBuZhenHero>();
    }
    std::vector<int32_t> Placed(const YuanZhengBuZhenPanel& p) {
        std::vector<int32_t> out;
        // 0 can stand for an empty position because roster indices start at 101.
        for (const auto& h : p.placed) out.push_back(h ? h->index : 0);
        return out;
    }
    // Roster heroes 101.. of the given hero types (the main role first) and hp.
    void TypedRoster(const std::vector<std::pair<int, int>>& typeHp) {
        std::vector<int> hps;
        for (size_t i = 0; i < typeHp.size(); ++i) {
            // Hp is collected by place, so entry i becomes hero 101 + i. Its template is 80000001
            // for entry 0 and 20001 + i after that, for example 20002 for hero 102. A template
            // without a static row keeps its hero and merely gets no type.
            hps.push_back(typeHp[i].second);
            if (StaticHeroVo* row = const_cast<StaticHeroVo*>(tables.staticHeroPool->GetStaticDataVo(i == 0 ? 80000001 : 20001 + int(i))))
                row->type = typeHp[i].first;
        }
        Receive(Roster(hps));
    }
};

TEST_F(MazeLineUpTest, TheGridListsTheBenchMainFirstAndTheSpecialHeroLast) {
    // Eighteen living heroes and no line-up, so the grid has to list them all.
    json m = Roster(std::vector<int>(18, 100));
    // Entry 5 is hero 106. Its new template needs the static row added below, and its place in the
    // middle of the roster shows that the sort moves it to the end.
    m["b"][5] = 81000043;
    StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
    row.templeteId = 81000043;
    row.color = 6;
    Receive(m);
    YuanZhengBuZhenPanel* p = OpenLineUp();
    ASSERT_TRUE(p);
    const auto list = p->GridHeroes();
    ASSERT_EQ(list.size(), 18u);
    EXPECT_TRUE(list.front()->isMainRole);
    EXPECT_EQ(list.back()->templateId, 81000043);
    // The scroller's data does not count heroes: 18 heroes give 7 entries, and the empty list
    // below still gives 5.
    EXPECT_EQ(p->scroller->datas.size(), 7u);
    EXPECT_EQ(list[1]->level, 1) << "a roster hero the hero list lacks shows as a placeholder";

    // No listed hero passes this choice, and the main role gets no exemption from it.
    p->SelectSort(3);
    EXPECT_TRUE(p->GridHeroes().empty());
    EXPECT_EQ(p->scroller->datas.size(), 5u);
}

TEST_F(MazeLineUpTest, PickingRefusesTheDeadAndASecondCopy) {
    // Hero 101 is placed, which leaves 102 (dead), 103 and 104 in the grid.
    json m = Roster({100, 0, 100, 100}, {101});
    m["b"][3] = 80000001; // a second hero of the main role's template
    Receive(m);
    ASSERT_TRUE(OpenLineUp());
    std::vector<YuanZhengBuZhenCell*> cells;
    // Cells without a hero are skipped, so three remain for the three unplaced heroes.
    for (auto* c : driver.Find(std::string(kPanel) + "groupGrid")->GetComponentsInChildren<YuanZhengBuZhenCell>(false))
        if (c->nowHero) cells.push_back(c);
    ASSERT_EQ(cells.size(), 3u);
    for (YuanZhengBuZhenCell* c : cells) {
        c->BtnClick(c->gameObject());
        // The checks go by hero index because the order of the cells is not assumed. The tip is
        // read right after each click, before another click can replace it.
        if (c->nowHero->index == 102) {
            EXPECT_TRUE(c->greyed);
            EXPECT_EQ(LastTip(), "伙伴已阵亡");
        } else if (c->nowHero->index == 104) {
            // Hero 104 is alive and has its own index; it is refused because placed hero 101 has
            // the same template.
            EXPECT_EQ(LastTip(), "已有相同的伙伴了");
        }
    }
}

TEST_F(MazeLineUpTest, PlacingTakingOffAndDragging) {
    // Heroes 101 and 102 stand in positions 0 and 1, and 103 stays free for the tap further down.
    Receive(Roster({100, 100, 100}, {101, 102}));
    YuanZhengBuZhenPanel* p = OpenLineUp();
    ASSERT_TRUE(p);
    std::vector<std::vector<int>> ups;
    EventCenter::instance->AddListener(GameEventTypeDefine::BuZhenUp, CallBackFunctionWithObject::Keyed(this, 7, [&](const EventParam& a) {
        // The pointer form of any_cast gives null for another payload type, so such an event is
        // ignored instead of throwing.
        if (auto* v = std::any_cast<std::vector<int>>(&a)) ups.push_back(*v);
    }));

    // drag position 1 onto the empty position 4: it moves
    YuanZhengBuZhenHero* one = Pos(1);
    one->OnDragDropStart();
    // The drop is played by moving the object onto the target. The release gets nullptr, so the
    // panel has to find the target from the position alone.
    one->gameObject()->SetLocalPosition(Pos(4)->gameObject()->localPosition());
    one->OnDragDropRelease(nullptr);
    EXPECT_EQ(Placed(*p), (std::vector<int32_t>{101, 0, 0, 0, 102, 0}));
    ASSERT_EQ(ups.size(), 1u);
    // The payload leads with the position and the template id: hero 102 has template 20002 and now
    // stands in position 4.
    EXPECT_EQ(ups[0], (std::vector<int>{4, 20002, 0}));
    // Only the hero changes position; the dragged object itself returns to where it started.
    EXPECT_EQ(one->gameObject()->localPosition(), one->initPos);

    // onto an occupied one: they swap
    Pos(0)->OnDragDropStart();
    Pos(0)->gameObject()->SetLocalPosition(Pos(4)->gameObject()->localPosition());
    Pos(0)->OnDragDropRelease(nullptr);
    // 101 was in position 0 and 102 in 4; both stay placed and trade positions.
    EXPECT_EQ(Placed(*p), (std::vector<int32_t>{102, 0, 0, 0, 101, 0}));
    // No time passes after the drop, so the flag is cleared by hand before the taps.
    p->moving = false;

    // a tap with nothing picked takes the hero off; a picked hero goes where tapped
    Pos(0)->OnItemClick();
    EXPECT_EQ(Placed(*p), (std::vector<int32_t>{0, 0, 0, 0, 101, 0}));
    // Stands in for choosing hero 103 in the grid. The tap on pos2 then places it instead of
    // clearing the position.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, p->Record(103));
    Click(std::string(kPanel) + "stage/pos2");
    EXPECT_EQ(Placed(*p), (std::vector<int32_t>{0, 0, 103, 0, 101, 0}));
    EXPECT_EQ(ups.back(), (std::vector<int>{2, 20003, 0}));
    // The listener holds a reference to the local ups and must be removed before the test ends.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::BuZhenUp, CallBackFunctionWithObject::Keyed(this, 7, [](const EventParam&) {}));
}

TEST_F(MazeLineUpTest, OneClickPlacesTheMainRoleByItsArtifact) {
    // the main role (type 2, hp 100) and five others; types high first in front, low first behind
    const struct {
        int nowUseId;
        std::vector<int32_t> placed;
    } cases[] = {{0, {103, 104, 101, 102, 106, 105}},
                 {2, {103, 104, 105, 102, 106, 101}},
                 {3, {103, 104, 101, 102, 106, 105}}};
    TypedRoster({{2, 100}, {1, 100}, {3, 100}, {3, 100}, {2, 100}, {1, 100}});
    DataPool::instance->shenQiModel = MakeOwnedService<ShenQiModel>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nowUseId);
        // Set before the panel opens, so the one-click line-up works with this case's artifact.
        DataPool::instance->shenQiModel->nowUseId = c.nowUseId;
        YuanZhengBuZhenPanel* p = OpenLineUp();
        ASSERT_TRUE(p);
        Click(std::string(kPanel) + "btnYiJianXuanZe");
        const auto got = Placed(*p);
        // within one type the stronger hero (lower index, higher power) comes first
        EXPECT_EQ(got, c.placed);
        // Each case needs a new panel, or it would start from the line-up the previous one placed.
        ui->Destroy(PANEL_ID::YuanZhengBuZhenPanel);
        AdvanceTime(1);
    }
}

TEST_F(MazeLineUpTest, OneClickLeavesTheDeadOut) {
    // Four of five heroes live, so two of the six positions stay empty, and being the main role
    // does not save 101 from being left out. By the order tested above, 103, 104 and 105 fill the
    // front and 102 goes to position 3, which is why that position is checked.
    TypedRoster({{2, 0}, {1, 100}, {3, 100}, {3, 100}, {2, 100}});
    YuanZhengBuZhenPanel* p = OpenLineUp();
    ASSERT_TRUE(p);
    Click(std::string(kPanel) + "btnYiJianXuanZe");
    const auto got = Placed(*p);
    EXPECT_EQ(std::count(got.begin(), got.end(), 0), 2);
    EXPECT_EQ(std::count(got.begin(), got.end(), 101), 0);
    EXPECT_NE(got[3], 0);
}

TEST_F(MazeLineUpTest, ClosingSavesEvenUnchanged) {
    // The 0 is an empty position inside the line-up, and the list is shorter than six on purpose.
    Receive(Roster({100, 100}, {101, 0, 102}));
    ASSERT_TRUE(OpenLineUp());
    ui->Destroy(PANEL_ID::YuanZhengBuZhenPanel);
    AdvanceTime(1);
    ASSERT_EQ(Sent(278).size(), 1u);
    EXPECT_EQ(Sent(278)[0]["operate"], 2);
    // The message carries six entries: the gap stays in its place and the missing tail is filled
    // with 0.
    EXPECT_EQ(Sent(278)[0]["zhenrong"], json({101, 0, 102, 0, 0, 0}));
    EXPECT_EQ(Sent(278)[0]["heroIndexs"], json::array());
    EXPECT_EQ(LastTip(), "阵容已保存");
    // Closing also empties the shared line-up data, so no hero pointers stay in it after the panel
    // is gone.
    for (const HeroVo* h : game().dataPool->uiData->yuanzhengBuZhenData.value) EXPECT_EQ(h, nullptr);
}

TEST_F(MazeLineUpTest, AHeroTheServerTakesAwayLeavesTheLineUp) {
    // Hero 102 is put in the owned hero list as well as in the roster, so that it can be taken
    // away below.
    HeroVo& owned = AddHero(102, 20002);
    (void)owned;
    Receive(Roster({100, 100}, {101, 102}));
    YuanZhengBuZhenPanel* p = OpenLineUp();
    ASSERT_TRUE(p);
    auto& cells = game().dataPool->heroModel->cells;
    // The hero leaves the model before the event is raised. The event carries no payload, so the
    // panel cannot read from it who has gone.
    cells.erase(std::remove_if(cells.begin(), cells.end(), [](const auto& h) { return h->index == 102; }), cells.end());
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_HERO_REMOVE, {});
    EXPECT_EQ(Placed(*p), (std::vector<int32_t>{101, 0, 0, 0, 0, 0}));
    // The shared data must drop the hero along with the panel's own placed list, or it would still
    // point to the erased one.
    for (const HeroVo* h : game().dataPool->uiData->yuanzhengBuZhenData.value)
        if (h) {
            EXPECT_EQ(h->index, 101);
        }
}

} // namespace

namespace {

// The place effects standing in a position.
int PlaceEffects(YuanZhengBuZhenHero* at) {
    int n = 0;
    // A child already marked for destruction may still be listed, so it is not counted.
    for (const auto& c : at->shangZhenEftGroup.Get()->children()) n += c->name() == "Shang_Zhen" && !c->IsDestroying();
    return n;
}

TEST_F(MazeLineUpTest, APlacedHeroFlashesWhereItLandsAndThePickBoxShowsIt) {
    Receive(Roster({100, 100, 100}, {101, 102}));
    YuanZhengBuZhenPanel* p = OpenLineUp();
    ASSERT_TRUE(p);
    // by drag: the position it arrives at
    YuanZhengBuZhenHero* one = Pos(1);
    one->OnDragDropStart();
    one->gameObject()->SetLocalPosition(Pos(4)->gameObject()->localPosition());
    one->OnDragDropRelease(nullptr);
    // The effect belongs to the position the hero lands in; the one it left must show none.
    EXPECT_EQ(PlaceEffects(Pos(4)), 1);
    EXPECT_EQ(PlaceEffects(Pos(1)), 0);
    p->moving = false;
    // by tap: the picked hero shows in the box, then flashes where it goes
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, p->Record(103));
    ASSERT_TRUE(p->nowSelectHero.Get());
    ASSERT_TRUE(p->nowSelectHero->heroVo);
    EXPECT_EQ(p->nowSelectHero->heroVo->index, 103);
    EXPECT_EQ(Text(std::string(kPanel) + "groupSelect/txtSelectName"), "英雄20003");
    Click(std::string(kPanel) + "stage/pos2");
    EXPECT_EQ(PlaceEffects(Pos(2)), 1);
    // the one-click line-up places without flashes
    auto all = [&] {
        int n = 0;
        for (int i = 0; i < 6; ++i) n += PlaceEffects(Pos(i));
        return n;
    };
    // Effects from the steps above may still stand, so the count is compared with this one instead
    // of with 0.
    const int before = all();
    Click(std::string(kPanel) + "btnYiJianXuanZe");
    EXPECT_EQ(all(), before);
}

TEST_F(MazeLineUpTest, TheInfoCardShowsTheHeroesQuality) {
    const struct {
        // Each row pairs a quality and a type with the four sprites expected. Between them the
        // rows cover three qualities and three types.
        int color, type;
        const char *letter, *nameBg, *posBg, *typeIcon;
    } cases[] = {{1, 0, "c", "img_namebg_bai", "buzhen_hui", "quan"},
                 {4, 1, "s", "img_namebg_zi", "buzhen_zi", "gongji"},
                 {6, 3, "sss", "img_namebg_hong", "buzhen_hong", "fangyu"}};
    Receive(Roster({100, 100}, {101, 102}));
    // Template 20002 belongs to hero 102 in position 1, hence the card under info1. The row is
    // changed in place and the panel opened anew for each case.
    auto* row = const_cast<StaticHeroVo*>(tables.staticHeroPool->GetStaticDataVo(20002));
    const std::string card = std::string(kPanel) + "stage/info1/c/";
    auto sprite = [&](const std::string& name) {
        return driver.Find(card + name)->GetComponent<plat::UISprite>()->spriteName();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        row->color = c.color;
        row->type = c.type;
        ASSERT_TRUE(OpenLineUp());
        EXPECT_EQ(sprite("imgColor"), c.letter);
        EXPECT_EQ(sprite("imgColorBg"), c.nameBg);
        EXPECT_EQ(sprite("imgColorBgBuZhen"), c.posBg);
        EXPECT_EQ(sprite("imgType"), c.typeIcon);
        const auto* name = driver.Find(card + "txtName")->GetComponent<plat::UILabel>();
        EXPECT_TRUE(name->applyGradient());
        // The name runs from its quality's colour at the top to white at the bottom.
        EXPECT_EQ(name->gradientTop(), AITool::GetHeroNameColor(c.color));
        EXPECT_EQ(name->gradientBottom(), plat::Color::White());
        ui->Destroy(PANEL_ID::YuanZhengBuZhenPanel);
        AdvanceTime(1);
    }
    // The main character: its own backdrop, no letter, type or name plate.
    ASSERT_TRUE(OpenLineUp());
    const std::string main = std::string(kPanel) + "stage/info0/c/";
    EXPECT_EQ(driver.Find(main + "imgColorBgBuZhen")->GetComponent<plat::UISprite>()->spriteName(), "buzhen_zhujue");
    for (const char* hidden : {"imgColor", "imgType", "imgColorBg", "txtName"}) EXPECT_FALSE(Active(main + hidden)) << hidden;
}

} // namespace
