// The older registration pieces that templates carry go through the login flow's sign-in.
#include "AccountFixture.h"
#include "account/login/LoginManager.h"
#include "account/register/RegConfirm.h"
#include "account/register/RegPanel.h"
#include "platform/runtime/GameObject.h"

namespace {

// Overrides the sign-in call to store its arguments, so a test can compare exactly what a form
// asked for.
class RecordingLoginManager : public LoginManager {
public:
    PLAT_COMPONENT(RecordingLoginManager)
    void SendLoginPkt(const std::string& n, const std::string& p, const std::string& q) override {
        sent.push_back(n + "|" + p + "|" + q);
    }
    std::vector<std::string> sent;
};

class RegisterOldPiecesTest : public AccountTest {
protected:
    RegisterOldPiecesTest() {
        login = runtime().Create("LoginRoot")->AddComponent<RecordingLoginManager>();
        // The old pieces reach the login manager through this static pointer, which outlives the
        // fixture; the destructor resets it so that the next test does not find a destroyed
        // component.
        LoginManager::loginInstance = login;
        ui->StartUIManager(); // the account screens' manager stays the current one
    }
    ~RegisterOldPiecesTest() override { LoginManager::loginInstance = nullptr; }
    RecordingLoginManager* login = nullptr;
};

TEST_F(RegisterOldPiecesTest, TheOldFormChecksThenRegisters) {
    plat::GameObject* go = runtime().Create("RegPanel", center);
    auto* p = go->AddComponent<RegPanel>();
    // Creation order fixes the child indices used below: the buttons are 0 and 1, the inputs u, p
    // and c are 2, 3 and 4.
    for (const char* n : {"btnOK", "btnClose"}) runtime().Create(n, go);
    for (const char* n : {"u", "p", "c"}) runtime().Create(n, go)->AddComponent<plat::UIInput>();
    p->btnOK = go->GetChild(0);
    p->txtUserName = go->GetChild(2)->GetComponent<plat::UIInput>();
    p->txtPassword = go->GetChild(3)->GetComponent<plat::UIInput>();
    p->txtPasswordConfirm = go->GetChild(4)->GetComponent<plat::UIInput>();
    p->BtnClick(p->btnOK.Get());
    EXPECT_EQ(LastTip(), "用户名不能为空");
    p->txtUserName->SetValue("Ab");
    p->BtnClick(p->btnOK.Get());
    EXPECT_EQ(LastTip(), "密码不能为空");
    p->txtPassword->SetValue("x1");
    p->BtnClick(p->btnOK.Get());
    EXPECT_EQ(LastTip(), "密码与确认密码不同");
    p->txtPasswordConfirm->SetValue("x1");
    p->BtnClick(p->btnOK.Get());
    // A single entry also shows that the three refused clicks sent nothing.
    EXPECT_EQ(login->sent, (std::vector<std::string>{"Ab|x1|reg"}));
}

TEST_F(RegisterOldPiecesTest, TheQuickRegistrationQuestionHidesItself) {
    plat::GameObject* go = runtime().Create("RegConfirm", center);
    auto* c = go->AddComponent<RegConfirm>();
    c->btnConfirm = runtime().Create("btnConfirm", go);
    c->btnCancel = runtime().Create("btnCancel", go);
    c->BtnClick(c->btnCancel.Get());
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(login->sent.empty());
    // Cancel has already hidden the object, so it is shown again; otherwise the next check would
    // pass even if confirm did not hide it.
    go->SetActive(true);
    c->BtnClick(c->btnConfirm.Get());
    EXPECT_FALSE(go->activeSelf());
    // Quick registration passes an empty name and password, so only the separators and "reg"
    // remain.
    EXPECT_EQ(login->sent, (std::vector<std::string>{"||reg"}));
}

} // namespace
