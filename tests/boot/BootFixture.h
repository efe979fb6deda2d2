#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/login/LoginManager.h"
#include "platform/templates/TemplateCache.h"
#include "sandbox/Sandbox.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"

class FirstPanel;

// The start scene's manager as the boot screen sees it: keeps what it was asked to do, so tests
// can check the sign-in the boot screen starts without an account server.
class RecordingLoginManager : public LoginManager {
public:
    PLAT_COMPONENT(RecordingLoginManager)

    struct SignIn {
        std::string name, password, mode;
        bool operator==(const SignIn&) const = default;
    };

    void CheckServerState() override { ++serverStateChecks; }
    void SendLoginPkt(const std::string& nickName, const std::string& password, const std::string& quickReg) override {
        signIns.push_back({nickName, password, quickReg});
    }
    void CreateTipsPanel(const std::string& desc) override {
        tips.push_back(desc);
        LoginManager::CreateTipsPanel(desc);
    }

    std::vector<SignIn> signIns;
    std::vector<std::string> tips;
    int serverStateChecks = 0;
};

// A start scene on a hand-driven clock against the in-process sandbox: the root object with its
// real session, a UI root with the recording manager under which the panels open, the content
// server serving a temp tree this fixture writes (platform folders of 0 and 2, package 1).
class BootTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    static constexpr const char* kPanel = "UIRoot/Center/FirstPanel/";

    BootTest();
    ~BootTest() override;

    // A content file, below the tree's root ("qvtDravikAndroidTap/1/gonggao.txt").
    void Content(const std::string& path, const std::string& body);
    std::string AndroidFile(const std::string& name) const { return "qvtDravikAndroidTap/1/" + name; }
    // The account file of the data folder.
    void SaveAccount(const std::string& firstLine);

    FirstPanel* OpenBoot();
    // One frame, waiting briefly for network replies first.
    void NetFrame();
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200);
    // Logo time and privacy gate passed (privacy already accepted) and the update finished.
    FirstPanel* BootToNotices();

    bool IsOpen(int panelId) const;
    std::vector<int> OpenIds() const;
    bool Shown(const std::string& pathInPanel);
    std::vector<std::string> NativeNames() { return native().RequestNames(); }
    std::vector<std::string> AccountPaths() const;

    testsupport::TempDir content_;
    sandbox::Sandbox sb_;
    plat::TemplateCache cache_;
    testsupport::UiDriver driver_;
    RecordingLoginManager* login_ = nullptr;
    FirstPanel* panel_ = nullptr;
};
