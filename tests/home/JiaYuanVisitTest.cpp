#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "home/panels/JiaYuanPanel.h"
#include "home/panels/JiaYuanVisit.h"
#include "platform/templates/ComponentRegistry.h"
#include "social/chat/ChatSubListPanel.h"
#include "social/chat/ChatVo.h"
#include "social/friend/FriendHooks.h"

namespace {

// The chat's player menu asks for a visit through its slot, filled as the client fills it.
class JiaYuanVisitTest : public HomeTest {
protected:
    JiaYuanVisitTest() {
        plat::ComponentRegistry::Global().Register<ChatSubListPanel>();
        FriendHooks::hooks.visitHome = [](const std::string& name, const plat::Ref<plat::GameObject>& owner) {
            JiaYuanVisit::Visit(name, owner);
        };
    }

    ChatSubListPanel* MenuVisits() {
        auto* menu = Open<ChatSubListPanel>(PANEL_ID::ChatSubListPanel);
        if (!menu) return nullptr;
        auto vo = std::make_shared<ChatVo>();
        vo->roleName = "邻居";
        vo->roleId = "r2";
        menu->Create(vo, {0, 0, 0});
        menu->BtnClick(menu->btnJiaYuan.Get());
        Frame();
        return menu;
    }
};

TEST_F(JiaYuanVisitTest, TheMenuStaysOpenAndTheAnswerOpensTheHome) {
    ASSERT_TRUE(MenuVisits());
    EXPECT_EQ(Sent(290).at(0)["cwName"], "邻居");
    EXPECT_TRUE(IsOpen(PANEL_ID::ChatSubListPanel));
    Receive(Other());
    Frame();
    ASSERT_TRUE(IsOpen(PANEL_ID::JiaYuanPanel1));
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::JiaYuanPanel1)->GetComponent<JiaYuanPanel>()->type, 1);
}

TEST_F(JiaYuanVisitTest, AMenuClosedBeforeTheAnswerOpensNoHome) {
    ASSERT_TRUE(MenuVisits());
    ui->Destroy(PANEL_ID::ChatSubListPanel);
    Frame();
    EXPECT_FALSE(JiaYuanVisit::Waiting());
    Receive(Other());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPanel1));
    // The wait is shared: a visit from a screen that stays (the street's) still opens the home.
    JiaYuanVisit::Visit("邻居");
    Receive(Other());
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanPanel1));
}

// The tap that closes the menu and the answer in one frame: the menu still stands until the
// frame ends, yet it has closed.
TEST_F(JiaYuanVisitTest, AMenuClosedInTheAnswersFrameOpensNoHome) {
    ASSERT_TRUE(MenuVisits());
    const std::string chat = "UIRoot/Center/ChatSubListPanel/group/btnChat";
    ASSERT_TRUE(driver.Press(chat)) << driver.lastError();
    game().dataPool->AddServerData(Other().dump());
    ASSERT_TRUE(driver.Release()) << driver.lastError();
    EXPECT_FALSE(IsOpen(PANEL_ID::ChatSubListPanel));
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPanel1));
}

} // namespace
