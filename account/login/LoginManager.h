#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/CallBack.h"
#include "platform/runtime/Task.h"
#include "ui/panels/UIManager.h"

class Login;
class LoginReply;
class StaticServerListPool;

// The start scene's panel manager, which also runs the account side of the start scene: the
// server-state notice, the channel SDK sign-in, the account-server sign-in and its reply, the
// deletion check, the real-name gate and the link to the game server.
class LoginManager : public UIManager {
public:
    PLAT_COMPONENT(LoginManager)

    // The start scene's manager while it exists (none after its scene is gone).
    static LoginManager* loginInstance;
    static bool ReLogin;
    // The server list outlives the start scene's manager: main-scene screens keep reading it.
    static std::shared_ptr<StaticServerListPool> staticServerListPool;

    LoginManager();
    ~LoginManager() override;

    void StartUIManager() override;

    static std::string GetLoginUrl();
    // Virtual so that the screens which call these can be tested without an account server.
    virtual void CheckServerState();
    void CallSDKLogin(const EventParam& obj);
    // The sign-in's first steps, shared with the open-id screen: the name and password into the
    // saved account, the age unknown until a reply says it; returns the command's address.
    static std::string StartSignIn(const std::string& nickName, const std::string& password, const std::string& quickReg);
    virtual void SendLoginPkt(const std::string& nickName, const std::string& password, const std::string& quickReg);
    void CheckZhuXiao(const CallFunction& okAction, const CallFunction& cancelAction);
    // Continues the real-name gate: obj empty (no check needed) or a nlohmann::json object.
    void CheckRealName(const EventParam& obj);
    virtual void LinkServer();
    // serverIds, levels, names: JSON arrays of equal length.
    static void SaveServerInfoFromLoginServer(const nlohmann::json& serverIds, const nlohmann::json& levels,
                                              const nlohmann::json& names);

    // The server-state notice of a "config.txt" body: the lines after the first when the first
    // holds a "1", each ended by "\n"; empty when nothing is to be shown.
    static std::string NoticeText(const std::string& body);
    // The ban dialogs of the sign-in replies: true when `state` is a ban and the dialog showed.
    static bool ShowBanDialog(const std::string& state);
    // The names of a sign-in reply that make it an open-id account.
    static bool IsOpenIdName(const std::string& name);

    bool quickLogin = false;
    int64_t zxTime = 0;
    Login* login = nullptr; // the account panel a registration panel opened last; not owned

protected:
    void Start() override;
    void OnDestroyManager() override;

private:
    plat::Task SendPkt(std::string url);
    plat::Task SendServerStatePkt(std::string url);
    void OnSignedIn(const LoginReply& reply);
    void OnRegistered(const LoginReply& reply);
    void DoLink(const EventParam&);
    bool listening_ = false;
};
