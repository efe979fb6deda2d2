#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Task.h"
#include "ui/panels/BasePanel.h"

class LoginTalkComponent;
class RateBar;
class SelfCheckBox;
class StaticServerListPool;

// The boot screen (panel 194), the first screen of the start scene: logo time, server clock,
// privacy gate, native SDK start, review and package-version checks, the update, the saved
// account, the start-up notices, the server list and the buttons into sign-in. After a logout
// it goes from the version check straight to the notices and the server list.
class FirstPanel : public BasePanel {
public:
    PLAT_COMPONENT(FirstPanel)

    static constexpr float kLogoSeconds = 3;
    static constexpr float kLinkDelaySeconds = 1;
    static constexpr const char* kNetTip = "请检查网络连接";
    static constexpr const char* kAgreementTip = "请勾选并同意下方的用户协议，方可进入游戏。";
    static constexpr const char* kRetryQuestion = "无法获取游戏版本信息，请检查网络连接后重试。";
    static constexpr const char* kKeyringSilentTip = "系统密钥环已锁定或未运行，无法读取保存的密码，请输入密码登录";
    static constexpr int kTestLuaPanelId = 1100;
    static constexpr const char* kTestLuaPanelPath = "UI/testLuaPanel";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Remove() override;

    void StartGame(const EventParam& obj = {});
    void OnPrivateRulePanelClose();
    plat::Task SendServerTimePkt();
    plat::Task GetUpdate();
    void Init(plat::GameObject* btn = nullptr);
    void UpdateProgress(const EventParam& obj);
    void UpdateFinish(const EventParam& obj);
    static void LoadConfig();
    plat::Task initServerList();
    void BtnClick(plat::GameObject* btn);
    void ShowLoginEft(const EventParam& obj);

    // The server clock's first guess: milliseconds from 1970-01-01 08:00:00 to now, both read
    // as the device's wall-clock time.
    static int64_t LocalServerTimeEstimate();
    // The review file's verdict; false (logged) when the body holds none.
    static bool ParseReview(const std::string& body, bool& inReview, bool& if18);
    // The progress label of an update progress text "kind#current#total"; empty when malformed.
    static std::string ProgressLabel(const std::string& progress, int* current = nullptr, int* total = nullptr);
    // The built-in server list of a platform (that of Plat_NONE when the platform has none).
    static std::string BuiltInServerList(int platId);

    int version = 1;
    bool updateOk = false;
    std::string strServerList;
    std::shared_ptr<StaticServerListPool> staticServerListPool;
    plat::Ref<SelfCheckBox> checkAgreement;
    plat::Ref<plat::GameObject> btnStart, btnSwitch, btnAgreement, btnTest, txt;
    plat::Ref<plat::GameObject> objTitle, bg0, bg1, logo, makerLogo;
    plat::Ref<RateBar> rateBar;
    plat::Ref<plat::GameObject> testLua;
    bool testLuaPanel = false;
    plat::Ref<LoginTalkComponent> loginTalkComponent;

private:
    plat::Task CheckPackageVersion();
    void OfferVersionRetry();
    void LinkSavedAccount(const EventParam& obj);
    void AskForUnreadPassword();
    void SendOaidOnceAllowed();

    bool listeningUpdate_ = false;
    bool listeningEft_ = false;
    // The advertising id is asked for only after the privacy rules were accepted.
    bool privacyAccepted_ = false;
    bool oaidDue_ = false;
    TimeLineCall linkCall_;
};
