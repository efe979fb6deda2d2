#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/templates/TemplateCache.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class StaticDataPool;

// The scene manager the account screens run under, recording every tip.
class AccountSceneManager : public UIManager {
public:
    PLAT_COMPONENT(AccountSceneManager)
    void CreateTipsPanel(const std::string& desc) override {
        tips.push_back(desc);
        UIManager::CreateTipsPanel(desc);
    }
    std::vector<std::string> tips;
};

// The root object, the session fake and a real panel manager with the shipped templates: the
// account screens open from res/ exactly as in the game.
class AccountTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    AccountTest();
    ~AccountTest() override;

    template <class P>
    P* Open(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        Frame(); // the panel's start step binds its buttons
        return go ? go->GetComponent<P>() : nullptr;
    }
    std::string LastTip() const { return ui->tips.empty() ? std::string() : ui->tips.back(); }
    // Server time (ms) at a UTC+8 wall-clock moment.
    static long long Utc8Ms(int year, int month, int day, int hour, int minute = 0, int second = 0, int ms = 0);
    void SetServerTime(long long ms);
    // Frames of 0 s until `done` (real sockets deliver between them) or 5 s of wall time.
    bool Pump(const std::function<bool()>& done);

    // A bare panel template at the id's table path (panels of other folders the screens open).
    void AddStubPanel(int id);

    std::map<std::string, std::string> files; // templates read before res/
    plat::TemplateCache cache;
    plat::GameObject* center = nullptr;
    AccountSceneManager* ui = nullptr;
    testsupport::UiDriver driver;
    std::unique_ptr<StaticDataPool> tables;
};

namespace sandbox {
class Sandbox;
}

// The same with the sandbox's account server on 127.0.0.1 as the account-server address.
class SandboxAccountTest : public AccountTest {
protected:
    SandboxAccountTest();
    ~SandboxAccountTest() override;

    void Reply(const std::string& path, const std::string& json);
    // Queries of every request to `path` so far, in order.
    std::vector<std::string> Queries(const std::string& path) const;
    // Frames until `n` account requests are recorded and the frame after has run.
    bool WaitRequests(size_t n);
    // Frames until a tip equal to `text` showed.
    bool WaitTip(const std::string& text);
    size_t RequestCount() const;

    std::unique_ptr<sandbox::Sandbox> sb;
};
