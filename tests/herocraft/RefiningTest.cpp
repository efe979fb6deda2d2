/*
 * Tests refining from the slot arithmetic up to the screens. ReceiveSlots delivers the server's
 * list, which replaces the model's cells, and the panel, the dialog and the floating tip draw from
 * those. Taps send requests read back with Sent(113), where operate 1 starts a slot, 2 cancels it
 * and 3 collects it. Being finished by time and being marked as finished are separate: the mark
 * comes from the main screen's check, which MarkFinished imitates, and collect-all and the
 * floating tip go by the mark.
 */
#include <gtest/gtest.h>

#include "CraftPlacesFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "herocraft/refining/LianZhiItemInfo.h"
#include "herocraft/refining/LianZhiModel.h"
#include "herocraft/refining/LianZhiPacket.h"
#include "herocraft/refining/LianZhiPanel.h"
#include "hub/HubReads.h"
#include "hub/bag/PackageModel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/PanelLoader.h"

namespace {

constexpr const char* kPanel = "UIRoot/Center/LianZhiPanel/Window/";
constexpr int32_t kWood = 4300001, kIron = 4300002;

class RefiningTest : public CraftPlacesTest {
protected:
    RefiningTest() {
        AddItem(kWood, 2, 4300101, 10);
        AddItem(kIron, 2, 4300102, 5);
        AddItem(4300101, 0);
        AddItem(4300102, 0);
        // The tick is kept in localStorage, which can outlast a fixture, so it is reset for each
        // test.
        localStorage::setItem(LianZhiPanel::CheckKey(), "");
    }
    LianZhiModel& model() { return *game().dataPool->lianzhiModel; }
    // Slot cells are numbered from 1 by slot id, while the material grid's items start at item0.
    std::string SlotPath(int n, const std::string& child) { return std::string(kPanel) + "slots/cell" + std::to_string(n) + "/" + child; }
    // What the main screen's clock check does when it finds a slot finished.
    void MarkFinished(size_t slot) {
        // slot is a position in the received list, not a slot id. The flag is set before
        // tipChanged is called, so a listener that looks at the cell finds it marked.
        HubReads::LianZhi& refining = *HubReads::Get().lianzhi;
        refining.cells.at(slot).tip = true;
        refining.tipChanged(slot, true);
    }
};

// A unit takes 7200 s, so three units started 1 s ago leave 3 * 7200 - 1 = 21599 s, or 05:59:59.
// Remain goes below zero for an overdue slot, while Fill and Clock stop at zero. The last case is
// 2880000000 s old, more than a signed 32-bit number holds, so the sum has to be done in 64 bits.
TEST(LianZhiVoTest, RemainingTimeFillAndClock) {
    constexpr int64_t now = 1800000000000;
    struct Case {
        int64_t startedAgo;
        int32_t num;
        int64_t remain;
        float fill;
        const char* clock;
    } cases[] = {
        {1000, 3, 21599, 21599.f / 21600.f, "05:59:59"},
        {1500, 2, 2 * 7200 - 1, (2 * 7200 - 1) / 14400.f, "03:59:59"}, // truncates toward zero
        {7200 * 1000 + 1, 1, 0, 0.f, "00:00:00"},
        {int64_t(400000) * 7200 * 1000, 1, 7200 - 400000LL * 7200, 0.f, "00:00:00"}, // far past, no wrap
    };
    for (const Case& c : cases) {
        LianZhiVo vo;
        vo.itemId = 1;
        vo.num = c.num;
        vo.startTime = now - c.startedAgo;
        EXPECT_EQ(vo.Remain(now), c.remain) << c.startedAgo;
        EXPECT_FLOAT_EQ(vo.Fill(now), c.fill) << c.startedAgo;
        EXPECT_EQ(LianZhiVo::Clock(vo.Remain(now)), c.clock) << c.startedAgo;
    }
}

// The search returns the id of the first slot in list order that can take the material, or -1. A
// slot qualifies if it is empty, or if it holds the same item, was started less than 600000 ms ago
// and has at most 5 units. An empty slot gets no preference: whichever comes first in the list
// wins. The cases test both limits, with 599999 accepted and 600000 refused, and 5 units accepted
// and 6 refused.
TEST(LianZhiModelTest, FreeSlotFollowsListOrderTimeAndUnits) {
    constexpr int64_t now = 1800000000000;
    auto slot = [](int32_t id, int32_t item, int64_t ago, int32_t num) {
        LianZhiVo v;
        v.id = id;
        v.itemId = item;
        // An empty slot has item 0 and start time 0, whatever age is passed.
        v.startTime = item ? now - ago : 0;
        v.num = num;
        return v;
    };
    struct Case {
        std::vector<LianZhiVo> cells;
        int32_t expected;
    } cases[] = {
        {{slot(1, 0, 0, 0), slot(2, 7, 300000, 5)}, 1},
        {{slot(1, 9, 300000, 1), slot(2, 7, 300000, 5)}, 2},
        {{slot(1, 9, 300000, 1), slot(2, 7, 300000, 6)}, -1},
        {{slot(1, 9, 300000, 1), slot(2, 7, 600000, 5)}, -1},
        {{slot(1, 9, 300000, 1), slot(2, 7, 599999, 5)}, 2},
        {{slot(1, 7, 600000, 5), slot(2, 0, 0, 0)}, 2},
        {{}, -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        LianZhiModel m;
        m.cells = cases[i].cells;
        EXPECT_EQ(m.GetLianZhiNonePos(7, now), cases[i].expected) << "case " << i;
    }
    LianZhiVo five = slot(2, 7, 1000, 5);
    // The one-click amount is the smaller of what the bag pays for and what the slot has room for,
    // with 6 units as the most a slot holds. 25 of a material at 10 a unit pay for 2, but a slot
    // with 5 has room for 1. Without a slot record the full 6 are free, so 25 gives 2 and 100
    // gives 6 instead of 10.
    EXPECT_EQ(LianZhiModel::YiJianNum(&five, 25, 10), 1);
    EXPECT_EQ(LianZhiModel::YiJianNum(nullptr, 25, 10), 2);
    EXPECT_EQ(LianZhiModel::YiJianNum(nullptr, 100, 10), 6);
}

TEST_F(RefiningTest, MessagesReplaceTheSlotsAndSkipBadElements) {
    ReceiveSlots({Slot(1, kWood, 5, 2), Slot(2, kIron, 6, 1)});
    ASSERT_EQ(model().cells.size(), 2u);
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_LIANZHI},
                           {"lianzhis", {Slot(3, kWood, 9000000000000, 1), {{"id", 4}, {"itemId", "x"}}, Slot(4, 0, 0, 0)}}});
    // The element with a text as its item id is dropped without losing those around it. Slot 1 of
    // the previous message is gone, because a message replaces the list and does not merge into
    // it. The empty slot 4 is kept as a record.
    ASSERT_EQ(model().cells.size(), 2u);
    EXPECT_EQ(model().cells[0].startTime, 9000000000000);
    EXPECT_EQ(model().GetLianZhi(1), nullptr);
    EXPECT_NE(model().GetLianZhi(4), nullptr);
    // A start time of 2^63 or more (once a time before 1970) skips its slot.
    nlohmann::json wide = Slot(5, kWood, 0, 1);
    // 2^63 is one more than a signed 64-bit number can hold, hence the unsigned literal.
    wide["startTime"] = 9223372036854775808ULL;
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_LIANZHI}, {"lianzhis", {wide, Slot(6, kIron, 7, 1)}}});
    ASSERT_EQ(model().cells.size(), 1u);
    EXPECT_EQ(model().cells[0].id, 6);
    // The red dots search with the model's own rule: a slot of the same material started more
    // than ten minutes ago takes no more.
    ReceiveSlots({Slot(1, kWood, Now() - 700000, 1), Slot(2, 0, 0, 0)});
    ASSERT_TRUE(HubReads::Get().lianzhi);
    EXPECT_EQ(HubReads::Get().lianzhi->GetLianZhiNonePos(kWood), 2);
    ReceiveSlots({});
    // An empty list is a valid message and clears the slots; the search then finds no place.
    EXPECT_TRUE(model().cells.empty());
    EXPECT_EQ(model().GetLianZhiNonePos(kWood), -1);
    LianZhiPacket pkt(LianZhiPacket::GETITEM, 2, kWood);
    // Compares text, so the order of the keys is checked as well as their values. The cut at
    // "operate" skips the fields written before it. num was not passed and comes out as 1.
    EXPECT_EQ(pkt.GetData().dump().substr(pkt.GetData().dump().find("\"operate\"")),
              R"("operate":3,"id":2,"itemTemlateId":4300001,"num":1})");
}

TEST_F(RefiningTest, FirstOpeningIsOneClickAndFillsWhatFits) {
    SetBag({{kWood, 25}, {kIron, 3}});
    ReceiveSlots({Slot(1, 0, 0, 0), Slot(2, 0, 0, 0)});
    auto* opened = Open<LianZhiPanel>(PANEL_ID::LianZhiPanel);
    // Logged errors are reported before the null check, so a failed opening shows its reason.
    for (const auto& e : log.Errors()) ADD_FAILURE() << e;
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(Active(std::string(kPanel) + "check/select"));
    EXPECT_EQ(Text(std::string(kPanel) + "grid/item0/txtNum"), "25");
    // With the box ticked, a tap starts refining at once: 25 wood at 10 a unit make 2 units for
    // the first empty slot.
    Click(std::string(kPanel) + "grid/item0");
    ASSERT_EQ(Sent(113).size(), 1u);
    EXPECT_EQ(Sent(113)[0]["operate"], 1);
    EXPECT_EQ(Sent(113)[0]["id"], 1);
    EXPECT_EQ(Sent(113)[0]["itemTemlateId"], kWood);
    EXPECT_EQ(Sent(113)[0]["num"], 2);
    Click(std::string(kPanel) + "grid/item1");
    // Three iron do not reach the 5 needed for one unit, so the tap gives a tip and the request
    // count stays at one.
    EXPECT_EQ(LastTip(), "数量不足");
    EXPECT_EQ(Sent(113).size(), 1u);
    // Unticked: stored as "false", and a tap opens the material dialog instead.
    Click(std::string(kPanel) + "check");
    EXPECT_EQ(localStorage::getItem(LianZhiPanel::CheckKey()), "false");
    // The choice is held in a static flag besides the stored text, and both have to follow the
    // tick.
    EXPECT_FALSE(LianZhiPanel::YiJianSelect);
    Click(std::string(kPanel) + "grid/item0");
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::LianZhiItemInfo));
    EXPECT_EQ(Sent(113).size(), 1u);
}

TEST_F(RefiningTest, NoFreeSlotIsRefusedInGridAndDialog) {
    SetBag({{kWood, 40}});
    // One hour is past the ten-minute limit, so slot 2 takes no more wood although it holds the
    // same material, and slot 1 is busy with iron.
    const int64_t old = Now() - 3600 * 1000;
    ReceiveSlots({Slot(1, kIron, old, 1), Slot(2, kWood, old, 2)});
    ASSERT_NE(Open<LianZhiPanel>(PANEL_ID::LianZhiPanel), nullptr);
    // 40 wood would be enough for the hint mark, but the mark also needs a slot that can take the
    // material.
    EXPECT_FALSE(Active(std::string(kPanel) + "grid/item0/imgTip"));
    Click(std::string(kPanel) + "grid/item0");
    EXPECT_EQ(LastTip(), "没有多余的空位了");
    auto* info = Open<LianZhiItemInfo>(PANEL_ID::LianZhiItemInfo);
    ASSERT_NE(info, nullptr);
    // Create gives the dialog its bag item and has to come before the press, which acts on that
    // item.
    info->Create(game().dataPool->packageModel->GetItemByTemplateId(kWood));
    info->BtnClick();
    EXPECT_EQ(LastTip(), "没有多余的空位了");
    EXPECT_TRUE(Sent(113).empty());
}

TEST_F(RefiningTest, TheHintMarkShowsFromTenUnitsInGridAndDialog) {
    // The mark goes by the count in the bag and not by the cost of a unit: 9 iron would pay for
    // one unit at 5 and still show none.
    SetBag({{kWood, 10}, {kIron, 9}});
    ReceiveSlots({Slot(1, 0, 0, 0)});
    ASSERT_NE(Open<LianZhiPanel>(PANEL_ID::LianZhiPanel), nullptr);
    EXPECT_TRUE(Active(std::string(kPanel) + "grid/item0/imgTip"));
    EXPECT_FALSE(Active(std::string(kPanel) + "grid/item1/imgTip"));
    // The bag holds two materials, so the third grid cell is empty and must show neither a name
    // nor a mark.
    EXPECT_EQ(Text(std::string(kPanel) + "grid/item2/txtName"), "");
    EXPECT_FALSE(Active(std::string(kPanel) + "grid/item2/imgTip"));
    auto* info = Open<LianZhiItemInfo>(PANEL_ID::LianZhiItemInfo);
    ASSERT_NE(info, nullptr);
    info->Create(game().dataPool->packageModel->GetItemByTemplateId(kWood));
    EXPECT_TRUE(Active("UIRoot/Center/LianZhiItemInfo/Window/btnLianZhi/imgTip"));
    EXPECT_EQ(Text("UIRoot/Center/LianZhiItemInfo/Window/txtDesc"), "说明4300001");
    // The dialog starts one unit and stays open.
    info->BtnClick();
    ASSERT_EQ(Sent(113).size(), 1u);
    EXPECT_EQ(Sent(113)[0]["num"], 1);
    EXPECT_TRUE(IsOpen(PANEL_ID::LianZhiItemInfo));
}

TEST_F(RefiningTest, ARunningSlotAsksBeforeItCancelsWhatItHoldsThen) {
    ReceiveSlots({Slot(1, kWood, Now() - 1000, 3)});
    ASSERT_NE(Open<LianZhiPanel>(PANEL_ID::LianZhiPanel), nullptr);
    EXPECT_EQ(Text(SlotPath(1, "txtProgress")), "05:59:59");
    EXPECT_FALSE(Active(SlotPath(1, "imgTarget")));
    // Nothing is finished yet, so there is no collect-all button.
    EXPECT_FALSE(Active(std::string(kPanel) + "btnYiJian"));
    // The message names slot 1 alone; a cell without a record shows a zero clock.
    EXPECT_EQ(Text(SlotPath(2, "txtProgress")), "00:00:00");
    Click(std::string(kPanel) + "slots/cell1");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否取消炼制物品，物品将会消失同时不会返还材料?");
    EXPECT_TRUE(Sent(113).empty());
    // The slot changed while the question was open: the cancel names what it holds now.
    ReceiveSlots({Slot(1, kIron, Now() - 1000, 1)});
    // The answer has to look the slot up again. Acting on the record from when the question was
    // asked would cancel wood that is no longer there.
    ui->PressOK();
    ASSERT_EQ(Sent(113).size(), 1u);
    EXPECT_EQ(Sent(113)[0]["operate"], 2);
    EXPECT_EQ(Sent(113)[0]["itemTemlateId"], kIron);
}

TEST_F(RefiningTest, FinishedSlotsCollectOneByOneOrAllInSlotOrder) {
    // Six hours ago. Two units take four hours and one takes two, so slots 3 and 1 are done, while
    // slot 2 has just started.
    const int64_t long_ago = Now() - 3 * 7200 * 1000;
    ReceiveSlots({Slot(3, kIron, long_ago, 2), Slot(1, kWood, long_ago, 1), Slot(2, kWood, Now(), 1)});
    ASSERT_NE(Open<LianZhiPanel>(PANEL_ID::LianZhiPanel), nullptr);
    EXPECT_EQ(Text(SlotPath(1, "txtProgress")), "完成");
    EXPECT_TRUE(Active(SlotPath(1, "imgTip")));
    EXPECT_TRUE(Active(SlotPath(1, "imgTarget")));
    EXPECT_FLOAT_EQ(driver.Find(SlotPath(1, "progressBg/progress"))->GetComponent<plat::UISprite>()->fillAmount(), 0.f);
    EXPECT_TRUE(Active(std::string(kPanel) + "btnYiJian"));
    Click(std::string(kPanel) + "slots/cell3");
    ASSERT_EQ(Sent(113).size(), 1u);
    EXPECT_EQ(Sent(113)[0]["operate"], 3);
    EXPECT_EQ(Sent(113)[0]["id"], 3);
    // The server has not answered the first collect, so slot 3 is still in the model and can be
    // collected again. Clearing the requests lets the next count start at zero.
    session().ClearRequests();
    // Collect-all takes the slots the main screen marked, by slot id.
    MarkFinished(0);
    // Positions 0 and 1 are slots 3 and 1 in the order received, yet the requests go out as 1,
    // then 3. Slot 2 is still running, has no mark and is left out.
    MarkFinished(1);
    Click(std::string(kPanel) + "btnYiJian");
    const auto sent = Sent(113);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["id"], 1);
    EXPECT_EQ(sent[1]["id"], 3);
    EXPECT_EQ(sent[1]["itemTemlateId"], kIron);
    for (const auto& s : sent) EXPECT_EQ(s["operate"], 3);
}

TEST_F(RefiningTest, TheFloatingTipListsMarkedSlotsAndOpensTheScreen) {
    // A small prefab made for this test: two cells, each with an icon, a count label and an object
    // "t", tied to the component's lists by path. The colliders let the cells take clicks.
    files["UI/Test/IconTip"] = R"({"format":1,"root":{"name":"IconTip","components":[{"type":"LianZhiIconTip",
        "cells":["c0","c1"],"icons":["c0/icon:UISprite","c1/icon:UISprite"],"txtNums":["c0/n:UILabel","c1/n:UILabel"],
        "trans":["c0/t","c1/t"]}],"children":[
        {"name":"c0","components":[{"type":"UISprite","width":80,"height":80},{"type":"BoxCollider","size":[80,80,0]}],
         "children":[{"name":"icon","components":[{"type":"UISprite","width":60,"height":60}]},{"name":"t"},
                     {"name":"n","components":[{"type":"UILabel","width":60,"height":24}]}]},
        {"name":"c1","components":[{"type":"UISprite","width":80,"height":80},{"type":"BoxCollider","size":[80,80,0]}],
         "children":[{"name":"icon","components":[{"type":"UISprite","width":60,"height":60}]},{"name":"t"},
                     {"name":"n","components":[{"type":"UILabel","width":60,"height":24}]}]}]}})";
    const int64_t long_ago = Now() - 3 * 7200 * 1000;
    // Slot 2 needs 4 * 2 = 8 hours and has run for 6. The tip lists it all the same once it is
    // marked, because it goes by the mark and not by the time left.
    ReceiveSlots({Slot(1, kWood, Now(), 1), Slot(2, kIron, long_ago, 4)});
    ASSERT_NE(PanelLoader::Instantiate("UI/Test/IconTip", center), nullptr);
    Frame();
    EXPECT_FALSE(Active("UIRoot/Center/IconTip/c0"));
    MarkFinished(1);
    EventCenter::instance->CallEvent(GameEventTypeDefine::UpdateLianZhiTip, nullptr);
    // The marked slot is second in the list but appears in the first cell: the tip fills its cells
    // from the front and hides the rest.
    EXPECT_TRUE(Active("UIRoot/Center/IconTip/c0"));
    EXPECT_FALSE(Active("UIRoot/Center/IconTip/c1"));
    EXPECT_EQ(Text("UIRoot/Center/IconTip/c0/n"), "x4");
    EXPECT_EQ(driver.Find("UIRoot/Center/IconTip/c0/icon")->GetComponent<plat::UISprite>()->spriteName(), "item_4300002");
    Click("UIRoot/Center/IconTip/c0");
    EXPECT_TRUE(ui->Asked(165));
    // A new message makes new records: nothing is marked until the main screen looks again.
    ReceiveSlots({Slot(2, kIron, long_ago, 4)});
    EXPECT_FALSE(Active("UIRoot/Center/IconTip/c0"));
}

} // namespace
