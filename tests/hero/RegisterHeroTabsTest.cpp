#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "hero/HeroComponents.h"
#include "hero/attr/HeroAttrHooks.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/LogCapture.h"

namespace {

// Until the talents register, the tabs read the skill discount from the server's own message; a
// malformed value keeps the last one.
TEST(RegisterHeroTabs, StandInReadsTheDiscountUntilTheTalentsOwnIt) {
    testsupport::LogCapture log;
    RegisterHeroComponents(plat::ComponentRegistry::Global());
    HeroAttrHooks::hooks = {};
    {
        DataPool pool;
        pool.UpdateModels(R"({"pd":1077,"o":10})");
        EXPECT_EQ(HeroAttrHooks::UpSkillGoldPricePercent(), 10);
        pool.UpdateModels(R"({"pd":1077,"o":"x"})");
        EXPECT_EQ(HeroAttrHooks::UpSkillGoldPricePercent(), 10);
    }
    HeroAttrHooks::hooks = {};
}

} // namespace
