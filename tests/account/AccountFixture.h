#pragma once
#include <gtest/gtest.h>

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

    plat::TemplateCache cache;
    plat::GameObject* center = nullptr;
    AccountSceneManager* ui = nullptr;
    testsupport::UiDriver driver;
    std::unique_ptr<StaticDataPool> tables;
};
