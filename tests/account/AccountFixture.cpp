/*
 * Sets up what the account screens need in a test and takes it down again. Panel templates come
 * from an in-memory map first and from res/ second, and panels open under a scene manager that
 * records tips. Frames are run by hand, so waiting for a reply means pumping frames until a
 * condition holds or time runs out. The sandbox fixture adds a running account server on top,
 * whose replies a test can set and whose recorded requests it can read back.
 */
#include "AccountFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "account/AccountFeature.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "sandbox/Sandbox.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "support/RegisterFeatures.h"
#include "support/StartupGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/PanelTemplateTable.h"
#include "ui/panels/PANEL_ID.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace {
// The map is captured by reference: entries added after the cache was built are still seen by
// later reads, and the map must outlive the returned source. AccountTest declares files before
// cache for that reason.
plat::TemplateSource FilesThenRes(std::map<std::string, std::string>& files) {
    auto res = plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res");
    return [&files, res](const std::string& path) -> std::optional<std::string> {
        if (auto it = files.find(path); it != files.end()) return it->second;
        return res(path);
    };
}
} // namespace

AccountTest::AccountTest()
    : cache(FilesThenRes(files)),
      driver(runtime(), [this] { Frame(); }) {
    plat::RegisterPlatformComponents();
    RegisterUiFeature(FeaturePhase::Components);
    // The pool was made before the first test's registration ran: it gets the feature's rows.
    testsupport::RegisterFeatures({{"account", &RegisterAccountFeature}}, game().dataPool.get());
    PanelLoader::SetCache(&cache);
    testsupport::ResetLoader(&folders());
    runtime().input().SetScreenSize(720, 1280);
    driver.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    center = runtime().Create("Center", root);
    ui = root->AddComponent<AccountSceneManager>();
    ui->center = center;
    tables = std::make_unique<StaticDataPool>();
    Frame();
}

AccountTest::~AccountTest() {
    // The destructor body runs while the cache member is still alive, so the loader lets go of its
    // pointer before the cache is destroyed.
    PanelLoader::SetCache(nullptr);
    testsupport::ResetLoader(nullptr);
}

// Worked example: 1970-01-01 08:00 at UTC+8 becomes year 1969, era 4, yoe 369, doy 306 and doe
// 135080, which makes 0 days and, less the 8 hours, 0 ms.
long long AccountTest::Utc8Ms(int y, int m, int d, int hh, int mm, int ss, int ms) {
    // Days from the civil date (proleptic Gregorian).
    y -= m <= 2;
    // Years are counted from 1 March, which puts the leap day last. For negative years the 399
    // makes the division round down instead of towards zero.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years; 719468 moves day 0 from 1 March of year 0 to
    // 1970-01-01.
    const long long days = era * 146097 + doe - 719468;
    return ((days * 86400 + hh * 3600 + mm * 60 + ss) - 8 * 3600) * 1000 + ms;
}

void AccountTest::SetServerTime(long long ms) { game().dataPool->SetServerTime(ms); }

// The condition is tested before the first frame, so one that already holds runs no frame at all.
// The limit is real time, because frames of 0 s do not move the game's clock.
bool AccountTest::Pump(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        Frame(0.0);
        std::this_thread::yield();
    }
    return true;
}

void AccountTest::AddStubPanel(int id) {
    const std::string name(PanelIdName(id));
    // Stored under the path the panel table gives for the id, so the lookup finds the stub before
    // a shipped template in res/.
    files[std::string(PanelTemplateTable::TablePath(id))] =
        R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
        { "type": "UIPanel", "depth": 0 }, { "type": "BasePanel", "panelIdString": ")" + name + R"(" } ] } })";
}

SandboxAccountTest::SandboxAccountTest() {
    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    sb = std::make_unique<sandbox::Sandbox>(config);
    std::string error;
    EXPECT_TRUE(sb->Start(&error)) << error;
    // dump() turns the address into a quoted and escaped JSON string, the form the setting is
    // stored in.
    GameSettings::Instance().Set("loginUrl", nlohmann::json(sb->AccountUrl()).dump());
    game().platId = PlatDefine::Plat_NONE;
}

SandboxAccountTest::~SandboxAccountTest() {
    sb->Stop();
    // The settings object is shared by all tests; loading the defaults again removes the address
    // of the server just stopped.
    GameSettings::Instance().Load(GameSettings::DefaultFile());
}

void SandboxAccountTest::Reply(const std::string& path, const std::string& json) {
    EXPECT_TRUE(sb->SetAccountReply(path, json)) << path;
}

std::vector<std::string> SandboxAccountTest::Queries(const std::string& path) const {
    std::vector<std::string> out;
    for (const std::string& line : sb->AccountRequests()) {
        const auto j = nlohmann::json::parse(line);
        if (j["path"] == path) out.push_back(j["query"].get<std::string>());
    }
    return out;
}

size_t SandboxAccountTest::RequestCount() const { return sb->AccountRequests().size(); }

bool SandboxAccountTest::WaitRequests(size_t n) {
    // The reply of the n-th request is handled a few frames after it was recorded.
    const bool ok = Pump([&] { return RequestCount() >= n; });
    for (int i = 0; i < 3; ++i) Pump([] { return true; }), Frame(0.0);
    return ok;
}

// Tips shown before the call count too, so a test that waits for the same text twice has to clear
// the list in between.
bool SandboxAccountTest::WaitTip(const std::string& text) {
    return Pump([&] { return std::find(ui->tips.begin(), ui->tips.end(), text) != ui->tips.end(); });
}
