/*
 * Drives one HeroPanelTiShengComponent through Create and BtnClick and checks its buttons: whether
 * one is shown, whether its sprite is tinted white, and whether a tap gives a tip or opens a
 * panel. The gates come from fixture state such as zhuanshen, awakened and guaji, which a test
 * changes between steps. Show builds the hero and its static row; later steps pass the same pair
 * to Create again, so only the changed gate can explain a new result.
 */
#include "HeroTabFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroPanelTiShengComponent.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

namespace {

class HeroPanelTiShengComponentTest : public HeroTabTest {
protected:
    HeroPanelTiShengComponentTest() {
        plat::GameObject* go = Instantiate("UI/HeroPanel/New/HeroPanelTiShengComponent");
        tab = go ? go->GetComponent<HeroPanelTiShengComponent>() : nullptr;
        for (int id : {331, 335, 416, 1033}) AddStubPanel(id);
    }
    // A fatal assertion needs a void function and so cannot stand in the constructor; failing here
    // makes GoogleTest skip the body, which would otherwise dereference a null tab.
    void SetUp() override { ASSERT_NE(tab, nullptr); }
    void Show(int templateId, int color, bool main = false) {
        row = &AddHero(templateId, color);
        hero = OwnHero(templateId, templateId);
        hero->isMainRole = main;
        tab->Create(hero, row, 0);
    }
    void AdvanceSeconds(double s) { Advance(s); }
    static bool Shown(plat::Ref<plat::GameObject>& b) { return b.Get()->activeSelf(); }
    // Only the red channel is read, and it must be exactly 1; the button object itself has to
    // carry the sprite.
    static bool White(plat::Ref<plat::GameObject>& b) { return b.Get()->GetComponent<plat::UISprite>()->color().r == 1; }
    std::string Tap(plat::Ref<plat::GameObject>& b) {
        // Earlier tips are dropped first, so an empty result means that this tap raised none.
        ui->tips.clear();
        tab->BtnClick(b.Get());
        Frame();
        return LastTip();
    }

    HeroPanelTiShengComponent* tab = nullptr;
    StaticHeroVo* row = nullptr;
    std::shared_ptr<HeroVo> hero;
};

TEST_F(HeroPanelTiShengComponentTest, AssistAndSplitByReincarnationAwakeningAndColour) {
    zhuanshen = 2;
    Show(600, 6);
    EXPECT_TRUE(Shown(tab->btnZhuZhan));
    EXPECT_TRUE(Shown(tab->btnChaiFen));
    EXPECT_FALSE(White(tab->btnZhuZhan));
    EXPECT_FALSE(White(tab->btnChaiFen));
    // A grey button still takes taps: it answers with the reason it is locked instead of opening
    // its panel.
    EXPECT_EQ(Tap(tab->btnChaiFen), "助战系统开放后开放SSS伙伴拆分");
    EXPECT_EQ(Tap(tab->btnZhuZhan), "3转觉醒后开放助战");

    zhuanshen = 3;
    awakened = {600};
    tab->Create(hero, row, 0);
    EXPECT_TRUE(White(tab->btnZhuZhan));
    EXPECT_TRUE(White(tab->btnChaiFen));
    EXPECT_EQ(Tap(tab->btnChaiFen), "");
    EXPECT_TRUE(IsOpen(PANEL_ID::ChaiJiePanel));
    EXPECT_EQ(Tap(tab->btnZhuZhan), "");
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhuZhanPanel));

    // Colour 5 hides assist and split and keeps btnJiBan; colour 2 hides that one too.
    Show(500, 5);
    EXPECT_FALSE(Shown(tab->btnZhuZhan));
    EXPECT_FALSE(Shown(tab->btnChaiFen));
    EXPECT_TRUE(Shown(tab->btnJiBan));
    Show(200, 2);
    EXPECT_FALSE(Shown(tab->btnJiBan));
}

TEST_F(HeroPanelTiShengComponentTest, AwakeningEntryOpensThePanelOnlyBeforeAwakening) {
    AddStubPanel(299);
    AddStubPanel(307);
    AddJueXing(600);
    zhuanshen = 2;
    Show(600, 6);
    ASSERT_TRUE(Shown(tab->btnJueXing));
    Tap(tab->btnJueXing);
    EXPECT_TRUE(IsOpen(PANEL_ID::JueXingListPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::JueXingPanel));
    // Both panels are closed so that the checks after the second tap cannot pass on leftovers of
    // the first.
    ui->Destroy(PANEL_ID::JueXingListPanel);
    ui->Destroy(PANEL_ID::JueXingPanel);
    AdvanceSeconds(2);
    awakened = {600};
    // There is no Create after awakened changed, so the click itself must look up the awakening
    // state.
    Tap(tab->btnJueXing);
    EXPECT_TRUE(IsOpen(PANEL_ID::JueXingListPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::JueXingPanel));
}

TEST_F(HeroPanelTiShengComponentTest, MainRoleParadiseAndReincarnationGates) {
    zhuanshen = 9;
    Show(80000001, 0, true);
    EXPECT_TRUE(Shown(tab->groupMain));
    EXPECT_FALSE(Shown(tab->groupHero));
    EXPECT_FALSE(Shown(tab->btnLeYuan));
    // The entry has three stages: hidden at 9, shown grey with a tip at 10, white and working at
    // 11.
    zhuanshen = 10;
    tab->Create(hero, row, 0);
    EXPECT_TRUE(Shown(tab->btnLeYuan));
    EXPECT_FALSE(White(tab->btnLeYuan));
    EXPECT_EQ(Tap(tab->btnLeYuan), "11转开放乐园系统");
    zhuanshen = 11;
    tab->Create(hero, row, 0);
    EXPECT_TRUE(White(tab->btnLeYuan));
    EXPECT_EQ(Tap(tab->btnLeYuan), "");
    EXPECT_TRUE(IsOpen(PANEL_ID::LeYuanPanel));

    game().dataPool->roleVo.level = 139;
    tab->Create(hero, row, 0);
    EXPECT_FALSE(White(tab->btnZhuanSheng));
    EXPECT_EQ(Tap(tab->btnZhuanSheng), "140级后解锁转生具体内容");
    game().dataPool->roleVo.level = 140;
    // Level 140 is the first that passes, and the tap sees it without another Create, unlike the
    // tint, which was set up at 139.
    EXPECT_EQ(Tap(tab->btnZhuanSheng), "");
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhuanShengTaskPanel));
}

TEST_F(HeroPanelTiShengComponentTest, CampaignProgressTurnsArtifactsWhiteWhileOpen) {
    AddShenQi(700);
    guaji = 1000;
    Show(700, 5);
    ASSERT_TRUE(Shown(tab->btnShenQi));
    EXPECT_FALSE(White(tab->btnShenQi));
    guaji = 1001;
    // The event carries no data and Create is not called again, so the open tab must reread the
    // progress itself; 1000 is still locked and 1001 is not.
    game().evt->CallEvent(Opcodes::RESPONSE_FUBEN, EventParam{});
    EXPECT_TRUE(White(tab->btnShenQi));
    // The top row is centred over the entries shown: the artifact alone sits in the middle.
    EXPECT_FLOAT_EQ(tab->btnShenQi.Get()->localPosition().x, 0);
}

} // namespace
