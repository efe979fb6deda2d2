#include "account/register/SmsCodePanel.h"

#include "account/login/LoginReply.h"
#include "account/register/AccountFormUi.h"
#include "account/register/SmsCodeCommand.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/widgets/ScreenKit.h"

void SmsCodePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("inputPhone", inputPhone);
}

void SmsCodePanel::RequestCode(const std::string& phone) {
    StartTask(PasswordResetGetCode1(SmsCodeCommand::Step1(codePath_, phone)));
}

plat::Task SmsCodePanel::PasswordResetGetCode1(std::string url) {
    auto request = plat::HttpClient::Instance().Get(url);
    co_await plat::WaitFor(request);
    const LoginReply reply(*request);
    if (!reply.error.empty()) {
        ScreenKit::Tip(reply.error);
        co_return;
    }
    if (reply.Code() != tokenReply_) co_return;
    codedate = reply.Text("codedata").value_or("");
    PasswordResetGetCode2();
}

void SmsCodePanel::PasswordResetGetCode2() {
    StartTask(SendPkt(SmsCodeCommand::Step2(codePath_, AccountFormUi::Value(inputPhone), codedate)));
}

plat::Task SmsCodePanel::SendPkt(std::string url) {
    auto request = plat::HttpClient::Instance().Get(url);
    co_await plat::WaitFor(request);
    OnReply(LoginReply(*request));
}
