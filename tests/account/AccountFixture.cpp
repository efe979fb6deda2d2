#include "AccountFixture.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "account/RegisterAccount.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticDataPool.h"
#include "support/StartupGame.h"
#include "ui/panels/PanelLoader.h"

AccountTest::AccountTest()
    : cache(plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res")),
      driver(runtime(), [this] { Frame(); }) {
    plat::RegisterPlatformComponents();
    RegisterUiComponents();
    static const bool registered = [] {
        RegisterAccountFeature(plat::ComponentRegistry::Global());
        return true;
    }();
    (void)registered;
    // The pool was made before this test's registration ran: give it the features' rows now.
    for (const auto& reg : DataPool::featureRegistrations) reg(*game().dataPool);
    PanelLoader::SetCache(&cache);
    testsupport::ResetLoader(&folders());
    UIManager::hooks = {};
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
    PanelLoader::SetCache(nullptr);
    testsupport::ResetLoader(nullptr);
}

long long AccountTest::Utc8Ms(int y, int m, int d, int hh, int mm, int ss, int ms) {
    // Days from the civil date (proleptic Gregorian).
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = era * 146097 + doe - 719468;
    return ((days * 86400 + hh * 3600 + mm * 60 + ss) - 8 * 3600) * 1000 + ms;
}

void AccountTest::SetServerTime(long long ms) { game().dataPool->SetServerTime(ms); }

bool AccountTest::Pump(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        Frame(0.0);
        std::this_thread::yield();
    }
    return true;
}
