/*
 * Checks that the unlock hooks read the real tables under res/. They are installed before the
 * tables exist and must find them at call time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManagerHooks.h"
#include "ui/panels/UnlockTables.h"

// The gate's entries read the shipped unlock and open-prompt tables.
TEST(UnlockTables, HooksReadTheLoadedTables) {
    UIManagerHooks hooks;
    InstallUnlockTableHooks(hooks);
    EXPECT_FALSE(hooks.systemOpenRule(216)); // nothing loaded yet: no row

    StaticDataPool pool(StaticDataPool::BuiltinTextSource(std::string(CLIENT_SOURCE_DIR) + "/res"));
    std::vector<std::string> urls;
    std::vector<void*> pools;
    pool.CreateData(urls, pools);
    // CreateData fills both lists in step, so urls[i] names the text that belongs in pools[i].
    for (size_t i = 0; i < urls.size(); ++i) pool.LoadTable(urls[i], pools[i]);

    auto rule = hooks.systemOpenRule(216);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->zhuansheng, 0);
    EXPECT_EQ(rule->openLevel, 170);
    // An id without a row gives no rule at all, which differs from a rule of zeros.
    EXPECT_FALSE(hooks.systemOpenRule(999999));

    auto prompt = hooks.openSystemPrompt(216);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->panelDesc, "世界首领开启");
    EXPECT_EQ(prompt->dialog.size(), 1u);
}
