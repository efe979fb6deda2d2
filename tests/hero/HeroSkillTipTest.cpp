#include <algorithm>
#include <set>

#include "HeroSkillFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/OwnedService.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroGuideTips.h"
#include "hero/screen/HeroPanelShuXingComponent.h"
#include "hero/skill/HeroSkillPanel.h"
#include "hero/view/NowHeroInfo.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"

// The tutorial's hints of the attribute tab (talents 4, skill screen 95) and the skill screen's
// steps 96 to 107 and 122, with the hooks the host fills and a rule that lets every tip through.
namespace {

class HeroSkillTipTest : public HeroSkillTest {
protected:
    HeroSkillTipTest() {
        guaji = 60;
        for (int id = 1; id <= 5; ++id) AddSkill(id, 1);
        for (int L = 1; L <= 20; ++L) AddCost(1, L, 10);
        for (int t : {500, 501}) {
            AddHero(t);
            auto h = OwnHero(t - 490, t);
            h->level = 20;
            for (int id = 1; id <= 5; ++id) h->skills.push_back(Skill(id, 1));
            heroes.push_back(h);
        }
        AddHero(80000001);
        main = OwnHero(1, 80000001);
        main->isMainRole = true;
        lineUps.main = {1, 10, 11, 0, 0, 0};
        game().dataPool->roleVo.gold = 100000;
        if (!game().dataPool->openSystemModel) game().dataPool->openSystemModel = MakeOwnedService<OpenSystemModel>();
        tables.staticGuideTipPool = std::make_unique<StaticGuideTipPool>();
        for (int id : {4, 93, 95, 96, 97, 101, 102, 103, 104, 105, 106, 107, 122}) {
            StaticGuideTipVo& row = tables.staticGuideTipPool->datapool.emplace_back();
            row.id = id;
            row.desc = "提示" + std::to_string(id);
            row.level = 5;
        }
        GuideTipPanel::checkRule = [this](const GuideTipPanel& t) { return !Seen(t.id); };
    }
    std::vector<int32_t>& OpenBtns() { return game().dataPool->openSystemModel->openBtns; }
    bool Seen(int id) { return std::count(OpenBtns().begin(), OpenBtns().end(), id) > 0; }
    static bool Shown(plat::GameObject* screen, int id) {
        const GuideTipPanel* tip = GuideTipPanel::Find(screen, id);
        return tip && tip->gameObject()->activeInHierarchy();
    }
    HeroPanelShuXingComponent* Tab(const std::shared_ptr<HeroVo>& h) {
        if (!tab) {
            plat::GameObject* go = Instantiate("UI/HeroPanel/New/HeroPanelShuXingComponent");
            tab = go ? go->GetComponent<HeroPanelShuXingComponent>() : nullptr;
            Frame();
        }
        if (tab) tab->Create(h, tables.staticHeroPool->GetStaticDataVo(h->templateId));
        Frame();
        return tab;
    }
    HeroSkillPanel* Skills() {
        for (PANEL_ID id : {PANEL_ID::HERO_JINENG_Panel, PANEL_ID::HERO_JINENG_PanelEx})
            if (plat::GameObject* go = ui->GetPanelById(id)) return go->GetComponent<HeroSkillPanel>();
        return nullptr;
    }
    HeroSkillPanel* OpenSkills(const std::shared_ptr<HeroVo>& h) {
        auto* p = OpenPanel<HeroSkillPanel>(HeroSkillPanel::PanelFor(*h));
        if (p) p->Create(h);
        Frame();
        return p;
    }
    void Step(int tipId) { EventCenter::instance->CallEvent(GameEventTypeDefine::ClickEquipItem, EventParam(tipId)); }

    std::vector<std::shared_ptr<HeroVo>> heroes;
    std::shared_ptr<HeroVo> main;
    HeroPanelShuXingComponent* tab = nullptr;
};

// The talent hint is the main role's; the skill hint follows the hero screen's hint 93, and
// while it shows the tab's upgrade-all refuses with "正在引导中" (the tutorial upgrades on the
// skill screen). The skill button presses it.
TEST_F(HeroSkillTipTest, AttributeTabHintsAndTheGuidedUpgradeAll) {
    HeroPanelShuXingComponent* t = Tab(main);
    ASSERT_NE(t, nullptr);
    plat::GameObject* me = t->gameObject();
    EXPECT_TRUE(Shown(me, 4));
    EXPECT_TRUE(GuideTipPanel::Find(t->btnTianfu.Get(), 4));
    EXPECT_FALSE(Shown(me, 95));
    Tab(heroes[0]);
    EXPECT_FALSE(Shown(me, 4)) << "another hero hides the talent hint";
    EXPECT_FALSE(Shown(me, 95)) << "waits for hint 93";
    OpenBtns().push_back(93);
    Tab(heroes[0]);
    EXPECT_TRUE(Shown(me, 95));
    t->BtnClick(t->btnSkillShengJi.Get());
    EXPECT_EQ(LastTip(), "正在引导中");
    EXPECT_TRUE(Sent(14).empty());
    t->BtnClick(t->btnSkill.Get());
    EXPECT_TRUE(Seen(95));
    EXPECT_FALSE(Shown(me, 95));
    ui->tips.clear();
    t->BtnClick(t->btnSkillShengJi.Get());
    EXPECT_TRUE(ui->tips.empty());
    EXPECT_FALSE(Sent(14).empty());
    Tab(main);
    t->BtnClick(t->btnTianfu.Get());
    EXPECT_TRUE(Seen(4));
}

// The skill screen's tutorial: each step shows once the one before was pressed; upgrading to the
// limit presses the odd steps (the rows raise 96, 101, 103, 105, 107 at once, and only the one
// showing counts), paging presses the even ones, and the last step calls up the closing tip,
// which closing the screen presses.
TEST_F(HeroSkillTipTest, SkillScreenStepsFollowOneAnother) {
    HeroSkillPanel* p = OpenSkills(heroes[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Shown(p->gameObject(), 96));
    EXPECT_FALSE(Shown(p->gameObject(), 97));
    for (int id : {96, 101, 103, 105, 107}) Step(id);
    EXPECT_EQ(OpenBtns(), (std::vector<int32_t>{96}));
    p->ShowView();
    EXPECT_TRUE(Shown(p->gameObject(), 97));
    p->BtnClick(p->btnNext.Get());
    Frame();
    EXPECT_TRUE(Seen(97));
    p = Skills();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hero, heroes[1]);
    EXPECT_TRUE(Shown(p->gameObject(), 101));
    EXPECT_FALSE(Shown(p->gameObject(), 96));
    // Further on: the last step calls up the closing tip before it is pressed.
    OpenBtns() = {96, 97, 101, 102, 103, 104, 105, 106};
    p->ShowView();
    EXPECT_TRUE(Shown(p->gameObject(), 107));
    EXPECT_FALSE(Shown(p->gameObject(), 122));
    Step(107);
    EXPECT_TRUE(Seen(107));
    EXPECT_TRUE(Shown(p->gameObject(), 122));
    ui->Destroy(PANEL_ID::HERO_JINENG_Panel);
    Frame();
    EXPECT_TRUE(Seen(122));
}

// The plate at the top of the skill screen is the hero plate, with the hero's name and level.
TEST_F(HeroSkillTipTest, TheSkillScreenShowsTheHeroPlate) {
    HeroSkillPanel* p = OpenSkills(heroes[0]);
    ASSERT_NE(p, nullptr);
    NowHeroInfo* plate = p->nowHeroInfo.Get();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->txtName->text(), "英雄500");
    EXPECT_EQ(plate->txtLevel->text(), "Lv.20");
}

} // namespace
