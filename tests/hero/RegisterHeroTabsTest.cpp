#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "hero/HeroComponents.h"
#include "hero/attr/HeroAttrHooks.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/LogCapture.h"

namespace {

// Until the campaign and the talents register, the tabs read the idle level and the skill
// discount from the server's own messages; a feature that registers first keeps its own.
TEST(RegisterHeroTabs, StandInsReadIdleLevelAndDiscountUnlessAFeatureOwnsThem) {
    testsupport::LogCapture log;
    RegisterHeroComponents(plat::ComponentRegistry::Global());
    HeroAttrHooks::hooks = {};
    {
        DataPool pool;
        pool.UpdateModels(R"({"pd":1008,"guajiLevel":36})");
        pool.UpdateModels(R"({"pd":1077,"o":10})");
        ASSERT_TRUE(pool.hooks.guajiLevel);
        EXPECT_EQ(pool.hooks.guajiLevel(), 36);
        EXPECT_EQ(HeroAttrHooks::UpSkillGoldPricePercent(), 10);
        pool.UpdateModels(R"({"pd":1008,"guajiLevel":"x"})"); // malformed: kept
        EXPECT_EQ(pool.hooks.guajiLevel(), 36);
    }
    DataPool::featureRegistrations.insert(DataPool::featureRegistrations.begin(), [](DataPool& p) {
        p.hooks.guajiLevel = [] { return 500; };
        p.SetRoute(1008, [](DataPool&, const nlohmann::json&) {});
    });
    {
        DataPool pool;
        pool.UpdateModels(R"({"pd":1008,"guajiLevel":36})");
        EXPECT_EQ(pool.hooks.guajiLevel(), 500);
    }
    DataPool::featureRegistrations.erase(DataPool::featureRegistrations.begin());
    HeroAttrHooks::hooks = {};
}

} // namespace
