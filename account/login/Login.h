#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelfCheckBox.h"

// The account panel (panel 1): user name and password, sign-in, registration, forgotten
// password and the server choice. It also owns the saved account: the file "roleData" (the
// password itself lives in the credential store, keyed by the user name).
class Login : public BasePanel {
public:
    PLAT_COMPONENT(Login)

    // Whether the user-agreement box is ticked; shared by the login screens.
    static bool blAgreement;

    // Writes "roleData" from DataPool.configVo with an empty password field, and the password
    // to the credential store under the user name. A name the file cannot hold is not written.
    static void SaveConfig() { WriteConfig(true); }
    // The same, with or without the open id field in line 1.
    static void WriteConfig(bool withOpenId);
    // Reads "roleData" into DataPool.configVo; false when there is no usable saved account. A
    // password left in the file by an earlier version is moved to the store and the file
    // rewritten without it. A damaged file is logged and read as none.
    static bool LoadConfig();
    // The user's password in the credential store; empty when none is saved.
    static std::string SavedPassword(const std::string& userName);
    // False for a name that would break the line format of "roleData" ("|" or a line break).
    static bool NameFitsFile(const std::string& name);
    // Eight characters of 0-9 and a-z, from the system's secure random source.
    static std::string RandString();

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
