#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "account/login/SavedAccount.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelfCheckBox.h"

// The account panel (panel 1): user name and password, sign-in, registration, forgotten
// password and the server choice. It also owns the saved account (SavedAccount: the file
// "roleData", the password in the credential store, the agreement tick).
class Login : public BasePanel, public SavedAccount {
public:
    PLAT_COMPONENT(Login)

    void Fields(plat::FieldVisitor& v) override;
    void ChangeUserName(const std::string& uname, const std::string& password);
    void ChangeServerState();
    // Older scripted server pick from [{"id","ip","port","name"}].
    void Create(const nlohmann::json& serverlist);
    void ChangeIpPort(const std::string& newIp, int newPort, int newNoteId, const std::string& serName);
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::GameObject> serverList;
    plat::Ref<plat::UILabel> serverName;
    plat::Ref<plat::UILabel> txtState;
    plat::Ref<plat::UIInput> roleName;
    plat::Ref<plat::UIInput> passWord;
    plat::Ref<plat::UILabel> passWordMask; // what the password input shows: one "*" a character
    plat::Ref<plat::GameObject> btnLogin, btnReg, btnForget, btnReturn, btnYouKe;
    plat::Ref<SelfCheckBox> checkAgreement;
    plat::Ref<plat::GameObject> btnAgreement, btnPrivateRule;
    int noteId = 0;
    std::string ip;
    int port = 0;

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;

private:
    void ShowMask();
    bool choosingServer_ = false;
};
