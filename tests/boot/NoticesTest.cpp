/*
 * Opens the start scene's notices (system notice, privacy text, package prompt, age tip,
 * announcement) and works them as a player would. A test first puts text on the content server or
 * values into the settings and the game object, then creates the panel and steps frames until the
 * fetched text is in its label. Clicks and drags mostly go by object path through driver_. What
 * leaves the game is read from native().Requests(), which keeps growing until it is cleared, so
 * tests with several steps clear it before each one.
 */
#include "BootFixture.h"

#include "boot/start/CheckUpdatePanel.h"
#include "boot/start/GameGongGaoPanel.h"
#include "boot/start/LabelLink.h"
#include "boot/start/PrivateRulePanel.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "startup/UrlTool.h"
#include "support/LogCapture.h"

namespace {
// Ends in a slash so that child names can be appended; a lookup of the window itself has to cut it
// off.
constexpr const char* kNotice = "UIRoot/Center/SystemGongGaoPanel/Window/";
constexpr const char* kPrivacy = "UIRoot/Center/PrivateRulePanel/Window/";
using Request = plat::FakeNativeBridge::Request;
} // namespace

TEST_F(BootTest, SystemNoticeShowsTheLinesAndItsClosingLetsTheHeroTalkThenTheSdkSignIn) {
    std::vector<int> raised;
    // One callback serves both events and stores the id it was called with, so raised shows their
    // order as well as their number.
    auto record = CallBackFunction::Keyed(this, 1, [&](const EventParam&, int id) { raised.push_back(id); });
    EventCenter::instance->AddListenerWithId(GameEventTypeDefine::LoginTalkFirst, record);
    EventCenter::instance->AddListenerWithId(GameEventTypeDefine::CallSDKLogin, record);

    ASSERT_NE(login_->Create(PANEL_ID::SystemGongGaoPanel), nullptr);
    ASSERT_TRUE(RunUntil([&] { return driver_.LabelText(std::string(kNotice) + "ScrollView/txtMsg") == "A\nB\n"; }, 300));
    ASSERT_TRUE(driver_.Click(std::string(kNotice) + "btnClose"));
    Advance(1);
    EXPECT_FALSE(IsOpen(149));
    EXPECT_EQ(raised, (std::vector<int>{GameEventTypeDefine::LoginTalkFirst, GameEventTypeDefine::CallSDKLogin}));
    // The callback holds a reference to the local raised, so it must leave the shared event centre
    // before this test returns.
    EventCenter::instance->RemoveListenerWithId(GameEventTypeDefine::LoginTalkFirst, record);
    EventCenter::instance->RemoveListenerWithId(GameEventTypeDefine::CallSDKLogin, record);
}

TEST_F(BootTest, NoticeThatIsMissingEmptyOrNotTextShowsTheWelcome) {
    const std::string welcome = "欢迎来到游戏世界";
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // White space alone counts as empty. The bytes that are not text include a zero, so their
    // length is given as 4; without it the string would end after two bytes. In review the file is
    // still there and readable, yet the welcome is expected.
    const Case cases[] = {
        {"missing", [&] { std::filesystem::remove(content_.path() / AndroidFile("gonggao.txt")); }},
        {"empty", [&] { Content(AndroidFile("gonggao.txt"), " \r\n"); }},
        {"not text", [&] { Content(AndroidFile("gonggao.txt"), std::string("\xff\xfe\x00x", 4)); }},
        {"in review", [&] { game().inReview = true; }},
    };
    for (const Case& c : cases) {
        // The case before may have removed or overwritten the file or set the flag, so each round
        // starts from a good notice that would be shown.
        Content(AndroidFile("gonggao.txt"), "fetched");
        game().inReview = false;
        c.arrange();
        ASSERT_NE(login_->Create(PANEL_ID::SystemGongGaoPanel), nullptr);
        RunUntil([&] { return !driver_.LabelText(std::string(kNotice) + "ScrollView/txtMsg").empty(); }, 300);
        // The welcome may be up before the fetch is over; five more frames would reveal an answer
        // that replaces it late.
        for (int i = 0; i < 5; ++i) NetFrame();
        EXPECT_EQ(driver_.LabelText(std::string(kNotice) + "ScrollView/txtMsg"), welcome) << c.name;
        // The panel is taken down and given a second to go, so the next case creates a new one
        // that fetches again.
        login_->Destroy(PANEL_ID::SystemGongGaoPanel);
        Advance(1);
    }
}

TEST_F(BootTest, LongNoticeScrollsInsideItsWindow) {
    std::string body;
    for (int i = 0; i < 60; ++i) body += "第" + std::to_string(i) + "行公告内容\r\n";
    Content(AndroidFile("gonggao.txt"), body);
    ASSERT_NE(login_->Create(PANEL_ID::SystemGongGaoPanel), nullptr);
    // Tells the fetched body from the welcome, which is 8 characters of 3 bytes each, 24 in all.
    ASSERT_TRUE(RunUntil([&] { return driver_.LabelText(std::string(kNotice) + "ScrollView/txtMsg").size() > 100; }, 300));
    NetFrame();
    Advance(1); // the opening tween has ended, so only the drag can move the text
    auto* window = runtime().FindByPath(std::string(kNotice).substr(0, std::string(kNotice).size() - 1));
    EXPECT_EQ(window->GetComponent<plat::UISprite>()->height(), 880);
    auto* label = runtime().FindByPath(std::string(kNotice) + "ScrollView/txtMsg")->GetComponent<plat::UILabel>();
    EXPECT_GT(label->height(), 660);
    auto* scroll = runtime().FindByPath(std::string(kNotice) + "ScrollView")->GetComponent<plat::UIScrollView>();
    EXPECT_TRUE(scroll->ShouldMove());
    const float before = label->gameObject()->WorldPosition().y;
    ASSERT_TRUE(driver_.Drag(std::string(kNotice) + "dragArea", plat::Vec2(0, 300), 10));
    Advance(1);
    // Asks for a clear rise, not an exact distance, so the way the view settles after the drag is
    // left open.
    EXPECT_GT(label->gameObject()->WorldPosition().y, before + 50);
}

TEST_F(BootTest, PrivacyLinksOpenOnlyWebAddresses) {
    Content("privaterule/privaterule_TapTap.txt", "see http://example.test/p\nfile:///etc/passwd");
    ASSERT_NE(login_->Create(PANEL_ID::PrivateRulePanel), nullptr);
    // rfind at position 0 is a prefix test: it waits until the label starts with the fetched text,
    // whatever it showed before.
    ASSERT_TRUE(RunUntil([&] { return driver_.LabelText(std::string(kPrivacy) + "ScrollView/txtContent").rfind("see", 0) == 0; }, 300));
    ASSERT_TRUE(driver_.Click(std::string(kPrivacy) + "btnAgreement"));
    ASSERT_TRUE(driver_.Click(std::string(kPrivacy) + "btnPrivateRule"));
    EXPECT_EQ(native().Requests(), (std::vector<Request>{{"OpenUrl", UrlTool::Root() + "privaterule/agreement.html"},
                                                         {"OpenUrl", UrlTool::Root() + "privaterule/privareRule.html?param1=TapTap"}}));

    auto* label = runtime().FindByPath(std::string(kPrivacy) + "ScrollView/txtContent")->GetComponent<plat::UILabel>();
    // Lines are placed across the label by its pivot; ASCII glyphs advance half the font size.
    const plat::Rect r = label->LocalRect();
    const plat::Vec3 origin = label->gameObject()->WorldPosition();
    const float glyph = float(label->finalFontSize()) / 2, lineHeight = float(label->finalFontSize() + label->spacingY());
    // Gives the centre of a glyph's cell, hence the two halves. The rows count down from the
    // label's top edge. With a pivot offset of 0.5, half of the width left over by the line's
    // glyphs lies to its left. glyphsInLine must match the text: 25 for the first line, 18 for the
    // second.
    auto at = [&](int line, int index, int glyphsInLine) {
        const float left = origin.x + r.x + (r.width - glyph * float(glyphsInLine)) * plat::PivotOffset(label->pivot()).x;
        return plat::Vec2(left + glyph * (float(index) + 0.5f), origin.y + r.yMax() - lineHeight * (float(line) + 0.5f));
    };
    // "see " takes indexes 0 to 3 and the address 4 to 24, so index 10 is inside it and index 1 is
    // not. Row 3 lies below the last line of text.
    EXPECT_EQ(LabelLink::LinkAt(*label, at(0, 10, 25)), "http://example.test/p");
    EXPECT_EQ(LabelLink::LinkAt(*label, at(0, 1, 25)), "");
    // LinkAt reports an address of any scheme found here; the choice of what may open is made
    // later, in OpenInBrowser.
    EXPECT_EQ(LabelLink::LinkAt(*label, at(1, 3, 18)), "file:///etc/passwd");
    EXPECT_EQ(LabelLink::LinkAt(*label, at(3, 3, 18)), "");

    // A tap on the text opens the web address under it and nothing else.
    auto tap = [&](plat::Vec2 ui) {
        native().ClearRequests();
        runtime().input().PointerDown(plat::UICamera::UIToScreen(runtime().input(), ui));
        NetFrame();
        runtime().input().PointerUp(plat::UICamera::UIToScreen(runtime().input(), ui));
        NetFrame();
        return native().Requests();
    };
    EXPECT_EQ(tap(at(0, 10, 25)), (std::vector<Request>{{"OpenUrl", "http://example.test/p"}}));
    EXPECT_TRUE(tap(at(1, 3, 18)).empty());
    EXPECT_TRUE(tap(at(0, 1, 25)).empty());

    // Capture starts after the taps, so the count at the end covers just the three refused
    // addresses below, one error line each.
    testsupport::LogCapture log;
    native().ClearRequests();
    EXPECT_TRUE(LabelLink::OpenInBrowser("https://example.test/a"));
    EXPECT_FALSE(LabelLink::OpenInBrowser("file:///etc/passwd"));
    EXPECT_FALSE(LabelLink::OpenInBrowser("javascript:alert(1)"));
    // The scheme's name alone is not enough: without the slashes it is refused.
    EXPECT_FALSE(LabelLink::OpenInBrowser("http:"));
    EXPECT_EQ(native().Requests(), (std::vector<Request>{{"OpenUrl", "https://example.test/a"}}));
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(BootTest, PrivacyTextOfTheBuildsChannel) {
    // The inner quotes are part of the value handed to Set; the channel id compared with it has
    // none.
    GameSettings::Instance().Set("channel.HuaWei", "\"00000000000000a1\"");
    struct Case {
        PlatDefine plat;
        const char* channel;
        const char* word;
    };
    // The channel matters for Plat_QuDao, where a known id picks its own text and an unknown one
    // falls back to TapTap. Of the others here, iOS has its own text and the rest share TapTap's.
    const Case cases[] = {
        {PlatDefine::Plat_NONE, "0", "TapTap"},        {PlatDefine::Plat_IOS_Offical, "0", "IOS"},
        {PlatDefine::Plat_QuDao, "00000000000000a1", "HuaWei"}, {PlatDefine::Plat_QuDao, "other", "TapTap"},
        {PlatDefine::Plat_LeWan, "0", "TapTap"},
    };
    for (const Case& c : cases) {
        game().platId = c.plat;
        game().channelId = c.channel;
        EXPECT_EQ(PrivateRulePanel::PrivacyTextUrl(), UrlTool::Root() + "privaterule/privaterule_" + c.word + ".txt");
    }
}

TEST_F(BootTest, PackagePromptSendsThePlayerToTheStoreOfTheBuild) {
    auto& s = GameSettings::Instance();
    s.Set("channel.UC", "\"00000000000000b2\"");
    s.Set("channel.HuaWei", "\"00000000000000a1\"");
    s.Set("store.tapTapApp", "\"taptap://app\"");
    s.Set("store.tapTapWeb", "\"https://tap.test/app\"");
    s.Set("store.huaWei", "\"https://hw.test/app\"");
    // The same as appId.oppo below, which is what leads the Plat_RedovEda case to the oppo market.
    s.Set("applicationIdentifier", "\"com.test.oppo\"");
    s.Set("appId.oppo", "\"com.test.oppo\"");
    struct Case {
        PlatDefine plat;
        const char* channel;
        std::vector<Request> sent;
    };
    // The HuaWei channel goes to a web address from the settings, while UC goes to a market
    // package by name. An unknown channel and the test platform have no store, and the click then
    // sends nothing.
    const Case cases[] = {
        {PlatDefine::Plat_NONE, "0", {{"OpenTapTap", "taptap://app|updateABCDEFGhttps://tap.test/app"}}},
        {PlatDefine::Plat_IOS_Offical, "0", {{"JumpToStore", ""}}},
        {PlatDefine::Plat_QuDao, "00000000000000a1", {{"OpenUrl", "https://hw.test/app"}}},
        {PlatDefine::Plat_QuDao, "00000000000000b2", {{"JumpAndroidStore", "cn.ninegame.gamemanager"}}},
        {PlatDefine::Plat_QuDao, "unknown", {}},
        {PlatDefine::Plat_RedovEda, "0", {{"JumpAndroidStore", "com.oppo.market"}}},
        {PlatDefine::Plat_Test, "0", {}},
    };
    ASSERT_NE(login_->Create(PANEL_ID::CheckUpdatePanel), nullptr);
    NetFrame();
    // One open panel serves all cases: platform and channel are looked up at the click, not when
    // the panel is created.
    for (const Case& c : cases) {
        native().ClearRequests();
        game().platId = c.plat;
        game().channelId = c.channel;
        ASSERT_TRUE(driver_.Click("UIRoot/Center/CheckUpdatePanel/Window/btnOK"));
        EXPECT_EQ(native().Requests(), c.sent) << int(c.plat) << " " << c.channel;
    }
    // Going to the store does not close the prompt.
    EXPECT_TRUE(IsOpen(1071));
}

TEST_F(BootTest, AgeTipOpensTheAgeRatingDetail) {
    ASSERT_NE(login_->Create(PANEL_ID::AgeTipPanel), nullptr);
    NetFrame();
    ASSERT_TRUE(driver_.Click("UIRoot/Center/AgeTipPanel/Badge/btnTip"));
    EXPECT_TRUE(IsOpen(1913));
}

TEST_F(BootTest, AnnouncementShowsItsTextAndRemovesItselfWhenClosedOrMissing) {
    Content("gg/gamegonggao.txt", "维护公告");
    // Builds the panel by hand. No frame runs between adding the component and setting its fields,
    // so they are filled before its first one. The result is an ObjRef because the object may
    // destroy itself, and a plain pointer could not be asked whether it is still alive.
    auto make = [&](const std::string& url) {
        plat::GameObject* go = runtime().Create("GongGao", login_->center.Get());
        plat::GameObject* label = runtime().Create("txtMsg", go);
        auto* l = label->AddComponent<plat::UILabel>();
        plat::GameObject* close = runtime().Create("btnClose", go);
        auto* c = go->AddComponent<GameGongGaoPanel>();
        c->txtMsg = l;
        c->btnClose = close;
        c->ggUrl = url;
        return plat::ObjRef(go);
    };
    plat::ObjRef shown = make(sb_.ContentUrl() + "gg/gamegonggao.txt");
    plat::ObjRef missing = make(sb_.ContentUrl() + "gg/none.txt");
    // Both objects have the same path, so the one without a file must be gone before the path is
    // used to read the other's text.
    ASSERT_TRUE(RunUntil([&] { return !missing.Alive(); }, 300));
    ASSERT_TRUE(RunUntil([&] { return driver_.LabelText("UIRoot/Center/GongGao/txtMsg") == "维护公告"; }, 300));
    auto* panel = static_cast<plat::GameObject*>(shown.Get())->GetComponent<GameGongGaoPanel>();
    panel->BtnClick(panel->btnClose.Get());
    Frame();
    EXPECT_FALSE(shown.Alive());
}

// The announcement's close is a dispatch point: a script in its slot keeps it open.
TEST_F(BootTest, AScriptReplacesTheAnnouncementsClose) {
    Content("gg/gamegonggao.txt", "维护公告");
    plat::GameObject* go = runtime().Create("GongGao", login_->center.Get());
    auto* l = runtime().Create("txtMsg", go)->AddComponent<plat::UILabel>();
    plat::GameObject* close = runtime().Create("btnClose", go);
    auto* c = go->AddComponent<GameGongGaoPanel>();
    c->txtMsg = l;
    c->btnClose = close;
    c->ggUrl = sb_.ContentUrl() + "gg/gamegonggao.txt";
    const plat::ObjRef shown(go);
    ASSERT_TRUE(RunUntil([&] { return driver_.LabelText("UIRoot/Center/GongGao/txtMsg") == "维护公告"; }, 300));

    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    // The script only counts its calls and never closes anything, so an object that is still alive
    // shows that the built-in close did not run.
    ASSERT_TRUE(env.Run("closes = 0; PatchHook('GameGongGaoPanel.BtnClick', function(self, btn) closes = closes + 1 end)",
                        "patch"));
    // Goes through the button's listener rather than calling BtnClick, so the panel's own wiring
    // is covered too.
    plat::UIEventListener::Get(close)->OnUIClick();
    // The hooks are shared by the whole process; a function left in the slot would also answer the
    // second click and later tests.
    hooks.Clear("GameGongGaoPanel.BtnClick");
    Frame();
    EXPECT_TRUE(shown.Alive());
    EXPECT_EQ(env.GetField(env.Globals(), "closes"), plat::ScriptValue(1.0));
    // With the slot empty, the same click reaches the built-in close again.
    plat::UIEventListener::Get(close)->OnUIClick();
    Frame();
    EXPECT_FALSE(shown.Alive());
}
