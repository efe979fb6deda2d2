/*
 * Checks the decoration menu of the home panel and the part slots that show a placed piece. The
 * menu test goes through one whole session in order: open, list, add a piece, switch tabs, block
 * scrolling during a drag, leave. Its later checks depend on the state the earlier steps left,
 * such as the piece count taken before the cell click. The slot test builds its objects by hand
 * and drives them with preview events and a direct call of the confirm handler.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanPanel.h"
#include "home/stage/JiaYuanItemCell.h"
#include "home/stage/JiaYuanZhuangBan.h"
#include "home/stage/JiaYuanZhuangBanPos.h"
#include "platform/runtime/Runtime.h"
#include "home/stage/JiaYuanZhuangBanMenu.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/widgets/SelectGroup.h"

// Theme 1: ids 40 to 48; theme 2: ids 50 to 61.
class JiaYuanMenuTest : public HomeTest {
protected:
    JiaYuanMenuTest() {
        auto add = [this](int32_t id, int32_t theme) {
            StaticJiaYuanZhuangBanVo& r = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
            r.id = id;
            r.theme = theme;
            r.width = 2;
            r.height = 3;
            r.layer = 1;
            r.eft = "null";
            r.desc = "件" + std::to_string(id);
        };
        for (int32_t id = 40; id <= 48; ++id) add(id, 1);
        for (int32_t id = 50; id <= 61; ++id) add(id, 2);
    }
    JiaYuanPanel* OpenHome() {
        plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel);
        Frame();
        auto* p = go ? go->GetComponent<JiaYuanPanel>() : nullptr;
        if (p) p->Create(0);
        Frame();
        return p;
    }
    JiaYuanZhuangBanMenu* Menu(JiaYuanPanel* p) { return p->zhuangBanMenu.Get()->GetComponent<JiaYuanZhuangBanMenu>(); }
    // row counts the lines of the list and i the cells in a line, from 0. A line without a bar or
    // a missing cell object gives nullptr.
    JiaYuanItemCell* CellOf(JiaYuanZhuangBanMenu* m, int row, int i) {
        EndlessScrollerBar* bar = m->scroller.Get()->GetBar(row);
        plat::GameObject* go = bar ? bar->gameObject()->Find("cell" + std::to_string(i)) : nullptr;
        return go ? go->GetComponent<JiaYuanItemCell>() : nullptr;
    }
};

TEST_F(JiaYuanMenuTest, TheMenuListsOwnedOrPlacedPiecesThreeToALine) {
    // Owned 40 to 45 (40 three times), 46 placed but no longer owned, 47 and 48 neither.
    Receive(Home({{"t", {40, 40, 40, 41, 42, 43, 44, 45, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
                  {"u", {46, 40}}, {"A", {0, 2}}, {"B", {0, 0}}, {"C", {0, 0}}}));
    JiaYuanPanel* home = OpenHome();
    ASSERT_NE(home, nullptr);
    JiaYuanZhuangBanMenu* menu = Menu(home);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->gameObject()->activeInHierarchy());
    Click(home->btnZhuangBan.Get());
    Frame();
    EXPECT_TRUE(menu->gameObject()->activeInHierarchy());
    EXPECT_FALSE(home->groupNormal.Get()->activeSelf());
    EXPECT_TRUE(home->zhuangBan.Get()->ZhuangBanMode);

    // Seven different pieces, 40 to 46, fill lines of 3, 3 and 1. The last line therefore shows 46
    // in its first cell and hides the second.
    ASSERT_EQ(menu->scroller.Get()->datas.size(), 3u);
    JiaYuanItemCell* chairs = CellOf(menu, 0, 0);
    ASSERT_NE(chairs, nullptr);
    // Three of id 40 are owned and one is placed, which leaves two of three to place.
    EXPECT_EQ(chairs->txtNum.Get()->text(), "2/3");
    EXPECT_EQ(chairs->txtBlock.Get()->text(), "2X3");
    EXPECT_EQ(CellOf(menu, 2, 0)->staticZhuangBanVo->id, 46);
    EXPECT_TRUE(CellOf(menu, 2, 0)->gameObject()->activeSelf());
    EXPECT_FALSE(CellOf(menu, 2, 1)->gameObject()->activeSelf());

    // A cell click puts a new piece on the stage.
    const size_t before = home->zhuangBan.Get()->cells.size();
    Click(chairs->gameObject());
    EXPECT_EQ(home->zhuangBan.Get()->cells.size(), before + 1);

    // Four lines of theme 2, scrolled: a tab keeps the offset while the theme has lines.
    menu->selectGroup.Get()->SetIndex(2);
    menu->ChangeSelect(2);
    // Ten owned pieces, 50 to 59, make lines of 3, 3, 3 and 1; 60 and 61 are in the table but
    // neither owned nor placed.
    ASSERT_EQ(menu->scroller.Get()->datas.size(), 4u);
    menu->scroller.Get()->MoveToOffset({0, -150});
    // The offset is read back instead of being taken as -150, so the later comparison holds
    // wherever the scroller really stopped.
    const float scrolled = menu->scroller.Get()->panel.Get()->clipOffset().y;
    ASSERT_LT(scrolled, 0);
    menu->selectGroup.Get()->SetIndex(1);
    menu->ChangeSelect(1);
    EXPECT_EQ(menu->scroller.Get()->panel.Get()->clipOffset().y, scrolled);
    menu->selectGroup.Get()->SetIndex(3);
    menu->ChangeSelect(3);
    EXPECT_TRUE(menu->scroller.Get()->datas.empty());

    // A drag elsewhere stops the list's scrolling until it ends.
    plat::UIScrollView* view = menu->scroller.Get()->scrollView.Get();
    EventCenter::instance->CallEvent(GameEventTypeDefine::DragDrop, EventParam(true));
    EXPECT_FALSE(view->enabled());
    EventCenter::instance->CallEvent(GameEventTypeDefine::DragDrop, EventParam(false));
    EXPECT_TRUE(view->enabled());

    // Leaving: the new piece goes, nothing is sent, the normal buttons come back.
    session().ClearRequests();
    Click(menu->btnBack.Get());
    // The checks below look at the state half a second after the click, so they don't show that
    // leaving is immediate.
    AdvanceTime(0.5);
    EXPECT_FALSE(home->zhuangBan.Get()->ZhuangBanMode);
    EXPECT_EQ(home->zhuangBan.Get()->cells.size(), before);
    EXPECT_TRUE(home->groupNormal.Get()->activeSelf());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(menu->Listening());
    EXPECT_TRUE(Sent(290).empty());
}

TEST_F(JiaYuanMenuTest, PartSlotsShowTheLastPlacedOfTheirPartPreviewOnceAndPutAway) {
    StaticJiaYuanZhuangBanPool& pool = *tables.staticJiaYuanZhuangBanPool;
    for (StaticJiaYuanZhuangBanVo& r : pool.datapool)
        if (r.id >= 40 && r.id <= 42) {
            r.part = 7;
            // The icon letter follows the id: 40 gives "a", 41 "b" and 42 "c", so the texture path
            // tells which piece the slot shows.
            r.icon = std::string(1, char('a' + r.id - 40));
        }
    Receive(Home({{"u", {40, 41}}, {"A", {0, 0}}, {"B", {0, 0}}, {"C", {0, 0}}}));
    plat::GameObject* root = runtime().Create("parts", center);
    auto* parts = root->AddComponent<JiaYuanZhuangBan>();
    plat::GameObject* slotGo = runtime().Create("slot", root);
    auto* slot = slotGo->AddComponent<JiaYuanZhuangBanPos>();
    slot->pos = 7;
    slot->icon = plat::Ref<plat::UITexture>(runtime().Create("icon", slotGo)->AddComponent<plat::UITexture>());
    slot->groupBtns = plat::Ref<plat::GameObject>(runtime().Create("btns", slotGo));
    slot->btnXieXia = plat::Ref<plat::GameObject>(runtime().Create("xiexia", slot->groupBtns.Get()));
    parts->poses.emplace_back(slot);
    Frame();
    // The slot is in poses by now and its pos of 7 matches the part of the three rows. Of the
    // placed 40 and 41 the later one is shown.
    parts->Create(&own());
    EXPECT_EQ(slot->ShownId(), 41);
    EXPECT_EQ(slot->icon.Get()->texture(), "PicRes/JiaYuan/b");

    auto preview = [](const StaticJiaYuanZhuangBanVo* row) {
        // The lambda's typed parameter matters for the null call: the EventParam is then still
        // built from a row pointer and not from a bare nullptr.
        EventCenter::instance->CallEvent(GameEventTypeDefine::JiaYuanPreview, EventParam(row));
    };
    preview(pool.GetStaticDataVo(42));
    // While 42 is being previewed a second preview is ignored, so the icon stays at "c". The null
    // preview ends it and brings back the placed piece, 41.
    preview(pool.GetStaticDataVo(40));
    EXPECT_EQ(slot->icon.Get()->texture(), "PicRes/JiaYuan/c");
    preview(nullptr);
    EXPECT_EQ(slot->icon.Get()->texture(), "PicRes/JiaYuan/b");

    Click(slotGo);
    EXPECT_TRUE(slot->groupBtns.Get()->activeSelf());
    session().ClearRequests();
    // Calling the handler directly skips any question before it. The request names the piece by
    // its id, 41, not by the slot's pos, 7.
    slot->OnConfirmXieXia();
    const auto sent = Sent(290);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 15);
    EXPECT_EQ(sent[0]["index"], 41);
    EXPECT_EQ(sent[0]["x"], 0);
}
