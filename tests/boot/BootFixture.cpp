/*
 * Builds the start scene the boot tests run in and puts the shared state back afterwards. The
 * constructor starts the sandbox on a temporary content tree, writes the files a boot reads,
 * points the URLs and loaders at them, and then creates the UI root with the recording login
 * manager. The helpers open the boot screen, pass frames while replies come in over the network,
 * and report open panels and recorded requests. Process-wide values, such as the content URL, the
 * panel cache and the server list pool, are set or filled during a test and reset in the
 * destructor.
 */
#include "BootFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "account/AccountFeature.h"
#include "boot/BootFeature.h"
#include "boot/start/FirstPanel.h"
#include "core/CoreComponents.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "core/localStorage.h"
#include "platform/anim/SkeletonData.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "startup/StartupServices.h"
#include "startup/UrlTool.h"
#include "support/RegisterFeatures.h"
#include "support/StartupGame.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelLoader.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace {

const std::filesystem::path kRes = std::filesystem::path(CLIENT_SOURCE_DIR) / "res";

// The root object is made by the base fixture, so the services it asks for are named before any
// test runs (once main has started: the factories live in another library's statics).
class StartupServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { RegisterStartupServices(); }
};
// googletest takes ownership of the environment, so nothing here deletes it.
const auto* kServices = ::testing::AddGlobalTestEnvironment(new StartupServicesEnvironment);

// The component registry is global to the process while a fixture is built for each test, so the
// static makes later fixtures skip the registration.
void RegisterOnce() {
    static const bool done = [] {
        auto& r = plat::ComponentRegistry::Global();
        plat::RegisterPlatformComponents(r);
        RegisterCoreComponents(r);
        RegisterStartupComponents(r);
        RegisterUiFeature(FeaturePhase::Components);
        testsupport::RegisterFeatures({{"account", &RegisterAccountFeature}, {"boot", &RegisterBootFeature}});
        r.Register<RecordingLoginManager>();
        return true;
    }();
    (void)done;
}

sandbox::SandboxConfig ConfigFor(const std::filesystem::path& root) {
    sandbox::SandboxConfig c;
    c.root = root.string();
    return c;
}

// Gives a JSON string literal with its quotes and escapes, the form in which the login URLs are
// put into the settings.
std::string Quoted(const std::string& s) { return nlohmann::json(s).dump(); }

} // namespace

// The sandbox is configured with the path of content_, so content_ has to stay declared before sb_
// in the class.
BootTest::BootTest()
    : ClientGame(Net::Real), sb_(ConfigFor(content_.path())), cache_(plat::FolderTemplateSource(kRes)),
      driver_(runtime(), [this] { NetFrame(); }) {
    (void)kServices;
    RegisterOnce();
    std::string error;
    // A fatal assertion cannot be used in a constructor, so a failed start is recorded and the
    // setup carries on.
    if (!sb_.Start(&error)) ADD_FAILURE() << "sandbox: " << error;

    const std::string list = "plat,serverId,name,ip,port,payport,state,tag,zhenying,zhanqu\r\n0,1,Sandbox,127.0.0.1," +
                             std::to_string(sb_.GamePort()) + ",11002,0,0,1,1\r\n";
    // Package version 1 equals game().packageVersion set below, so a plain boot opens no update
    // prompt.
    for (const std::string folder : {"qvtDravikAndroidTap/", "qvtDravikIOSOffical/"}) {
        Content(folder + "packageVersion.txt", "1");
        Content(folder + "1/versiontable.txt", "");
        Content(folder + "1/gonggao.txt", "A\r\nB");
    }
    Content(AndroidFile("ServerList/ServerList_Plat_NONE.csv"), list);
    Content("qvtDravikIOSOffical/1/ServerList/ServerList_Plat_IOS_Offical.csv", list);
    // The verdict is on the second line: not in review, if18 on.
    Content("qvtDravikIOSOffical/1/inReview0.txt", "x\r\nfalse,true");
    Content("privaterule/privaterule_TapTap.txt", "rules http://example.test/rules");

    UrlTool::cdnUrl = sb_.ContentUrl();
    GameSettings::Instance().Set("loginUrl", Quoted(sb_.AccountUrl()));
    GameSettings::Instance().Set("loginUrlReview", Quoted(sb_.AccountUrl()));
    testsupport::ResetLoader(&folders());
    PanelLoader::SetCache(&cache_);
    plat::NamedAssets<plat::SkeletonData>::SetLoader([](const std::string& path) -> std::shared_ptr<plat::SkeletonData> {
        std::ifstream in(kRes / path);
        if (!in) return nullptr;
        std::stringstream text;
        text << in.rdbuf();
        return plat::SkeletonData::Parse(text.str(), 1, path);
    });

    runtime().input().SetScreenSize(720, 1280);
    driver_.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    root->SetLayer(plat::UICamera::kEventLayer);
    root->AddComponent<plat::UIPanel>();
    login_ = root->AddComponent<RecordingLoginManager>();
    login_->center = runtime().Create("Center", root);
    game().platId = PlatDefine::Plat_NONE;
    game().serverType = 0;
    game().packageVersion = 1;
    game().loadServerFromServer = true;
    // Drops what the setup itself asked of the native layer, so NativeNames lists only what the
    // test causes.
    native().ClearRequests();
}

// The UI goes first, with a frame to finish, while the panel cache and the loaders are still set.
// The server list pool is static and BootToNotices waits for it, so one left behind would end the
// next test's wait early.
BootTest::~BootTest() {
    runtime().Destroy(runtime().FindByPath("UIRoot"));
    Frame();
    PanelLoader::SetCache(nullptr);
    plat::NamedAssets<plat::SkeletonData>::Clear();
    UrlTool::cdnUrl.clear();
    LoginManager::staticServerListPool.reset();
    testsupport::ResetLoader(nullptr);
    sb_.Stop();
}

void BootTest::Content(const std::string& path, const std::string& body) {
    testsupport::WriteFile(content_.path() / path, body);
}

void BootTest::SaveAccount(const std::string& firstLine) { testsupport::WriteFile(dataDir() / "roleData", firstLine + "\r\n"); }

FirstPanel* BootTest::OpenBoot() {
    plat::GameObject* go = login_->Create(PANEL_ID::FirstPanel);
    panel_ = go ? go->GetComponent<FirstPanel>() : nullptr;
    return panel_;
}

// Waits at most 5 ms of real time for something in the main queue, then runs the frame either way.
void BootTest::NetFrame() {
    auto& queue = plat::MainQueue::Instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
    while (queue.Empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    Frame();
}

// The condition is tested before each frame and once more after the last, so no frame runs if it
// already holds and a result from the final frame still counts.
bool BootTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) NetFrame();
    return done();
}

// Returns null only when the panel could not be opened; a boot that gets stuck is recorded as a
// failure and still returns the panel.
FirstPanel* BootTest::BootToNotices() {
    localStorage::setItem("privateRule", "true");
    FirstPanel* p = OpenBoot();
    if (!p) return nullptr;
    if (!RunUntil([&] { return IsOpen(1912) && LoginManager::staticServerListPool; })) ADD_FAILURE() << "boot screen stuck";
    return p;
}

bool BootTest::IsOpen(int panelId) const { return login_->GetPanelByIntId(panelId) != nullptr; }

std::vector<int> BootTest::OpenIds() const {
    std::vector<int> ids;
    for (const auto& ref : login_->goList)
        if (ref) ids.push_back(ref->GetComponent<BasePanel>()->intPanelId);
    return ids;
}

// An object that does not exist counts as not shown.
bool BootTest::Shown(const std::string& pathInPanel) {
    plat::GameObject* go = runtime().FindByPath(kPanel + pathInPanel);
    return go && go->activeInHierarchy();
}

std::vector<std::string> BootTest::AccountPaths() const {
    std::vector<std::string> paths;
    for (const std::string& line : sb_.AccountRequests()) paths.push_back(nlohmann::json::parse(line).value("path", ""));
    return paths;
}
