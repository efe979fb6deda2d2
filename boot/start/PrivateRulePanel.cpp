/*
 * Shows the privacy text and handles the player's answer to it. Start binds the buttons and the
 * text to BtnClick and dispatches ShowView, which loads the text that PrivacyTextUrl chooses for
 * this platform and channel. Agreeing stores the acceptance, runs the callback given to Create and
 * closes the panel; refusing closes it together with an open RegisterMobilePanel, or else asks
 * whether to quit.
 */
#include "boot/start/PrivateRulePanel.h"

#include "boot/start/LabelLink.h"
#include "boot/start/RemoteText.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/UrlTool.h"
#include "ui/panels/UIManager.h"

void PrivateRulePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtContent", txtContent);
    v.Field("btnAgree", btnAgree);
    v.Field("btnRefuse", btnRefuse);
    v.Field("btnPrivateRule", btnPrivateRule);
    v.Field("btnAgreement", btnAgreement);
}

void PrivateRulePanel::Start() {
    if (txtContent) BindClick(txtContent->gameObject(), "BtnClick", &PrivateRulePanel::BtnClick);
    BindClick(btnAgree.Get(), "BtnClick", &PrivateRulePanel::BtnClick);
    BindClick(btnRefuse.Get(), "BtnClick", &PrivateRulePanel::BtnClick);
    BindClick(btnPrivateRule.Get(), "BtnClick", &PrivateRulePanel::BtnClick);
    BindClick(btnAgreement.Get(), "BtnClick", &PrivateRulePanel::BtnClick);
    Dispatch("ShowView", [this] { ShowView(); });
}

void PrivateRulePanel::Create(const CallFunction& callback) { cb = callback; }

std::string PrivateRulePanel::PrivacyTextUrl() {
    std::string word = "TapTap";
    const GameMain* gm = GameMain::instance;
    if (gm && gm->platId == PlatDefine::Plat_IOS_Offical) word = "IOS";
    if (gm && gm->platId == PlatDefine::Plat_QuDao) {
        // Only the known channels have their own text; every other channel reads the default one.
        const std::string channelWord = UrlTool::ChannelWordOf(gm->channelId);
        // ChannelWordOf handing back the id unchanged is read as a channel without a word of its
        // own, so "TapTap" stays.
        if (channelWord != gm->channelId) word = channelWord;
    }
    return UrlTool::Root() + "privaterule/privaterule_" + word + ".txt";
}

void PrivateRulePanel::ShowView() { StartTask(GetText(PrivacyTextUrl())); }

// The address is taken by value because the coroutine outlives its caller's temporary string.
plat::Task PrivateRulePanel::GetText(std::string url) {
    plat::Log::Info(url);
    auto request = plat::HttpClient::Instance().Get(url + "?a=" + RemoteText::RandomQuery(1, 9999999));
    co_await plat::WaitFor(request);
    // On a failed load or an unusable body the label keeps the text it had.
    if (!RemoteText::Fetched(*request, "Privacy rules")) co_return;
    if (!RemoteText::Usable(request->Body(), "Privacy rules")) co_return;
    // The file's CR LF line ends read as line feeds: a label prints a lone CR as a glyph.
    std::string text = request->Body();
    // Erasing one character removes the CR and leaves the LF: "a\r\nb" becomes "a\nb".
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    if (txtContent) txtContent->SetText(text);
}

void PrivateRulePanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    UIManager* ui = UIManager::instance;
    if (txtContent && btn == txtContent->gameObject()) {
        const std::string link = LabelLink::LinkAtLastTouch(*txtContent);
        if (!link.empty()) LabelLink::OpenInBrowser(link);
    } else if (btn == btnAgreement.Get()) {
        LabelLink::OpenInBrowser(UrlTool::Root() + "privaterule/agreement.html");
    } else if (btn == btnPrivateRule.Get()) {
        LabelLink::OpenInBrowser(UrlTool::GetPrivareRuleUrl());
    } else if (btn == btnAgree.Get()) {
        // Stored before the callback, so code run from there already finds the acceptance.
        localStorage::setItem("privateRule", "true");
        // The callback may destroy this panel, so self is asked before any member is used again.
        // Comparing the game object also spares a different panel that the callback opened under
        // the same id.
        const plat::ObjRef self(this);
        if (cb) cb();
        if (self.Alive() && ui && ui->GetPanelById(PANEL_ID::PrivateRulePanel) == gameObject())
            ui->Destroy(PANEL_ID::PrivateRulePanel);
    } else if (btn == btnRefuse.Get()) {
        if (!ui) return;
        // With the registration panel open, refusing just goes back: both panels close and no
        // question about quitting appears.
        if (ui->GetPanelById(PANEL_ID::RegisterMobilePanel)) {
            ui->Destroy(PANEL_ID::PrivateRulePanel);
            ui->Destroy(PANEL_ID::RegisterMobilePanel);
            return;
        }
        // The quit action captures nothing of this panel, so it stays valid after the panel is
        // gone. The other callback passed below is empty.
        static const CallBackFunctionWithObject quit =
            CallBackFunctionWithObject::Keyed(nullptr, 0x1176, [](const EventParam&) { GameMain::ExitGame(); });
        ui->CreateConfirmPanel(kRefuseQuestion, CallBackFunctionWithObject(), {}, quit, {}, "提示", "我再想想", "我要取消");
    }
}
