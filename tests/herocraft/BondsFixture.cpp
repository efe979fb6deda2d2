/*
 * Extends the growth fixture for the bond tests: the constructor registers the screens' components
 * once and builds the tables they read, and the helpers then play the server and the player.
 */
#include "BondsFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/SceneSteps.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/config/StaticHeroDanYaoPool.h"
#include "startup/config/StaticHeroJuQingJiBanPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterBonds() {
    RegisterHeroFeature(FeaturePhase::Components);
    testsupport::RegisterComponents(ClientLayer::herocraft());
}
} // namespace

BondsTest::BondsTest() {
    testsupport::RegisterOnce(&RegisterBonds);
    testsupport::MakeTables(tables.staticHeroDanYaoPool, tables.staticHeroJuQingJiBanPool, tables.staticSkillPool,
                            tables.staticZhuanShenPool);
}

BondsTest::~BondsTest() = default;

// The role keeps an int, so the value must fit one.
void BondsTest::SetJiBan(int64_t value) { game().dataPool->roleVo.jiban = int(value); }

// The hero list is empty, so a test must change the hero itself before the push.
void BondsTest::HeroPush(int rId) { Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"rId", rId}, {"heros", nlohmann::json::array()}}.dump()); }

void BondsTest::Click(plat::GameObject* go) {
    // A failed check leaves only this helper; the calling test runs on.
    ASSERT_TRUE(go);
    auto* l = plat::UIEventListener::Get(go);
    ASSERT_TRUE(l->onClick);
    l->onClick(go);
}

// The marker tells a missing label from an empty one.
std::string BondsTest::Text(const plat::Ref<plat::UILabel>& ref) { return ref.Get() ? ref.Get()->text() : "<none>"; }
