// The bottom tab bar: page gates and covers, the tutorial refusal, tab dots and the tip flag.
#include "HubFixture.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroModel.h"
#include "ui/panels/args/HeroPanelArgs.h"
#include "home/model/JiaYuanModel.h"
#include "hub/MainDownPanel.h"
#include "hub/MainPanel.h"
#include "hub/reddot/RedPointManager.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/args/HeroPanelArgs.h"
#include "ui/rewards/DropItemFlyPanel.h"
#include "hub/MainDownAnimController.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/widgets/SelectGroup.h"

namespace {

// Drives the bar by page number, through the event the game uses, and checks the page it settles
// on, the tips it shows and the dots it lights. Most tests set the hub's progress first, because
// the gates are judged against it.
class MainDownPanelTest : public HubTest {
protected:
    // Pages count differently from the views of ChangeMainPanel: page 1 is the city and page 2 the
    // battle, while view 1 is the battle and view 2 the city.
    void Menu(int page) { EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, page); }
    // Adds an appraisal piece in two halves: a row in the static table, which holds the ware type,
    // and the waiting item, which refers to that row by its template id. Nothing is raised, so the
    // caller has to send the event that refreshes the dot.
    void JianDing(int templateId, int wareType) {
        StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
        row.id = templateId;
        row.wareType = wareType;
        auto e = std::make_shared<EquipVo>();
        e->equipTemlateId = templateId;
        pool().equipJianDingModel->items.push_back(e);
    }
};

TEST_F(MainDownPanelTest, CoversLieOneAboveThePageGates) {
    // At 17 the gate of page 3 is already open while its cover is still drawn. Tapping the cover
    // therefore gives the tip, yet the menu event below opens the page.
    hub.guajiLevel = 17;
    ArgsStub(-99, false);
    auto me = std::make_shared<HeroVo>();
    me->isMainRole = true;
    // The own character has to be in the model before page 3 is chosen, because the bar passes it
    // to the hero screen.
    pool().heroModel->cells.push_back(me);
    StartScene();
    EXPECT_TRUE(bar()->imgJueSeHui->activeSelf());
    EXPECT_FALSE(bar()->imgZhuChengHui->activeSelf());
    bar()->BtnClick(bar()->imgJueSeHui.Get());
    EXPECT_EQ(ui->tips.back(), "通关1-17解锁");
    Menu(3);
    EXPECT_TRUE(ui->Asked(-99));
    const HeroPanelArgs* shown = StubArgs<HeroPanelArgs>(PANEL_ID::HeroPanel);
    // A fatal check, since the lines below read through the pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->hero, me); // the own character, paging through the campaign line-up
    EXPECT_EQ(shown->buzhenPos, 1);
    EXPECT_FALSE(shown->ifBuzhen);
    EXPECT_EQ(bar()->GetNowPage(), 3);
}

TEST_F(MainDownPanelTest, PageGatesRefuseWithTheirTips) {
    struct Case {
        int guajiLevel, page;
        const char* tip; // nullptr: accepted
    };
    // The rows test both sides of a gate, such as 7 and 8 for page 1. The last row is refused for
    // another reason: page 4 is open from progress 1, but at 5 a tutorial step holds the player
    // back with its own tip.
    const Case cases[] = {{7, 1, "通关1 - 8解锁"}, {8, 1, nullptr},       {16, 3, "通关1 - 17解锁"},
                          {0, 4, "通关1 - 1解锁"}, {1, 4, nullptr},       {45, 5, "通关1 - 46解锁"},
                          {46, 5, nullptr},        {5, 4, "正在引导中"}};
    StartScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.guajiLevel) + "/" + std::to_string(c.page));
        hub.guajiLevel = c.guajiLevel;
        ui->tips.clear();
        // Each row starts from the battle page, so a refusal shows as staying on 2. The tips are
        // cleared before this call, which means that page 2 must not add one either.
        Menu(2);
        Menu(c.page);
        EXPECT_EQ(bar()->GetNowPage(), c.tip ? 2 : c.page);
        EXPECT_EQ(ui->tips, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        // The highlighted tab has to agree with the page, also after a refusal; otherwise the bar
        // would mark a page that is not showing.
        EXPECT_EQ(bar()->selectGroup->nowSelect, bar()->GetNowPage());
    }
}

TEST_F(MainDownPanelTest, ASecondTapOnTheHeroesTabOnlyClosesWhatLiesAboveTheHeroScreen) {
    hub.guajiLevel = 20;
    ArgsStub(-99, false);
    StubPanel(156, false);
    auto me = std::make_shared<HeroVo>();
    me->isMainRole = true;
    pool().heroModel->cells.push_back(me);
    // Counts how often the hero screen was opened with arguments, or gives 0 when it does not
    // exist.
    auto shown = [this] {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::HeroPanel);
        return go ? go->GetComponent<testsupport::ArgsStubPanel>()->records.size() : 0u;
    };
    StartScene();
    Menu(3);
    ASSERT_EQ(shown(), 1u);
    ASSERT_NE(ui->Create(PANEL_ID::HERO_SHENGJI_Panel), nullptr);
    Step();
    // The second tap closes the panel lying above. The count staying at 1 shows that the hero
    // screen was left alone and not closed and opened again.
    bar()->Reclick(3);
    AdvanceTime(1.0);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::HERO_SHENGJI_Panel), nullptr);
    EXPECT_NE(ui->GetPanelById(PANEL_ID::HeroPanel), nullptr);
    EXPECT_EQ(shown(), 1u);
    EXPECT_FALSE(bar()->keep);
}

TEST_F(MainDownPanelTest, AReincarnatedPlayerHasNoCoversAndNoGates) {
    // One rebirth replaces every progress check: page 5, which otherwise needs 46, opens without a
    // tip.
    hub.zhuanshen = 1;
    StartScene();
    for (const auto& c : {bar()->imgZhuChengHui, bar()->imgJueSeHui, bar()->imgBuzhenHui, bar()->imgDaZaoHui})
        EXPECT_FALSE(c->activeSelf());
    Menu(5);
    EXPECT_EQ(bar()->GetNowPage(), 5);
    EXPECT_TRUE(ui->tips.empty());
}

TEST_F(MainDownPanelTest, CityAndBattlePagesSwitchTheMainScreensView) {
    // Well above the 8 that page 1 needs, so the gate does not interfere with the view switch.
    hub.guajiLevel = 100;
    StartScene();
    Menu(1);
    EXPECT_TRUE(main()->inMainCityView);
    Menu(2);
    EXPECT_FALSE(main()->inMainCityView);
}

TEST_F(MainDownPanelTest, AWaitingTwoHandedAppraisalPieceLightsTheForgeDot) {
    StartScene();
    // Ware type 10 leaves the dot dark and 9 lights it. The first piece stays in the list, so the
    // search has to go past a piece that does not match.
    JianDing(5001, 10);
    Raise(EquipJianDingModel::kPd);
    EXPECT_FALSE(bar()->zhaohuanPT->activeSelf());
    JianDing(5002, 9);
    Raise(EquipJianDingModel::kPd);
    EXPECT_TRUE(bar()->zhaohuanPT->activeSelf());
}

TEST_F(MainDownPanelTest, CityDotFollowsItsEntriesAndTheirGates) {
    // Progress 1000 lies between the gates: too low for the home entry, enough for the blJueXing
    // entry.
    hub.guajiLevel = 1000;
    StartScene();
    RedPointManager& d = *RedPointManager::Instance();
    d.blJiaYuan = true; // the home entry opens above 1450
    Raise(JiaYuanModel::kPd);
    EXPECT_FALSE(bar()->zhuChengPT->activeSelf());
    d.blJueXing = true;
    // An entry is read again when its own message arrives, so each flag is followed by the message
    // that belongs to it.
    Raise(Opcodes::RESPONSE_ZHUANSHEN);
    EXPECT_TRUE(bar()->zhuChengPT->activeSelf());
    EXPECT_TRUE(bar()->zhuChengPT1->activeSelf());
    hub.guajiLevel = 1;
    d.blJueXing = false;
    Raise(Opcodes::RESPONSE_ZHUANSHEN); // closed gate: the entry keeps its value
    EXPECT_TRUE(bar()->zhuChengPT->activeSelf());
    // With the gate open again the same message reads the flag, now false, and the dot finally
    // goes out.
    hub.guajiLevel = 1000;
    Raise(Opcodes::RESPONSE_ZHUANSHEN);
    EXPECT_FALSE(bar()->zhuChengPT->activeSelf());
    d.blZhanChang = true; // no gate at all
    hub.guajiLevel = 1;
    Raise(ZhanChangModel::kPd);
    EXPECT_TRUE(bar()->zhuChengPT->activeSelf());
}

TEST_F(MainDownPanelTest, HeroesDotNeedsProgressAndTheOwnCharacter) {
    hub.guajiLevel = 18;
    StartScene();
    RedPointManager::Instance()->blMainZhuangBeiStrength = true;
    Raise(EquipModel::kPd);
    EXPECT_FALSE(bar()->juesePT->activeSelf()); // no own character yet
    auto me = std::make_shared<HeroVo>();
    me->isMainRole = true;
    pool().heroModel->cells.push_back(me);
    // Adding the character raises nothing, so the message is sent again to have the dot worked out
    // anew.
    Raise(EquipModel::kPd);
    EXPECT_TRUE(bar()->juesePT->activeSelf());
}

TEST_F(MainDownPanelTest, TheTipFlagLeavesOutTheLateTips) {
    GuideTipPanel::checkRule = [](const GuideTipPanel& t) { return t.id == 120 || t.id == 130; };
    pool().openSystemModel->openBtns = {91, 129};
    std::vector<bool> flags;
    // Listens before the scene is built, so that the flags sent while the bar sets itself up are
    // caught as well.
    EventCenter::instance->AddListener(GameEventTypeDefine::MainDownTipActive,
                                       CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& v) {
                                           if (const bool* b = std::any_cast<bool>(&v)) flags.push_back(*b);
                                       }));
    StartScene();
    // Tip 120 really is showing, so the false flag below comes from leaving that tip out and not
    // from a lack of tips.
    ASSERT_TRUE(bar()->GetTip(120)->active);
    ASSERT_FALSE(flags.empty());
    EXPECT_FALSE(flags.back());
    // Now only tip 12 may show. It is not one of the late tips, so the next check of the bar turns
    // the flag on.
    GuideTipPanel::checkRule = [](const GuideTipPanel& t) { return t.id == 12; };
    Raise(OpenSystemModel::kPd);
    EXPECT_TRUE(flags.back());
}

// Equipment and heroes fly to the icons of the tabs that lead to them, items to the bag's mark;
// before the bar filled that target, they did not fly at all.
TEST_F(MainDownPanelTest, RewardsFlyToTheIconOfTheirTab) {
    StartScene();
    plat::GameObject* go = ui->Create(PANEL_ID::DropItemFlyPanel);
    ASSERT_TRUE(go);
    Step();
    auto* fly = go->GetComponent<DropItemFlyPanel>();
    const struct {
        const char* drop;
        size_t tab;
    } cases[] = {{"6|101|1", 1}, {"8|10004|1", 3}, {"10|0|50", 4}, {"2|0|9", 0}};
    // Each drop adds one child to the fly panel, and it is the newest, so the last child is the
    // icon in flight. Its tween has to end at the tab's icon, measured in the fly panel's own
    // space.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        const size_t before = go->childCount();
        fly->Create(c.drop, {0, 0, 0}, {});
        Step();
        ASSERT_EQ(go->childCount(), before + 1);
        auto* tween = go->GetChild(go->childCount() - 1)->GetComponent<plat::TweenPosition>();
        ASSERT_TRUE(tween);
        EXPECT_EQ(tween->to, bar()->anims[c.tab]->GetIconLocalPos(go));
    }
}

} // namespace
