#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelfCheckBox.h"

// The signed-in player's start panel (panel 19): the chosen server and its state, the server
// choice, and the start button that runs the real-name gate and links to the game server.
class LoginPanel2 : public BasePanel {
public:
    PLAT_COMPONENT(LoginPanel2)

    void Fields(plat::FieldVisitor& v) override;

    void ChangeServerState();
    void QuDaoLogout(const EventParam& obj);
    void CheckRealName(const EventParam& obj);
    void LinkServer();
    // The file without the open id (three fields in line 1); only scripts call it.
    static void SaveConfig();
    static std::string RandString();
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::GameObject> serverList;
    plat::Ref<plat::UILabel> serverName;
    plat::Ref<plat::UILabel> txtState;
    plat::Ref<plat::UISprite> imgState;
    plat::Ref<plat::GameObject> btnLogin;
    plat::Ref<SelfCheckBox> checkAgreement;
    plat::Ref<plat::GameObject> btnAgreement, btnPrivateRule;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void DoLink(const EventParam&);
    bool listening_ = false;
    bool choosingServer_ = false;
};
