#pragma once
#include <string>

#include "platform/runtime/Task.h"
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

class LoginReply;

// A form confirmed by an SMS code sent to the number in `inputPhone`: the code comes in two
// requests under the form's path, the first answered with the reply code the form names and the
// token it carries, the second spending the token. Every other reply, the second request's too,
// is the form's to read.
class SmsCodePanel : public BasePanel {
public:
    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::UIInput> inputPhone;
    std::string codedate;

protected:
    SmsCodePanel(const char* codePath, const char* tokenReply) : codePath_(codePath), tokenReply_(tokenReply) {}

    // Asks for a code for `phone`.
    void RequestCode(const std::string& phone);
    plat::Task SendPkt(std::string url);
    virtual void OnReply(const LoginReply& reply) = 0;

private:
    plat::Task PasswordResetGetCode1(std::string url);
    void PasswordResetGetCode2();

    const char* codePath_;
    const char* tokenReply_;
};
