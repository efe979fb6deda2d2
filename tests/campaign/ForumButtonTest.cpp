/*
 * Checks when the forum button is visible and which addresses a click on it may open. Both tests
 * reach the button through the opened level screen; one varies platform and flag, the other the
 * forumUrl setting, and reads what arrives at the fake native bridge.
 */
#include "CampaignFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "campaign/level/GameLevelBtnsView.h"
#include "campaign/level/GameLevelPanel.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/PlatDefine.h"
#include "platform/device/FakeNativeBridge.h"

namespace {

using Request = plat::FakeNativeBridge::Request;

// The settings are a singleton that outlives the test, so the address is saved on construction and
// put back on destruction.
class ForumButtonTest : public CampaignFixture {
protected:
    ForumButtonTest() : savedUrl(GameSettings::Instance().GetString("forumUrl")) {}
    ~ForumButtonTest() override { SetUrl(savedUrl); }

    // The build's settings name the forum.
    static void SetUrl(const std::string& url) { GameSettings::Instance().Set("forumUrl", nlohmann::json(url).dump()); }

    // The level state is pushed before the screen opens. A missing screen or child gives null,
    // which the tests assert on.
    GameLevelBtnsView* OpenView() {
        PushFuben(10);
        GameLevelPanel* screen = OpenScreen();
        plat::GameObject* go = screen ? screen->gameObject()->Find("hud/btnsView") : nullptr;
        return go ? go->GetComponent<GameLevelBtnsView>() : nullptr;
    }

    const std::string savedUrl;
};

} // namespace

TEST_F(ForumButtonTest, ShownOnPlatforms0And4OutsideReview) {
    GameLevelBtnsView* view = OpenView();
    ASSERT_TRUE(view);
    const struct {
        PlatDefine plat;
        bool review, shown;
    } cases[] = {{PlatDefine::Plat_NONE, false, true},
                 {PlatDefine::Plat_Test, false, true},
                 {PlatDefine::Plat_IOS_Offical, false, false},
                 {PlatDefine::Plat_NONE, true, false}};
    for (const auto& c : cases) {
        game().platId = c.plat;
        game().inReview = c.review;
        // Visibility is worked out again inside this call, so it must follow each change of
        // platform or flag.
        view->SortBtn2();
        EXPECT_EQ(view->btnLunTan->activeSelf(), c.shown) << int(c.plat) << " review " << c.review;
    }
}

// Only a web address leaves for the browser: the setting must not start another handler.
TEST_F(ForumButtonTest, OpensOnlyWebAddresses) {
    game().platId = PlatDefine::Plat_NONE;
    GameLevelBtnsView* view = OpenView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->btnLunTan->activeSelf());
    const struct {
        std::string url;
        bool sent;
    } cases[] = {{"https://a/b", true}, {"http://a", true}, {"", false}, {"ftp://x", false}, {"javascript:x", false}};
    for (const auto& c : cases) {
        SetUrl(c.url);
        // Requests and log are emptied before each click, so a case cannot pass on what an earlier
        // one left behind.
        native().ClearRequests();
        log.Clear();
        testsupport::ClickListener(view->btnLunTan.Get());
        Frame();
        if (c.sent) {
            EXPECT_EQ(native().Requests(), (std::vector<Request>{{"OpenUrl", c.url}})) << c.url;
        } else {
            // A refused address must leave a logged error as well as no request; the empty setting
            // counts as refused.
            EXPECT_TRUE(native().Requests().empty()) << c.url;
            EXPECT_FALSE(log.Errors().empty()) << c.url;
        }
    }
}
