#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/login/LoginManager.h"
#include "account/realname/FangChenMiHelper.h"
#include "platform/templates/TemplateCache.h"
#include "sandbox/Sandbox.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"

// The start scene's manager with its tips and dialogs recorded (dialogs are pressed by the test).
class RecordingLoginManager : public LoginManager {
public:
    PLAT_COMPONENT(RecordingLoginManager)

    struct Dialog {
        std::string desc;
        CallBackFunctionWithObject ok, cancel;
    };
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam&,
                            const CallBackFunctionWithObject& Cancel, const EventParam&, const std::string&,
                            const std::string&, const std::string&) override {
        dialogs.push_back({desc, OK, Cancel});
    }
    std::vector<std::string> tips;
    std::vector<Dialog> dialogs;
};

// The client's root object with a real session, the start scene's manager with the shipped
// panel templates, and the sandbox (account rules of sandbox/world, a content folder of the
// test's own, a game server that records the login request and answers nothing).
class LoginFixture : public ::testing::Test, public testsupport::ClientGame {
protected:
    LoginFixture();
    ~LoginFixture() override;

    // Frames without game time passing until `done` or 5 s of wall time.
    bool Pump(const std::function<bool()>& done);
    // Frames of game time (timers run).
    void Advance(double seconds);

    bool IsOpen(PANEL_ID id) const { return manager->GetPanelById(id) != nullptr; }
    std::vector<nlohmann::json> AccountQueries(const std::string& path) const;
    std::vector<std::string> RoleDataLines() const;
    // The content folder the notice comes from (platform 2's build folder).
    void WriteNotice(const std::string& text) const;

    testsupport::TempDir content;
    std::unique_ptr<sandbox::Sandbox> sb;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    FangChenMiHelper realName;
    RecordingLoginManager* manager = nullptr;
};
