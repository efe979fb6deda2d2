/*
 * Builds the scene the line-up tests share: the hero and battle features, a small hero table, a
 * named role and an open session. Tests then change the models by pushing JSON messages through
 * DataPool, and read them back with Vo and Heroes.
 */
#include "BuZhenFixture.h"

#include "battle/BattleFeature.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/model/HeroModel.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticHeroPool.h"
#include "support/HeroRecords.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterLineUp() {
    testsupport::RegisterFeatures({{"hero", &RegisterHeroFeature}, {"battle", &RegisterBattleFeature}});
}
} // namespace

BuZhenTest::BuZhenTest() : PanelSceneTest({.registerFeature = &RegisterLineUp, .templatesAsAssets = true}) {
    ui->answerConfirms = false;
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    auto add = [&](int id, int color, int type, int zhongzu) {
        StaticHeroVo& h = testsupport::AddHeroRow(tables, id, "英雄" + std::to_string(id));
        h.shortName = h.heroName;
        h.color = color;
        h.type = type;
        h.zhongzu = zhongzu;
        h.icon = "hero_" + std::to_string(id);
    };
    add(80000001, 6, 0, 0);
    // The cycles of 6, 3 and 5 give ties to sort and groups to filter: 10005 and 10011 both get
    // color 5, while 10001, 10006 and 10011 all get zhongzu 0.
    for (int i = 1; i <= 13; ++i) add(10000 + i, 1 + (i - 1) % 6, 1 + (i - 1) % 3, (i - 1) % 5);
    add(81000043, 6, 1, 0);
    game().dataPool->roleVo.roleId = "10001";
    game().dataPool->roleVo.roleName = "玩家";
    Frame(0.0);
    ConnectSession(0.0);
}

BuZhenTest::~BuZhenTest() {
    // Runs after the members of the derived test class are destroyed but while the PanelSceneTest
    // base is still whole.
    EndSceneRoot();
}

nlohmann::json BuZhenTest::Hero(int index, int templateId, const nlohmann::json& extra) {
    return testsupport::HeroRecord(index, templateId, extra);
}

void BuZhenTest::Push(const nlohmann::json& msg) { game().dataPool->UpdateModels(msg.dump()); }

void BuZhenTest::PushHeroes(const std::vector<nlohmann::json>& heroes, int rId) {
    Push(testsupport::HeroesMessage(heroes, rId));
}

void BuZhenTest::PushLineUp(const std::vector<int>& slots, const nlohmann::json& arys) {
    Push(testsupport::LineUpMessage(slots, arys));
}

BuZhenVo& BuZhenTest::Vo() { return *game().dataPool->buzhenVo; }
HeroModel& BuZhenTest::Heroes() { return *game().dataPool->heroModel; }
