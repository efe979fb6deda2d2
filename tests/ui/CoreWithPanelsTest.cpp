// The root object and the session with the real panel manager in place of the recording fake.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"
#include "ui/UiFeature.h"

// The shared scene with its root object, under a manager that adds the result-message listener
// when it starts, as both scenes' do.
class CoreWithPanelsTest : public testsupport::PanelSceneTest<TestSceneManager> {};

TEST_F(CoreWithPanelsTest, BackKeyWithNothingToCloseAsksToQuitAndAgainCancels) {
    EXPECT_EQ(IUIManager::instance, ui);
    runtime().input().PressBack();
    Frame();
    ASSERT_TRUE(ui->HasConfirmPanel());
    EXPECT_EQ(ui->nowConfirmPanel->txtDesc->text(), "是否要退出游戏?");

    runtime().input().PressBack();
    Frame();
    EXPECT_FALSE(ui->HasConfirmPanel());
    EXPECT_FALSE(ui->HadOpenPanel(1054));
}

TEST_F(CoreWithPanelsTest, KickOutSetsTheFlagAndQuitsFromTheDialog) {
    game().dataPool->UpdateModels(R"({"pd":1004,"a":25,"b":0,"c":"","d":0})");
    EXPECT_TRUE(game().dataPool->tixiaxian);
    ASSERT_TRUE(ui->HasConfirmPanel());
    EXPECT_FALSE(game().forceOut);
    ui->nowConfirmPanel->BtnClick(ui->nowConfirmPanel->btnOK.Get());
    EXPECT_TRUE(game().forceOut); // logged out through GameMain.Quit
}

TEST_F(CoreWithPanelsTest, OpenSystemListsArriveThroughTheRouter) {
    DataPool& pool = *game().dataPool;
    RunDataPoolRegistrations(pool, {{"ui", &RegisterUiFeature}});
    pool.openSystemModel = pool.factories.openSystemModel();
    pool.UpdateModels(R"({"pd":1081,"openIds":[364],"guankaIds":[],"openBtns":[2]})");
    EXPECT_TRUE(pool.openSystemModel->HasOpenId(364));
    EXPECT_EQ(pool.openSystemModel->openBtns, (std::vector<int32_t>{2}));
}
