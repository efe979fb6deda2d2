#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "support/HookReset.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"
#include "ui/UiFeature.h"

// The UI's registration gives the player-data root its open-system model (remade by every reset,
// still routed) and the panel manager its view of that model.
TEST(UiRegistration, OpenSystemModelLivesInThePlayerDataAndReachesTheManager) {
    RegisterUiFeature(FeaturePhase::Components);
    {
        DataPool pool({{"ui", &RegisterUiFeature}});
        ASSERT_TRUE(pool.openSystemModel);
        pool.UpdateModels(R"({"pd":1081,"openIds":[364],"guankaIds":[],"openBtns":[2]})");
        EXPECT_TRUE(pool.openSystemModel->HasOpenId(364));
        ASSERT_EQ(DataPool::instance, &pool);
        EXPECT_EQ(UIManager::hooks.openSystemModel(), pool.openSystemModel.get());

        pool.Init();
        EXPECT_FALSE(pool.openSystemModel->HasOpenId(364));
        pool.UpdateModels(R"({"pd":1081,"openIds":[7],"guankaIds":[],"openBtns":[]})");
        EXPECT_TRUE(pool.openSystemModel->HasOpenId(7));

        const PanelPathFacts facts = UIManager::hooks.facts();
        EXPECT_EQ(facts.zhuanshen, 0); // no campaign yet: nothing reached
        EXPECT_EQ(UIManager::hooks.levelName(1), ""); // no tables loaded
    }
    testsupport::ResetHooks();
}

// A lock names the level's stage; a level the tables lack gets no name (the manager logs it and
// shows no tip) rather than level 1's, which would read 通关1-1后解锁.
TEST(UiRegistration, LevelNamesComeOnlyFromTheLevelsOwnRows) {
    RegisterUiFeature(FeaturePhase::Components);
    StaticDataPool tables([](const std::string&) { return std::optional<std::string>(); });
    tables.staticGameLevelPool = std::make_unique<StaticGameLevelPool>();
    tables.staticGameLevelPool->AddData({"header", "1,1,4,0,0|0,0|0,0|0,0|0,0|0,0|0,map01,林地-1-1,d,x,x,x,null,x,0",
                                         "71,1,4,0,0|0,0|0,0|0,0|0,0|0,0|0,map02,荒原-1-71,d,x,x,x,null,x,0"});
    EXPECT_EQ(UIManager::hooks.levelName(71), "荒原-1-71");
    EXPECT_EQ(UIManager::hooks.levelName(1), "林地-1-1");
    EXPECT_EQ(UIManager::hooks.levelName(800), "");
    testsupport::ResetHooks();
}
