#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "SquadFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/station/ZuDuiZongLanCell.h"
#include "squad/station/ZuDuiZongLanPanel.h"
#include "startup/config/StaticZuDuiBossPool.h"

namespace {
using json = nlohmann::json;
constexpr int kPhysDef = 56; // "物防百分比"
} // namespace

// The boss rows of maps 1 to 64: the last six maps of each difficulty raise physical defence by
// 5 percent, the others life by 2.5.
class ZuDuiZongLanTest : public SquadTest {
protected:
    ZuDuiZongLanTest() {
        for (StaticZuDuiBossVo& b : tables.staticZuDuiBossPool->datapool) {
            const int n = (b.id - 1) % 32;
            b.att.attLogic = n >= 26 ? kPhysDef : 22;
            b.att.attValue = n >= 26 ? 5 : 2.5;
        }
    }
    ZuDuiZongLanPanel* Overview(int type, int nandu) {
        plat::GameObject* go = ui->Create(PANEL_ID::ZuDuiZongLanPanel);
        auto* p = go ? go->GetComponent<ZuDuiZongLanPanel>() : nullptr;
        Frame();
        if (p) p->Create(type, nandu);
        Frame();
        return p;
    }
    ZuDuiZongLanCell* Cell(ZuDuiZongLanPanel* p, int id) { return p->cells[size_t(id - 1)].Get(); }
};

TEST_F(ZuDuiZongLanTest, GroupsTheMapsByTheirBonus) {
    Receive(Adventure(1));
    ZuDuiZongLanPanel* p = Overview(-1, 1);
    ASSERT_NE(p, nullptr);
    // Map 1 is the current map: nothing is cleared.
    for (auto& c : p->cells) EXPECT_TRUE(c.Get()->objWeiKaiFangobjWeiKaiFang.Get()->activeSelf()) << c.Get()->id;
    EXPECT_EQ(Cell(p, 2)->txtAtt.Get()->text(), "+2.5%");
    EXPECT_EQ(Cell(p, 27)->txtAtt.Get()->text(), "+5%");
    ASSERT_EQ(p->cellsTypes, (std::vector<int32_t>{22, kPhysDef}));
    // The six maps of the second group: two rows, the sixth at -270 one row (177) lower.
    const float second = -108 - (177 * 6 + 80);
    EXPECT_EQ(Cell(p, 27)->gameObject()->localPosition().y, second);
    EXPECT_EQ(Cell(p, 32)->gameObject()->localPosition().x, -270);
    EXPECT_EQ(Cell(p, 32)->gameObject()->localPosition().y, second - 177);
    ASSERT_EQ(p->txtAdds.size(), 2u);
    EXPECT_EQ(p->txtAdds[1].Get()->GetComponent<plat::UILabel>()->text(), "物防加成");
    // Focused on the last group of a list longer than the view: its end meets the view's bottom.
    Receive(Adventure(40));
    p->Create(kPhysDef, 2);
    Frame();
    const float content = (177 * 6 + 80) + (177 * 2 + 80);
    EXPECT_EQ(p->focus, p->view.Get()->baseClipRegion().w - content);
    EXPECT_EQ(Cell(p, 1)->mapId, 33);
}

TEST_F(ZuDuiZongLanTest, APickStationsOnTheAwaitedMapOnly) {
    Receive(Adventure(10, {{"e", {3}}, {"f", {701}}}));
    ZuDuiZongLanPanel* p = Overview(-1, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Cell(p, 3)->btnHero.Get()->activeSelf());
    EXPECT_TRUE(Cell(p, 4)->btnAdd.Get()->activeSelf());
    Click(Cell(p, 12)->objWeiKaiFangobjWeiKaiFang.Get());
    EXPECT_EQ(LastTip().rfind("击败", 0), 0u);
    Click(Cell(p, 4)->btnAdd.Get());
    HeroVo picked;
    picked.templateId = 702;
    EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, EventParam(&picked));
    ASSERT_EQ(Sent(46).size(), 1u);
    EXPECT_EQ(Sent(46)[0]["operate"], 1);
    EXPECT_EQ(Sent(46)[0]["mapId"], 4);
    EXPECT_EQ(Sent(46)[0]["heroId"], 702);
    Click(Cell(p, 3)->btnHero.Get());
    ASSERT_EQ(Sent(46).size(), 2u);
    EXPECT_EQ(Sent(46)[1]["operate"], 2);
    EXPECT_EQ(Sent(46)[1]["mapId"], 3);
    EXPECT_EQ(Sent(46)[1]["heroId"], 701);
}

// A scroll still under way when the tab changes, a spring or a flick's coasting, is stopped: the
// new difficulty's layout keeps the view where it put it.
TEST_F(ZuDuiZongLanTest, ATabChangeStopsARunningScroll) {
    Receive(Adventure(40));
    ZuDuiZongLanPanel* p = Overview(-1, 1);
    ASSERT_NE(p, nullptr);
    plat::GameObject* view = p->view.Get()->gameObject();
    auto* scroll = view->GetComponent<plat::UIScrollView>();
    ASSERT_NE(scroll, nullptr);
    const plat::Vec3 rest = view->localPosition();
    const std::vector<std::pair<const char*, std::function<void()>>> motions = {
        {"spring", [&] { plat::SpringPanel::Begin(view, rest + plat::Vec3(0, 400, 0), 2); }},
        {"coasting",
         [&] {
             scroll->Press(true);
             for (int i = 0; i < 3; ++i) {
                 scroll->Drag({0, 60});
                 Frame();
             }
             scroll->Press(false);
         }},
    };
    int tab = 2;
    for (const auto& [name, start] : motions) {
        start();
        Frame();
        ASSERT_NE(view->localPosition().y, rest.y) << name;
        Click(At(p, "Window/selectGroup/tab" + std::to_string(tab)));
        ASSERT_EQ(p->nandu, tab) << name;
        AdvanceTime(1);
        EXPECT_EQ(view->localPosition().y, rest.y - p->focus) << name;
        EXPECT_EQ(p->view.Get()->clipOffset().y, p->focus) << name;
        tab = 3 - tab;
    }
}
