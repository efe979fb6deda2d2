/*
 * Checks the attribute tab of the hero screen: the two featured numbers, the skill icons, the
 * one-click upgrade, the cast rate and the skin button. The fixture makes one owned hero with
 * three skills, a cost table and gold, then instantiates the tab's template. Tests change the
 * shared hero, its static row, the idle level or the gold, call Show again where the tab must be
 * refilled, and press buttons through its handler. Results are read from labels, tips, open panels
 * and the requests sent under 14.
 */
#include <nlohmann/json.hpp>

#include "HeroTabFixture.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/NamedAssets.h"
#include "core/GameMain.h"
#include "startup/config/StaticDataPool.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroShuXingInfoPanel.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroPanelShuXingComponent.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticSkillPool.h"
#include "platform/widgets/UISprite.h"

namespace {

class HeroPanelShuXingComponentTest : public HeroTabTest {
protected:
    HeroPanelShuXingComponentTest() {
        row = &AddHero(500);
        // The codes choose which attributes are featured and in what order: 35 shows attack and 11
        // shows defence.
        row->showShuXing = {35, 11};
        hero = OwnHero(7, 500);
        hero->attack = 321;
        hero->defence = 123;
        hero->level = 5;
        AddSkill(1, 10).icon = "a";
        AddSkill(2, 10).icon = "b";
        AddSkill(3, 10);
        // Levels 1 to 5 cost 100 each and the table ends there; the test about a missing cost
        // level depends on that end.
        for (int L = 1; L <= 5; ++L) AddCost(10, L, 100);
        hero->skills = {Skill(1, 1), Skill(2, 2), Skill(3, 0, false)};
        plat::GameObject* go = Instantiate("UI/HeroPanel/New/HeroPanelShuXingComponent");
        // Anything logged as an error while the template loads fails the test, even when the
        // component itself is found.
        for (const auto& e : log.Errors()) ADD_FAILURE() << e;
        tab = go ? go->GetComponent<HeroPanelShuXingComponent>() : nullptr;
        game().dataPool->roleVo.gold = 10000;
    }
    void SetUp() override { ASSERT_NE(tab, nullptr); }
    void Show() { tab->Create(hero, row); }
    // Calls the handler directly with the button's object, so no pointer input is involved.
    void Click(plat::Ref<plat::GameObject>& b) { tab->BtnClick(b.Get()); }
    static std::string T(plat::Ref<plat::UILabel>& l) { return l.Get()->text(); }

    StaticHeroVo* row = nullptr;
    std::shared_ptr<HeroVo> hero;
    HeroPanelShuXingComponent* tab = nullptr;
};

TEST_F(HeroPanelShuXingComponentTest, FeaturedAttributesAndClosedSkill) {
    Show();
    EXPECT_EQ(T(tab->txtNumDesc1), "物攻");
    EXPECT_EQ(T(tab->txtNum1), "321");
    EXPECT_EQ(T(tab->txtNumDesc2), "物防");
    EXPECT_EQ(T(tab->txtNum2), "123");
    EXPECT_EQ(T(tab->skillLevels[0]), "1");
    // Skill 3 is not open: it shows level 0 and a black icon, while an open skill's icon keeps its
    // full colour.
    EXPECT_EQ(T(tab->skillLevels[2]), "0");
    EXPECT_EQ(tab->skillIcons[2].Get()->color().r, 0); // black
    EXPECT_EQ(tab->skillIcons[0].Get()->color().r, 1);
    EXPECT_FALSE(tab->skillIcons[3].Get()->gameObject()->activeSelf()); // beyond the hero's skills
    // An unknown code leaves the label as it was.
    row->showShuXing = {99, 9};
    hero->skillAttack = 55;
    Show();
    EXPECT_EQ(T(tab->txtNumDesc1), "物攻");
    EXPECT_EQ(T(tab->txtNumDesc2), "法攻");
    EXPECT_EQ(T(tab->txtNum2), "55");
}

TEST_F(HeroPanelShuXingComponentTest, SkillButtonsWaitForIdleLevel36) {
    AddStubPanel(153);
    Show();
    // 35 is the highest level that still refuses and 36 the first that passes. The buttons read
    // the level when clicked, so changing it needs no new Show.
    guaji = 35;
    for (auto* b : {&tab->btnSkill, &tab->btnSkillShengJi}) {
        ui->tips.clear();
        Click(*b);
        EXPECT_EQ(LastTip(), "通关1-35解锁技能");
    }
    // The main role has a skill button of its own, which must refuse in the same way.
    hero->isMainRole = true;
    Show();
    ui->tips.clear();
    Click(tab->btnMianSkill);
    EXPECT_EQ(LastTip(), "通关1-35解锁技能");
    hero->isMainRole = false;
    Show();
    // The refused clicks gave a tip and sent no request.
    EXPECT_TRUE(Sent(14).empty());
    guaji = 36;
    ui->tips.clear();
    Click(tab->btnSkill);
    EXPECT_TRUE(ui->tips.empty());
    EXPECT_TRUE(IsOpen(PANEL_ID::HERO_JINENG_Panel));
    Click(tab->btnSkillShengJi);
    // Skills 1 and 2 are below the hero's level 5 and are asked for; skill 3 is closed and is left
    // out.
    EXPECT_EQ(Sent(14).size(), 2u);
}

TEST_F(HeroPanelShuXingComponentTest, OneClickUpgradeSendsOperate4InSkillOrder) {
    plat::NullAudioBackend backend;
    plat::AudioBackend::Install(&backend);
    plat::GameObject* audio = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
    auto* manager = audio->AddComponent<AudioManager>();
    manager->yinxiaoSource = {channel};
    // A silent clip under the upgrade sound's path lets the sound play without a file. The backend
    // lists it by the last part of the path.
    manager->clips = {plat::AudioClip::Silent("music/12_SkillUpgrade", 1)};
    Frame();
    guaji = 36;
    hero->skills = {Skill(1, 1), Skill(2, 2, true, true), Skill(3, 3)};
    Show();
    // The return value is the number of requests sent, not the number of skills looked at.
    EXPECT_EQ(tab->YiJianShengJi(), 2);
    const auto sent = Sent(14);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["skillId"], 1);
    EXPECT_EQ(sent[1]["skillId"], 3); // the locked skill is skipped
    for (const auto& r : sent) {
        EXPECT_EQ(r["operate"], 4);
        EXPECT_EQ(r["heroIndex"], 7);
    }
    auto effect = [&](size_t i) { return tab->skillIcons[i].Get()->gameObject()->Find("shengjitexiao") != nullptr; };
    EXPECT_TRUE(effect(0));
    EXPECT_FALSE(effect(1));
    EXPECT_TRUE(effect(2));
    int sounds = 0;
    for (const auto& p : backend.Plays()) sounds += p.clip == "12_SkillUpgrade";
    // Two skills are upgraded and each icon gets its effect, but the sound plays once for the
    // whole click.
    EXPECT_EQ(sounds, 1);
    // The audio objects go while the backend is still installed. The backend is a local variable,
    // so the global pointer to it must be cleared before the test returns.
    runtime().Destroy(audio);
    plat::AudioBackend::Install(nullptr);
    plat::NamedAssets<plat::AudioClip>::Clear();

    // Gold below the first level's price still asks: the affordable total is 0.
    session().ClearRequests();
    game().dataPool->roleVo.gold = 50;
    EXPECT_EQ(tab->YiJianShengJi(), 2);
    // A skill at its maximum or at the hero's level is left alone.
    session().ClearRequests();
    // Skill 1 is at the hero's level 5. Skill 2 is at level 2, which the next line makes its
    // maximum, so there is nothing to ask for.
    hero->skills = {Skill(1, 5), Skill(2, 2)};
    tables.staticSkillPool->datapool[1].maxLevel = 2;
    Show();
    EXPECT_EQ(tab->YiJianShengJi(), 0);
}

TEST_F(HeroPanelShuXingComponentTest, MissingCostLevelEndsTheSumAndDiscountApplies) {
    guaji = 36;
    hero->level = 10; // the table stops at level 5
    hero->skills = {Skill(1, 1)};
    Show();
    // Levels 2 to 5 cost 400; with 399 gold the sum stops at 300 and is affordable.
    game().dataPool->roleVo.gold = 399;
    EXPECT_EQ(tab->YiJianShengJi(), 1);
    // A discount of 50 % makes any total affordable that the gold covers half of.
    HeroAttrHooks::hooks.upSkillGoldPricePercent = [] { return 50; };
    game().dataPool->roleVo.gold = 0;
    EXPECT_EQ(tab->YiJianShengJi(), 1); // total 0
}

TEST_F(HeroPanelShuXingComponentTest, AttributeSheetOpensWithTheHero) {
    Show();
    Click(tab->btnShuXing);
    Frame();
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::HeroShuXingInfoPanel);
    ASSERT_NE(go, nullptr);
    auto* sheet = go->GetComponent<HeroShuXingInfoPanel>();
    EXPECT_EQ(sheet->LabJie.Get()->text(), "+0");
    EXPECT_FALSE(sheet->objLeYuanAdd.Get()->activeSelf());
}

TEST_F(HeroPanelShuXingComponentTest, MainRoleShowsItsGroupAndCastRateOfFilledSlots) {
    tables.staticSkillPool->datapool[0].skillCastRate = 10;
    tables.staticSkillPool->datapool[1].skillCastRate = 20;
    hero->isMainRole = true;
    hero->shifalv = 1;
    // The total is the hero's own 1 plus 10 and 20 from skills 1 and 2, so 31. The empty slot 0
    // adds nothing and is not reported, unlike the unknown skill 77 below.
    hero->zhuDongSkills = {1, 0, 2};
    Show();
    EXPECT_EQ(T(tab->txtShiFaLv), "31%");
    EXPECT_TRUE(tab->groupMain.Get()->activeSelf());
    EXPECT_FALSE(tab->groupSkill.Get()->activeSelf());
    EXPECT_FALSE(tab->btnZhuanJi.Get()->activeSelf());
    hero->zhuDongSkills = {1, 77}; // no entry: adds nothing, one line
    log.Clear();
    Show();
    EXPECT_EQ(T(tab->txtShiFaLv), "11%");
    EXPECT_TRUE(log.Contains("no skill for 77"));
}

TEST_F(HeroPanelShuXingComponentTest, SkinButtonBlackBelowIdle61ButStillOpens) {
    StaticPiFuVo& skin = tables.staticPiFuPool->datapool.emplace_back();
    skin.heroId = 500;
    skin.pifuId = 1;
    AddStubPanel(357);
    guaji = 60;
    Show();
    // Black is only the look of the button: the click below still opens the panel, because the
    // hero has a skin row.
    EXPECT_EQ(tab->btnSkin.Get()->GetComponent<plat::UISprite>()->color().r, 0);
    Click(tab->btnSkin);
    EXPECT_TRUE(IsOpen(PANEL_ID::HeroSkinPanel));
    // Without a skin row the same button gives a tip instead of a panel.
    tables.staticPiFuPool->datapool.clear();
    Click(tab->btnSkin);
    EXPECT_EQ(LastTip(), "该伙伴暂无皮肤，敬请期待");
}

} // namespace
