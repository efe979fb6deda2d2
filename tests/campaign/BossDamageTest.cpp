#include <gtest/gtest.h>

#include "battle/BattleFeature.h"
#include "battle/record/BattleModel.h"
#include "campaign/boss/BossBattleDamagePanel.h"
#include "campaign/boss/BossDamageBar.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/view/HeroIcon.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticHeroPool.h"
#include "support/HeroRecords.h"
#include "support/PanelSceneTest.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "support/RegisterFeatures.h"

namespace {

BattleHero Hero(int tpl, int64_t damage, int64_t recover) {
    BattleHero h;
    h.templeteId = tpl;
    h.damage = damage;
    h.recover = recover;
    return h;
}

void RegisterBossScreens() {
    RegisterBattleFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::campaign());
}

// The campaign's popups on the shared scene, with real tips and confirm dialogs.
class BossDamageTest : public testsupport::PanelSceneTest<> {
protected:
    BossDamageTest() : PanelSceneTest({.registerFeature = &RegisterBossScreens, .templatesAsAssets = true}) {
        ui->showTips = true;
        ui->answerConfirms = false;
        for (int id : {10001, 10002}) testsupport::AddHeroRow(tables, id, "英雄" + std::to_string(id));
        game().dataPool->roleVo.roleName = "我自己";
        Frame();
    }

    BossBattleDamagePanel* Damage() {
        plat::GameObject* go = ui->Create(PANEL_ID::BossBattleDamagePanel);
        return go ? go->GetComponent<BossBattleDamagePanel>() : nullptr;
    }
    BossDamageBar* Row(BossBattleDamagePanel* p, int i) {
        return p->scroller ? dynamic_cast<BossDamageBar*>(p->scroller->GetBar(i)) : nullptr;
    }
};

} // namespace

// Bars scaled to the side's largest figure, the total in short form, the figures with separators
// and the side's name on the main role's row.
TEST_F(BossDamageTest, OneSidedListScalesBarsToTheLargestFigure) {
    BossBattleDamagePanel* p = Damage();
    ASSERT_NE(p, nullptr);
    p->CreateInfo({Hero(10001, 500, 800), Hero(80000001, 1200000, 0)});
    Frame();
    EXPECT_FALSE(p->group->activeSelf());
    EXPECT_EQ(p->groupScroller->localPosition().y, 46);
    BossDamageBar* first = Row(p, 0);
    BossDamageBar* role = Row(p, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(role, nullptr);
    EXPECT_FLOAT_EQ(first->barDamage->fillAmount(), 500.f / 1200000.f);
    EXPECT_EQ(first->txtName->text(), "英雄10001");
    EXPECT_EQ(role->txtDamage->text(), "1,200,000");
    EXPECT_EQ(role->txtName->text(), "我自己");
    EXPECT_FALSE(role->heroIcon->imgColor->gameObject()->activeSelf());
    EXPECT_EQ(p->damage->text(), AITool::ZipNumber(int64_t(1200500)));

    p->CreateInfo({Hero(10001, 500, 800)});
    Frame();
    EXPECT_FLOAT_EQ(Row(p, 0)->barDamage->fillAmount(), 0.625f);
    EXPECT_FLOAT_EQ(Row(p, 0)->barHealth->fillAmount(), 1.0f);
    EXPECT_EQ(p->damage->text(), "500");
    p->CreateInfo({Hero(10001, 123456, 0)});
    EXPECT_EQ(p->damage->text(), "12万");
    p->CreateInfo({Hero(10001, 987654321, 0)});
    EXPECT_EQ(p->damage->text(), "9亿");
    // Nobody dealt or healed anything: empty bars, no division by zero.
    p->CreateInfo({Hero(10001, 0, 0)});
    Frame();
    EXPECT_EQ(Row(p, 0)->barDamage->fillAmount(), 0.f);
    EXPECT_EQ(Row(p, 0)->barHealth->fillAmount(), 0.f);
}

// The two-sided form lists side 1 under its own name from the start; tab 1 lists side 2's field
// heroes, then its front and back reserves, under side 2's name.
TEST_F(BossDamageTest, TwoSidedRecordHasATabPerSide) {
    BattleModel m;
    m.attacker.roleName = "甲方";
    m.defencer.roleName = "乙方";
    m.attacker.heros = {Hero(80000001, 10, 0)};
    m.defencer.heros = {Hero(10001, 1, 0)};
    m.defencer.qianpais = {Hero(10002, 2, 0)};
    m.defencer.houpais = {Hero(80000001, 3, 0)};
    BossBattleDamagePanel* p = Damage();
    p->CreateXueZhanInfo(m);
    Frame();
    EXPECT_TRUE(p->group->activeSelf());
    EXPECT_EQ(p->groupScroller->localPosition().y, 0);
    EXPECT_EQ(Row(p, 0)->txtName->text(), "甲方");
    p->RadioChangeHandler(1);
    Frame();
    ASSERT_EQ(p->role.size(), 3u);
    EXPECT_EQ(p->role[0].templeteId, 10001);
    EXPECT_EQ(p->role[1].templeteId, 10002);
    EXPECT_EQ(p->role[2].templeteId, 80000001);
    EXPECT_EQ(Row(p, 2)->txtName->text(), "乙方");
    EXPECT_EQ(p->damage->text(), "6");
}

// Rows of three at 150 by -120, the frame sized to them and centred; empty entries leave no gap,
// entries beyond the slots are dropped and logged, an empty string keeps the one-icon frame.
TEST_F(BossDamageTest, BoxPreviewLaysOutRowsOfThree) {
    plat::GameObject* go = ui->Create(PANEL_ID::BoxInfoPanel);
    ASSERT_NE(go, nullptr);
    BoxInfoPanel* box = go->GetComponent<BoxInfoPanel>();
    struct Case {
        std::string drops;
        int shown, width, height;
    };
    const std::vector<Case> cases = {{"1|0|5", 1, 100, 120},
                                     {"1|0|5##2|0|6#3|0|7#4|0|8", 4, 400, 240},
                                     {"", 0, 100, 120},
                                     {"1|0|1#1|0|2#1|0|3#1|0|4#1|0|5#1|0|6#1|0|7", 6, 400, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drops);
        box->Create(c.drops);
        int shown = 0;
        for (auto& d : box->drops) shown += d->gameObject()->activeSelf();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(box->groupDrop->width(), c.width);
        EXPECT_EQ(box->groupDrop->height(), c.height);
        EXPECT_EQ(box->groupDrop->gameObject()->localPosition(), (plat::Vec3{float(-c.width / 2), float(c.height / 2), 0}));
    }
    box->Create("1|0|5##2|0|6#3|0|7#4|0|8");
    EXPECT_EQ(box->drops[3]->gameObject()->localPosition(), (plat::Vec3{0, -120, 0}));
    EXPECT_EQ(box->drops[1]->drop, "2|0|6");
}
