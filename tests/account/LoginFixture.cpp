#include "LoginFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "account/AccountFeature.h"
#include "support/RegisterFeatures.h"
#include "account/login/Login.h"
#include "account/login/AccountCommand.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/Tools.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/UrlTool.h"
#include "ui/panels/PanelLoader.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

LoginFixture::LoginFixture()
    : ClientGame(Net::Real), cache(plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res")),
      driver(runtime(), [this] { Frame(0.0); }) {
    plat::RegisterPlatformComponents();
    RegisterUiFeature(FeaturePhase::Components);
    testsupport::RegisterFeatures({{"account", &RegisterAccountFeature}}, game().dataPool.get());
    plat::ComponentRegistry::Global().Register<RecordingLoginManager>();
    PanelLoader::SetCache(&cache);

    std::filesystem::create_directories(content.path() / "qvtDravikIOSOffical");
    WriteNotice("0\r\n");
    sandbox::SandboxConfig config;
    config.root = content.path().string();
    config.world = CLIENT_SOURCE_DIR "/sandbox/world";
    config.gameScript = R"({"rules":[{"on":0,"do":[]}]})";
    sb = std::make_unique<sandbox::Sandbox>(config);
    std::string error;
    EXPECT_TRUE(sb->Start(&error)) << error;
    GameSettings::Instance().Set("loginUrl", "\"" + sb->AccountUrl() + "\"");
    UrlTool::cdnUrl = sb->ContentUrl();
    game().dataPool->logicIp = kServerIp;
    game().dataPool->logicPort = sb->GamePort();
    Login::blAgreement = true;

    runtime().input().SetScreenSize(720, 1280);
    driver.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    plat::GameObject* center = runtime().Create("Center", root);
    // No notice fetch while the manager is made: each test asks for the notices it reads.
    game().inReview = true;
    manager = root->AddComponent<RecordingLoginManager>();
    manager->center = center;
    game().inReview = false;
    Frame(0.0);
}

LoginFixture::~LoginFixture() {
    if (manager) runtime().Destroy(manager->gameObject());
    Frame(0.0);
    sb->Stop();
    PanelLoader::SetCache(nullptr);
    UrlTool::cdnUrl.clear();
    LoginManager::staticServerListPool.reset();
}

bool LoginFixture::Pump(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        Frame(0.0);
        std::this_thread::yield();
    }
    return true;
}

void LoginFixture::Advance(double seconds) { TestGame::Advance(seconds); }

std::vector<nlohmann::json> LoginFixture::AccountQueries(const std::string& path) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : sb->AccountRequests()) {
        nlohmann::json r = nlohmann::json::parse(line);
        if (r["path"] == path) out.push_back(r);
    }
    return out;
}

std::vector<std::string> LoginFixture::RoleDataLines() const { return Tools::LoadFile("", "roleData"); }

void LoginFixture::WriteNotice(const std::string& text) const {
    const std::filesystem::path folder = content.path() / UrlTool::BuildFolderOf(GameMain::instance->platId);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "config.txt", std::ios::binary) << text;
}
