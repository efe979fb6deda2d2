/*
 * Drives the assist screen and the panels around it as a player would, and reads the outcome from
 * widget texts, tips and the requests sent. The fixture constructor fills the tables and the
 * player's models. Server state then arrives as Assist messages through Receive, or as hero
 * records put straight into the hero model. Screen opens the panel, hands it a hero's table row
 * and runs a frame before the test looks at widgets. A message received while the panel is open
 * redraws it, so the order of Receive and Screen decides whether opening or updating is exercised.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "SquadFixture.h"
#include "core/DataPool.h"
#include "core/OwnedService.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/rebirth/ZhuanShengTaskBar.h"
#include "platform/templates/ComponentRegistry.h"
#include "hero/view/HeroIcon.h"
#include "hub/reddot/RedPointTool.h"
#include "squad/assist/ZhuZhanCell.h"
#include "squad/panels/SquadUi.h"
#include "squad/assist/ZhuZhanConfirmPanel.h"
#include "squad/assist/ZhuZhanHeroChoosePanel.h"
#include "squad/assist/ZhuZhanJuQingVo.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/assist/ZhuZhanPanel.h"
#include "squad/assist/ZhuZhanSelectHeroPanel.h"
#include "squad/assist/ZhuZhanTaskPanel.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/view/SpineHeroView.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "support/HeroRecords.h"
#include "support/SceneSteps.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"
#include "platform/widgets/UILabel.h"

namespace {
using json = nlohmann::json;
constexpr int kMain = 10001;  // an awakened main hero
// The player's own main character. Its slots open by rebirth and level, so a click on a locked one
// gives a tip and not the task panel.
constexpr int kRole = 80000001;

json H(int index, int tpl) { return testsupport::HeroRecord(index, tpl, json::object()); }
// Builds the server's assist record for one main hero. "c" holds a hero index for each slot, 0 for
// an empty one, and "d" carries the records those indices point to. Progress n means slots 1 to
// n+1 are open, so 3 opens all four. "running" names the hero whose unlock task is under way, -1
// for none. Callers wrap a single record in json::array, because one braced json value may be
// taken as a copy of that value and not as a list of one.
json Assist(int main, int progress, json c, json d, int running = -1) {
    return {{"pd", ZhuZhanModel::kPd},
            {"task", {{"a", 0}, {"b", 0}}},
            {"id", running},
            {"zuzhanHeros", json::array({{{"a", main}, {"b", progress}, {"c", std::move(c)}, {"d", std::move(d)}}})}};
}
} // namespace

// One main hero whose slots lend "生命百分比" 125, exclusive heroes 601 to 604, and SS and SSS
// heroes of each kind in the tables.
class ZhuZhanPanelTest : public SquadTest {
protected:
    ZhuZhanPanelTest() {
        DataPool& pool = *game().dataPool;
        // A hero model that is already in the pool is kept; the models below are replaced for each
        // test.
        if (!pool.heroModel) pool.heroModel = MakeOwnedService<HeroModel>();
        // The unlock task shows the rebirth screens' task row.
        plat::ComponentRegistry::Global().Register<ZhuanShengTaskBar>();
        pool.jueXingModel = MakeOwnedService<JueXingModel>();
        pool.jueXingModel->heros = {kMain};
        pool.zhuanShenModel = MakeOwnedService<ZhuanShenModel>();
        pool.zhuanShenModel->zhuanshen = 3;
        pool.roleVo.level = 120;
        // Colour 6 stands for SSS and 5 for SS; 606 with colour 4 is below both, so it serves as
        // the hero the picker must leave out.
        auto row = [&](int id, int color, int type, int tjg = 1) {
            StaticHeroVo& h = testsupport::AddHeroRow(tables, id, "英雄" + std::to_string(id));
            h.color = color;
            h.type = type;
            h.tjg = tjg;
        };
        row(kRole, 6, 1, 0);
        row(kMain, 6, 3);
        row(10002, 6, 1);
        row(10003, 6, 2);
        // These share colour 6 and type 2 with 10003. The tjg of 0 is the only field set here that
        // tells them apart, and the support tab of the entry list shows 10003 without them.
        for (int i = 0; i < 4; ++i) row(601 + i, 6, 2, 0);
        row(605, 5, 1, 0);
        row(606, 4, 1, 0);
        tables.staticZhuZhanPool = std::make_unique<StaticZhuZhanPool>();
        // Only these two have an assist row; 10002 and 10003 exist as heroes without one.
        for (int tpl : {kMain, kRole}) {
            StaticZhuZhanVo& z = tables.staticZhuZhanPool->datapool.emplace_back();
            z.templateId = tpl;
            z.taskid1 = 1;
            for (auto* a : {&z.att0, &z.att1, &z.att2, &z.att3}) a->push_back({22, 125});
            z.zhuanshuID = {601, 602, 603, 604};
            z.zhuanshuByPos = {601, 602, 603, 604};
            // A slot lends a percentage of its attribute by the kind of hero standing in it: 30
            // for an exclusive, 20 for an SSS, 10 for an SS. The three extras below are added on
            // top as more exclusives assist. The texts expected in the tests follow from these
            // figures and the 125 above, so changing one changes them.
            z.zhuanshuPercent = 30;
            z.sssPercent = 20;
            z.ssPercent = 10;
            z.addPercent_ex2 = 5;
            z.addPercent_ex3 = 8;
            z.addPercent_ex4 = 12;
        }
    }
    // Returns null when the panel did not open, so callers assert on the result before using it.
    ZhuZhanPanel* Screen(int tpl) {
        auto* p = Open<ZhuZhanPanel>(PANEL_ID::ZhuZhanPanel);
        if (p) p->Create(SquadUi::HeroRow(tpl));
        Frame();
        return p;
    }
    // Slot positions count from 1, as in the messages, while the cells count from 0.
    ZhuZhanCell* Slot(ZhuZhanPanel* p, int pos) { return p->cells[size_t(pos - 1)].Get(); }
    std::string SlotText(ZhuZhanPanel* p, int pos) { return Slot(p, pos)->txtAdd.Get()->text(); }
    // Feeds the player's own heroes to the hero model directly; the assisting heroes travel inside
    // the Assist message instead.
    void Heroes(const std::vector<json>& heroes) { game().dataPool->heroModel->UpdateHero(testsupport::HeroesMessage(heroes, 1)); }
    ZhuZhanModel& zz() { return *game().dataPool->zhuzhanModel; }
};

TEST_F(ZhuZhanPanelTest, SlotsLendTheirShareWithTheExclusiveExtra) {
    Receive(Assist(kMain, 3, {41, 0, 0, 0}, json::array({H(41, 601)})));
    ZhuZhanPanel* p = Screen(kMain);
    ASSERT_NE(p, nullptr);
    // One linked exclusive hero adds 1: 31 percent of 125 is 38.75; "百分比" is dropped.
    EXPECT_EQ(SlotText(p, 1), "生命\n+38%");
    EXPECT_EQ(SlotText(p, 2), "未助阵");
    // A single exclusive hero is short of the two the first extra asks for, so every extra line
    // stays grey.
    for (auto& l : p->txtAdds) EXPECT_EQ(l.Get()->color(), p->colorGrey);
    EXPECT_EQ(p->txtAdds[0].Get()->text(), "2个专属助战时，额外加成5%");
    // Exclusives in slots 2 and 3, a plain SS in slot 1: the first extra only, at 10+5 percent.
    Receive(Assist(kMain, 3, {41, 42, 43, 0}, {H(41, 605), H(42, 602), H(43, 603)}));
    EXPECT_EQ(SlotText(p, 1), "生命\n+18%");
    EXPECT_EQ(SlotText(p, 2), "生命\n+43%");
    EXPECT_EQ(p->txtAdds[0].Get()->color(), p->colorLight);
    EXPECT_EQ(p->txtAdds[1].Get()->color(), p->colorGrey);
    EXPECT_EQ(p->txtAdds[2].Get()->color(), p->colorGrey);
    // Taking a hero out asks the server, changes nothing here.
    Click(Slot(p, 2)->heroIcon.Get()->gameObject());
    ASSERT_EQ(Sent(288).size(), 1u);
    EXPECT_EQ(Sent(288)[0]["operate"], 2);
    EXPECT_EQ(Sent(288)[0]["pos"], 2);
    EXPECT_EQ(Sent(288)[0]["heroIndex"], 42);
}

TEST_F(ZhuZhanPanelTest, LockedSlotsOfTheMainCharacterTellTheirRule) {
    ZhuZhanPanel* p = Screen(kRole); // rebirth 3, level 120: slots 1 and 2
    ASSERT_NE(p, nullptr);
    // No Assist message arrives in this test: the progress comes from the rebirth and level the
    // constructor set.
    EXPECT_EQ(p->zhuZhanVo.taskProgress, 1);
    Click(Slot(p, 3)->btnAdd.Get());
    // Rebirth 3 already suffices for slot 3 and only the level, 120 against 150, is short. Slot 4
    // asks for rebirth 4 and names no level.
    EXPECT_EQ(LastTip(), "主角3转150级开启");
    Click(Slot(p, 4)->btnAdd.Get());
    EXPECT_EQ(LastTip(), "主角4转开启");
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ZhuZhanTaskPanel), nullptr);
}

TEST_F(ZhuZhanPanelTest, PlacingPreviewsTheShareAndSendsThePlace) {
    ASSERT_NE(game().dataPool->heroModel, nullptr);
    // Of these four, 51 (SSS) and 52 (SS) qualify for the picker. 53 has too low a colour and 54
    // is the main hero's own template, so the remaining rows are padding.
    Heroes({H(51, 601), H(52, 605), H(53, 606), H(54, kMain)});
    ASSERT_NE(game().dataPool->heroModel->GetHero(51), nullptr);
    ZhuZhanPanel* screen = Screen(kMain);
    ASSERT_NE(screen, nullptr);
    Click(Slot(screen, 1)->btnAdd.Get());
    plat::GameObject* pickerObj = ui->GetPanelById(PANEL_ID::ZhuZhanHeroChoosePanel);
    ASSERT_NE(pickerObj, nullptr);
    auto* picker = pickerObj->GetComponent<ZhuZhanHeroChoosePanel>();
    ASSERT_NE(picker, nullptr);
    Frame();
    // SS and SSS only, never the main hero's own template; eight rows at the least.
    EXPECT_EQ(picker->myScroller.Get()->datas.size(), 8u);
    auto* confirm = Open<ZhuZhanConfirmPanel>(PANEL_ID::ZhuZhanConfirmPanel);
    ASSERT_NE(confirm, nullptr);
    // The confirmation is opened by hand, not by picking a row, and gets the screen's own records,
    // so it works on the same state as the slot that was clicked.
    confirm->Create(game().dataPool->heroModel->GetHero(51), 1, screen->zhuZhanVo, screen->staticZhuZhanVo);
    EXPECT_EQ(confirm->txtAdd.Get()->text(), "生命+37%"); // 30 percent of 125, cut
    EXPECT_TRUE(confirm->zhuanshu.Get()->activeSelf());
    Click(confirm->btnOK.Get());
    ASSERT_EQ(Sent(288).size(), 1u);
    const json want = {{"operate", 1}, {"zuzhanId", kMain}, {"pos", 1}, {"heroIndex", 51}};
    // Compares only the keys of interest, so further keys in the request do not matter; the key is
    // printed on a mismatch.
    for (const auto& item : want.items()) EXPECT_EQ(Sent(288)[0][item.key()], item.value()) << item.key();
    // Confirming closes the picker underneath as well as the confirmation itself.
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ZhuZhanConfirmPanel), nullptr);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ZhuZhanHeroChoosePanel), nullptr);
}

TEST_F(ZhuZhanPanelTest, TalkLinesAlternateAndANewTalkEndsTheOld) {
    ZhuZhanPanel* p = Screen(kMain);
    ASSERT_NE(p, nullptr);
    // The text is split at "#": odd lines go to the main hero's bubble, even ones to the bubble of
    // the slot given by pos.
    auto talk = [](std::string text, int pos) {
        auto vo = std::make_shared<ZhuZhanJuQingVo>();
        vo->talkVo = TalkVo(601, text);
        vo->pos = pos;
        return vo;
    };
    // The panel hears of talks through the event centre, so it must be open before the event is
    // called.
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowZhuZhanJuQing, EventParam(talk("甲#乙#丙", 2)));
    EXPECT_TRUE(p->talk.Get()->activeSelf());
    EXPECT_EQ(p->txtTalk.Get()->text(), "甲");
    // A line stands for five seconds. The first talk starts at 0, its second line at 5 and its
    // third would come at 10. The second talk starts at 7.1, so its second line comes at 12.1 and
    // its end at 17.1. The checks fall at 5.1, 7.1, 10.6, 12.6 and 17.7, each just past one of
    // these moments.
    AdvanceTime(5.1);
    EXPECT_FALSE(p->talk.Get()->activeSelf());
    EXPECT_TRUE(Slot(p, 2)->talk.Get()->activeSelf());
    EXPECT_EQ(Slot(p, 2)->txtTalk.Get()->text(), "乙");
    // A second talk two seconds on: the first one's third line, due three seconds later, never comes.
    AdvanceTime(2.0);
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowZhuZhanJuQing, EventParam(talk("丁#戊", 3)));
    EXPECT_FALSE(Slot(p, 2)->talk.Get()->activeSelf());
    AdvanceTime(3.5);
    // At 10.6 the old third line would have replaced this text if the first talk's timer were
    // still running.
    EXPECT_EQ(p->txtTalk.Get()->text(), "丁");
    EXPECT_TRUE(p->talk.Get()->activeSelf());
    AdvanceTime(2.0);
    EXPECT_EQ(Slot(p, 3)->txtTalk.Get()->text(), "戊");
    EXPECT_FALSE(p->talk.Get()->activeSelf());
    AdvanceTime(5.1);
    for (int pos = 1; pos <= 4; ++pos) EXPECT_FALSE(Slot(p, pos)->talk.Get()->activeSelf()) << pos;
    EXPECT_FALSE(p->talk.Get()->activeSelf());
}

TEST_F(ZhuZhanPanelTest, EntryListPutsTheMainCharacterFirstOnEveryTab) {
    auto* list = Open<ZhuZhanSelectHeroPanel>(PANEL_ID::ZhuZhanSelectHeroPanel);
    ASSERT_NE(list, nullptr);
    Frame();
    // Three SSS heroes listed and the main character: eight rows.
    EXPECT_EQ(list->myScroller.Get()->datas.size(), 8u);
    list->OnSelect(8); // support: 10003 only
    // A row's data is a std::any holding a vector of hero pointers. The pointer form of any_cast
    // gives null on another type where the reference form would throw, so the assertion below can
    // report it.
    auto* first = std::any_cast<std::vector<const StaticHeroVo*>>(&list->myScroller.Get()->datas[0]->data);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)[0]->templeteId, kRole);
    EXPECT_EQ((*first)[1]->templeteId, 10003);
    // A place without a hero is null, so anything reading a row must check each pointer.
    EXPECT_EQ((*first)[2], nullptr);
}

TEST_F(ZhuZhanPanelTest, UnlockTaskChecksItsOrder) {
    // Each case breaks one condition. With progress 2 slot 3 is open and slot 4 is next, so only
    // rebirth 3 stops it. Progress 0 leaves slot 2 closed when slot 3 is asked for, and progress 1
    // leaves slot 3 closed when slot 4 is. The last case meets both order and rebirth, but another
    // hero's task is running, and the tip names that hero.
    struct Case {
        int zhuanshen, progress, pos, running;
        std::string tip;
    } cases[] = {
        {3, 2, 4, -1, "4转之后才可开始任务"},
        {4, 0, 3, -1, "助战位2开启后才可以开始任务"},
        {4, 1, 4, -1, "助战位3开启后才可以开始任务"},
        {4, 0, 2, 10002, "英雄10002的助战任务正在进行，无法开始新的助战任务"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        game().dataPool->zhuanShenModel->zhuanshen = c.zhuanshen;
        Receive(Assist(kMain, c.progress, {0, 0, 0, 0}, json::array(), c.running));
        auto* task = Open<ZhuZhanTaskPanel>(PANEL_ID::ZhuZhanTaskPanel);
        ASSERT_NE(task, nullptr);
        // The record is fetched after Receive so that the panel gets this case's progress and
        // running task.
        task->Create(zz().Record(kMain), tables.staticZhuZhanPool->GetStaticDataVo(kMain), c.pos);
        Frame();
        Click(task->btnStart.Get());
        EXPECT_EQ(LastTip(), c.tip);
        ui->Destroy(PANEL_ID::ZhuZhanTaskPanel);
        Frame();
    }
    // A refused start only shows its tip; none of the cases may send the start request.
    EXPECT_TRUE(Sent(287).empty());
}

TEST_F(ZhuZhanPanelTest, TheSlotDotSeesTheAssistingHero) {
    // Slot 1 alone is open (rebirth 3, level 99) and another hero's task runs, so only slot 1
    // can light the dot: an idle exclusive hero is better than the plain SS standing there.
    hub.zhuanshen = 3;
    game().dataPool->roleVo.level = 99;
    Heroes({H(51, 601)});
    Receive(Assist(kRole, 0, {41, 0, 0, 0}, json::array({H(41, 605)}), 10002));
    EXPECT_TRUE(RedPointTool::ZhuZhanCell(kRole));
    // The exclusive hero itself in the slot, only an SS idle: nothing better.
    game().dataPool->heroModel->cells.clear();
    game().dataPool->heroModel->updateNoShangZhen = true;
    Heroes({H(52, 605)});
    Receive(Assist(kRole, 0, {41, 0, 0, 0}, json::array({H(41, 601)}), 10002));
    EXPECT_FALSE(RedPointTool::ZhuZhanCell(kRole));
}

TEST_F(ZhuZhanPanelTest, AnOrdinaryMainHeroStandsInItsAwakeningSkin) {
    // The constructor lists 10001 among the awakened heroes; the awakening row here leads from it
    // to skin 7, and the skin row supplies that skin.
    tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
    StaticJueXingVo& jx = tables.staticJueXingPool->datapool.emplace_back();
    jx.heroId = kMain;
    jx.skinId = 7;
    tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
    StaticPiFuVo& skin = tables.staticPiFuPool->datapool.emplace_back();
    skin.heroId = kMain;
    skin.pifuId = 7;
    const struct {
        int tpl, pifu;
    } cases[] = {{kMain, 7}, {10002, 0} /* no awakening row */, {kRole, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tpl);
        ZhuZhanPanel* p = Screen(c.tpl);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->heroView.Get(), nullptr);
        // The model shown stays the hero itself in each case; only the skin differs, with 0 for no
        // skin.
        EXPECT_EQ(p->heroView.Get()->heroId, c.tpl);
        EXPECT_EQ(p->heroView.Get()->pifuId, c.pifu);
        ui->Destroy(PANEL_ID::ZhuZhanPanel);
        AdvanceTime(1);
    }
}

TEST_F(ZhuZhanPanelTest, TheBackgroundAndTheCentreFollowTheAnchors) {
    const struct {
        // The centre is the midpoint of the anchors: (400-300)/2=50 and (600-400)/2=100. The
        // height is 850 for a span of 700 but 1000 for a span of 1000, so it is not simply the
        // span plus a fixed margin.
        float top, btm;
        int height;
        float centre;
    } cases[] = {{400, -300, 850, 50}, {600, -400, 1000, 100}};
    // Starts from the layout the game ships and moves only the two anchors, so the rest of the
    // panel is laid out as players get it. Each case edits a fresh copy.
    std::ifstream in(testsupport::ShippedRes() / "UI/ZhuZhanPanel/ZhuZhanPanel.json");
    const json shipped = json::parse(in);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        json t = shipped;
        for (json& n : t["root"]["children"])
            if (n["name"] == "Window")
                for (json& k : n["children"]) {
                    if (k["name"] == "topPoint") k["pos"] = {0, c.top, 0};
                    if (k["name"] == "btmPoint") k["pos"] = {0, c.btm, 0};
                }
        files["UI/ZhuZhanPanel/ZhuZhanPanel"] = t.dump();
        // Without this the second case could be built from the layout cached for the first, and
        // the edited anchors would go unseen.
        cache.Clear();
        ZhuZhanPanel* p = Screen(kMain);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->bgTexture.Get()->height(), c.height);
        EXPECT_EQ(p->groupCenter.Get()->localPosition(), (plat::Vec3{0, c.centre, 0}));
        ui->Destroy(PANEL_ID::ZhuZhanPanel);
        AdvanceTime(1);
    }
}

TEST_F(ZhuZhanPanelTest, TalkBubblesGrowInAndStartHidden) {
    ZhuZhanPanel* p = Screen(kMain);
    ASSERT_NE(p, nullptr);
    // The scale must be 0 before the bubble is first shown, or it would appear at full size for a
    // moment before growing.
    EXPECT_EQ(p->talk.Get()->localScale().x, 0) << "the bubble's tween rests at its start";
    auto vo = std::make_shared<ZhuZhanJuQingVo>();
    vo->talkVo = TalkVo(601, "甲#乙");
    vo->pos = 2;
    EventCenter::instance->CallEvent(GameEventTypeDefine::ShowZhuZhanJuQing, EventParam(vo));
    AdvanceTime(0.05);
    const float growing = p->talk.Get()->localScale().x;
    EXPECT_GT(growing, 0);
    EXPECT_LT(growing, 1);
    AdvanceTime(1);
    EXPECT_EQ(p->talk.Get()->localScale().x, 1);
    // Now 5.15 seconds in: the first line ended at 5 and the slot's bubble has been growing for
    // only 0.15, which is why its scale is still below 1.
    AdvanceTime(4.1);
    EXPECT_EQ(p->talk.Get()->localScale().x, 0) << "hidden again, back at the start";
    plat::GameObject* slot = Slot(p, 2)->talk.Get();
    EXPECT_TRUE(slot->activeSelf());
    EXPECT_LT(slot->localScale().x, 1);
    AdvanceTime(1);
    EXPECT_EQ(slot->localScale().x, 1);
}
