/*
 * Fills the system notice from the content server, or with the welcome text when the notice cannot
 * be used. Start decides whether to ask the server, GetText loads and checks, and both end in
 * Show. Remove then announces the closing through two events.
 */
#include "boot/start/SystemGongGaoPanel.h"

#include "boot/start/RemoteText.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/UrlTool.h"

void SystemGongGaoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtMsg", txtMsg);
    v.Field("scrollView", scrollView);
}

void SystemGongGaoPanel::Start() {
    // With inReview set no request goes out.
    if (GameMain::instance && GameMain::instance->inReview) Show(kWelcome);
    else StartTask(GetText());
}

std::string SystemGongGaoPanel::NoticeText(const std::string& body) {
    std::string out;
    for (size_t at = 0;;) {
        const size_t end = body.find("\r\n", at);
        out += body.substr(at, end == std::string::npos ? std::string::npos : end - at);
        out += '\n';
        if (end == std::string::npos) break;
        // Skips both CR and LF. "a\r\nb" comes out as "a\nb\n", and a body ending in CR LF gains
        // an empty line at the end.
        at = end + 2;
    }
    return out;
}

plat::Task SystemGongGaoPanel::GetText() {
    auto request = plat::HttpClient::Instance().Get(UrlTool::GetUpdateUrl() + "gonggao.txt?a=" +
                                                    RemoteText::RandomQuery(1, 9999999));
    co_await plat::WaitFor(request);
    if (RemoteText::Fetched(*request, "System notice") && RemoteText::Usable(request->Body(), "System notice"))
        Show(NoticeText(request->Body()));
    else
        Show(kWelcome);
}

void SystemGongGaoPanel::Show(const std::string& text) {
    if (txtMsg) txtMsg->SetText(text);
    // Comes after the text is set, because the bounds depend on its new size.
    if (plat::UIScrollView* sv = scrollView.Get()) sv->RestrictWithinBounds(true);
}

void SystemGongGaoPanel::Remove() {
    if (!EventCenter::instance) return;
    // The hero's event goes out before the sign-in event.
    EventCenter::instance->CallEvent(GameEventTypeDefine::LoginTalkFirst, {});
    EventCenter::instance->CallEvent(GameEventTypeDefine::CallSDKLogin, {});
}
