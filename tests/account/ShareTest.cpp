// The share, TapTap and store-review panels from their templates, and the pay cover of the
// main panel.
#include "SdkFixture.h"

#include <filesystem>

#include "account/AccountFeature.h"
#include "support/RegisterFeatures.h"
#include "account/sdk/SdkPayFacts.h"
#include "account/share/SharePanel.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UIPanel.h"
#include "support/UiDriver.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace {

// Keeps the text of each tip in order instead of showing it, so tests can compare wording and
// count how often a message was raised.
class RecordingUIManager : public UIManager {
public:
    PLAT_COMPONENT(RecordingUIManager)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    std::vector<std::string> tips;
};

// Stand-ins for panels of other screens: the story dialogue and the main panel with its cover.
std::optional<std::string> Stub(const std::string& path) {
    // Builds the smallest template that still counts as a panel: a UIPanel and a BasePanel whose
    // panelIdString equals the object's name. The children text is pasted raw between the
    // brackets, so an empty string gives an empty array and anything else must be valid JSON.
    const auto bare = [](const char* name, const char* children) {
        return std::string(R"({"format":1,"root":{"name":")") + name +
               R"(","layer":20,"components":[{"type":"UIPanel","depth":0},{"type":"BasePanel","useTween":false,"panelIdString":")" + name + R"("}],"children":[)" +
               children + "]}}";
    };
    if (path == "UI/JuQingPanel/JuQingDialogPanel/JuQingDialogPanel") return bare("JuQingDialogPanel", "");
    if (path == "UI/MainPanel/MainPanel")
        return bare("MainPanel", R"({"name":"payRect","active":false,"layer":20,"components":[{"type":"UIPanel","depth":5}]})");
    // No value means the path is not stubbed, which sends the fixture's cache on to the real
    // template folder.
    return std::nullopt;
}

class ShareTest : public SdkFixture {
protected:
    // Order matters here: components and features are registered and the cache installed before
    // any panel is created, and the scene objects exist before the session connects. Stubbed paths
    // win over the res folder, so the share, TapTap and review panels come from their real
    // templates while the story dialogue and main panel are bare.
    ShareTest()
        : cache([folder = plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res")](
                    const std::string& path) { return Stub(path) ? Stub(path) : folder(path); }),
          driver(runtime(), [this] { Frame(0.0); }) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        testsupport::RegisterFeatures({{"account", &RegisterAccountFeature}});
        PanelLoader::SetCache(&cache);
        GameSettings& s = GameSettings::Instance();
        // The stored values carry their own quotes, while the requests expected in the tests show
        // the addresses without them.
        s.Set("sharePageUrl", "\"https://example.com/share\"");
        s.Set("shareIconUrl", "\"https://example.com/icon.png\"");
        s.Set("tapTapPageUrl", "\"https://example.com/taptap\"");
        s.Set("haoYouKuaiBaoPageUrl", "\"https://example.com/kuaibao\"");
        runtime().input().SetScreenSize(720, 1280);
        driver.EnsureCamera();
        plat::GameObject* root = runtime().Create("UIRoot");
        plat::GameObject* center = runtime().Create("Center", root);
        manager = root->AddComponent<RecordingUIManager>();
        // Panels are looked up under UIRoot/Center, the prefix that Path builds, so the manager
        // needs this object before the first Create.
        manager->center = center;
        Frame(0.0);
        Connect();
        session().AcceptOpen();
        Frame(0.0);
        // Drops whatever connecting and opening sent, so that each test counts only its own
        // requests.
        session().ClearRequests();
        native().ClearRequests();
    }
    // The share fact and the cache pointer are static and would outlive the fixture. The panels
    // are destroyed and a frame is run while the cache is still installed; the pointer is cleared
    // last, because the cache member dies right after this body.
    ~ShareTest() override {
        SdkPayFacts::share = {};
        runtime().Destroy(manager->gameObject());
        Frame(0.0);
        PanelLoader::SetCache(nullptr);
    }
    bool IsOpen(PANEL_ID id) const { return manager->GetPanelById(id) != nullptr; }
    // A failed ASSERT leaves only this helper, not the calling test, which is why some tests check
    // IsOpen again before using the panel.
    void Open(PANEL_ID id) {
        ASSERT_NE(manager->Create(id), nullptr) << int(id);
        Frame(0.0);
        ASSERT_TRUE(IsOpen(id)) << int(id);
    }
    static std::string Path(const char* panel, const char* button) {
        return std::string("UIRoot/Center/") + panel + "/Window/" + button;
    }

    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    RecordingUIManager* manager = nullptr;
};

TEST_F(ShareTest, EachButtonSendsItsShareRequestWithTheShareText) {
    Open(PANEL_ID::SharePanel);
    for (const char* b : {"btnQQ", "btnQzone", "btnWeiXin", "btnPengYouQuan"}) ASSERT_TRUE(driver.Click(Path("SharePanel", b))) << b;
    // Five fields joined by bars: title, description, page, icon, and the title again. The
    // description itself begins with a line break, which must survive into the request.
    const std::string text = "放置冒险之旅|\n人族濒临灭绝，放置拯救世界！|https://example.com/share|https://example.com/icon.png|放置冒险之旅";
    EXPECT_EQ(RequestLines(), (std::vector<std::string>{"shareQQ|" + text, "shareQzone|" + text, "shareMsg|" + text,
                                                        "shareTimeLine|" + text}));
    // Sending a request does not close the panel; that waits for the host's answer.
    EXPECT_TRUE(IsOpen(PANEL_ID::SharePanel));
}

TEST_F(ShareTest, ShareSuccessClaimsTheRewardOnceAndClosesAFailureStaysOpen) {
    Open(PANEL_ID::SharePanel);
    native().Inject("GameMain", "GetMobileMessage", "OnShareFail%%");
    EXPECT_EQ(manager->tips, std::vector<std::string>{"分享失败"});
    EXPECT_TRUE(IsOpen(PANEL_ID::SharePanel));

    native().Inject("GameMain", "GetMobileMessage", "OnShareSuccess%%");
    Frame(0.0);
    EXPECT_EQ(manager->tips.back(), "分享成功");
    EXPECT_FALSE(IsOpen(PANEL_ID::SharePanel));
    const auto sent = session().RequestJson();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pktId"], 35);
    EXPECT_EQ(sent[0]["oprate"], 17);

    // The host repeats its answer while the panel plays its closing animation: no second claim.
    native().Inject("GameMain", "GetMobileMessage", "OnShareSuccess%%");
    Advance(1.0);
    // The requests were not cleared since the first claim, so a count still at 1 proves that the
    // repeated answer added nothing.
    EXPECT_EQ(session().RequestJson().size(), 1u);

    // Already claimed: the next share claims nothing.
    SdkPayFacts::share = [] { return true; };
    // Without this the first claim would still be in the list and the emptiness check below would
    // fail.
    session().ClearRequests();
    Open(PANEL_ID::SharePanel);
    native().Inject("GameMain", "GetMobileMessage", "OnShareSuccess%%");
    Advance(1.0);
    EXPECT_TRUE(session().RequestJson().empty());
    // Three success answers were injected but only two tips came: one for each opened panel, none
    // for the repeat during the closing animation.
    EXPECT_EQ(std::count(manager->tips.begin(), manager->tips.end(), "分享成功"), 2);
}

TEST_F(ShareTest, TapTapOpensTheStorePagePerPlatformAndClosesTheStoryDialogue) {
    struct Case {
        PlatDefine plat;
        std::vector<std::string> requests;
    };
    // One fixture serves all three cases. Plat_Test expects an empty request list, yet both panels
    // must still close, so closing does not depend on a page being opened.
    for (const Case& c : {Case{PlatDefine::Plat_NONE, {"OpenUrl|https://example.com/taptap"}},
                          Case{PlatDefine::Plat_HaoYouKuaiBao, {"OpenUrl|https://example.com/kuaibao"}},
                          Case{PlatDefine::Plat_Test, {}}}) {
        SCOPED_TRACE(int(c.plat));
        game().platId = c.plat;
        // Requests pile up over the loop; the second case would otherwise also see the first one's
        // OpenUrl line.
        native().ClearRequests();
        Open(PANEL_ID::JuQingDialogPanel);
        Open(PANEL_ID::TapTapPanel);
        ASSERT_TRUE(driver.Click(Path("TapTapPanel", "btnGo")));
        Frame(0.0);
        EXPECT_EQ(RequestLines(), c.requests);
        EXPECT_FALSE(IsOpen(PANEL_ID::TapTapPanel));
        EXPECT_FALSE(IsOpen(PANEL_ID::JuQingDialogPanel));
    }
}

// The HaoYouKuaiBao store's prompt (panel 3012) is a TapTap prompt of its own template: its button
// closes that prompt, not panel 3009.
TEST_F(ShareTest, HaoYouKuaiBaoPromptClosesItselfAndOpensItsStorePage) {
    game().platId = PlatDefine::Plat_HaoYouKuaiBao;
    Open(PANEL_ID::JuQingDialogPanel);
    Open(PANEL_ID::HaoYouKuaiBaoPanel);
    ASSERT_TRUE(IsOpen(PANEL_ID::HaoYouKuaiBaoPanel));
    ASSERT_TRUE(driver.Click(Path("HaoYouKuaiBaoPanel", "btnGo")));
    Advance(1.0);
    EXPECT_EQ(RequestLines(), std::vector<std::string>{"OpenUrl|https://example.com/kuaibao"});
    EXPECT_FALSE(IsOpen(PANEL_ID::HaoYouKuaiBaoPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::JuQingDialogPanel));
}

TEST_F(ShareTest, ClosingTheStorePanelsAnyWayClosesTheStoryDialogue) {
    for (PANEL_ID id : {PANEL_ID::TapTapPanel, PANEL_ID::IOSCommentPanel}) {
        Open(PANEL_ID::JuQingDialogPanel);
        Open(id);
        // Closes through the manager rather than the button, so the dialogue has to follow from
        // the panel's closing itself. The empty request list after the loop shows that no store
        // page or review was asked for on this path.
        manager->Destroy(id);
        Advance(1.0); // its closing animation
        EXPECT_FALSE(IsOpen(PANEL_ID::JuQingDialogPanel)) << int(id);
    }
    EXPECT_TRUE(native().Requests().empty());
}

TEST_F(ShareTest, StoreReviewAsksTheHostAndCloses) {
    Open(PANEL_ID::JuQingDialogPanel);
    Open(PANEL_ID::IOSCommentPanel);
    ASSERT_TRUE(driver.Click(Path("IOSCommentPanel", "btnGo")));
    Advance(1.0);
    // The bar with nothing after it is a request sent with an empty argument.
    EXPECT_EQ(RequestLines(), std::vector<std::string>{"IOSComment|"});
    EXPECT_FALSE(IsOpen(PANEL_ID::IOSCommentPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::JuQingDialogPanel));
}

TEST_F(ShareTest, StorePaymentsRaiseTheMainPanelsCoverAtDepth30000) {
    Open(PANEL_ID::MainPanel);
    ASSERT_TRUE(IsOpen(PANEL_ID::MainPanel));
    // The stub's child starts inactive at depth 5, so both the activation and the change to 30000
    // can only come from the payment request.
    plat::GameObject* cover = manager->GetPanelById(PANEL_ID::MainPanel)->Find("payRect");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->activeSelf());
    game().platId = PlatDefine::Plat_IOS_Offical;
    MobileMessageTool::SendMessage(MobileMessageTool::Request_IAP, "http://127.0.0.1:12001/ziji|o");
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_EQ(cover->GetComponent<plat::UIPanel>()->depth(), 30000);
    // A request line is the name, a bar, then the argument unchanged. The argument here holds a
    // bar of its own, so only the first one separates the two.
    EXPECT_EQ(RequestLines(), std::vector<std::string>{"IAP|http://127.0.0.1:12001/ziji|o"});
}

} // namespace
