/*
 * Checks a typed name and identity number and passes them on by one of two routes. With
 * realNameEnable on, or with no helper, they go to the continuation stored by Create; otherwise
 * they go to the game server in an FcmPacket and the continuation is not run. A failed check shows
 * a tip and leaves the panel open for another try.
 */
#include "account/realname/ShiMingRenZhengPanel.h"

#include <nlohmann/json.hpp>

#include "account/realname/FangChenMiHelper.h"
#include "account/realname/FcmPacket.h"
#include "core/GameMain.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Utf.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {
bool HasHanzi(const std::string& text) {
    // The loop has no step of its own: Decode moves `pos` past the character it read. One
    // character in the range is enough, so a name mixed with Latin letters passes.
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = plat::Utf::Decode(text, pos);
        if (c >= 0x4E00 && c <= 0x9FA5) return true;
    }
    return false;
}
} // namespace

void ShiMingRenZhengPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("inputName", inputName);
    v.Field("inputsfz", inputsfz);
    v.Field("btnOK", btnOK);
}

void ShiMingRenZhengPanel::Start() {
    BindClick(btnOK.Get(), "BtnClick", &ShiMingRenZhengPanel::BtnClick);
    // Opened from the settings the player may dismiss it; at sign-in there is no way round it.
    const bool fromSettings = UIManager::instance && UIManager::instance->HadOpenPanel(ToInt(PANEL_ID::SetPanel));
    if (btnCloseBg) btnCloseBg->SetActive(fromSettings);
}

void ShiMingRenZhengPanel::Create(const CallBackFunctionWithObject& callback) { cb = callback; }

void ShiMingRenZhengPanel::BtnClick(plat::GameObject*) {
    UIManager* ui = UIManager::instance;
    const std::string name = inputName ? inputName->value() : std::string();
    const std::string sfz = inputsfz ? inputsfz->value() : std::string();
    if (name.empty() || !HasHanzi(name)) {
        if (ui) ui->CreateTipsPanel("请输入正确的名字");
        return;
    }
    if (!AITool::CheckIDCard(sfz)) {
        if (ui) ui->CreateTipsPanel("请输入正确的身份证号码");
        return;
    }
    const FangChenMiHelper* helper = FangChenMiHelper::instance;
    if (!helper || helper->realNameEnable) {
        // The name is URL-encoded on this route only; the packet below carries it as typed.
        const nlohmann::json details = {{"IdCard", sfz}, {"RealName", plat::HttpClient::UrlEncode(name)}};
        // Taken out first: the continuation may close this panel.
        CallBackFunctionWithObject next = cb;
        if (ui) ui->Destroy(PANEL_ID::ShiMingRenZhengPanel);
        if (next) next(EventParam{details});
        return;
    }
    FcmPacket pkt;
    pkt.sfz = sfz;
    pkt.sfzName = name;
    if (GameMain::instance) GameMain::instance->Send(pkt);
    if (ui) {
        ui->Destroy(PANEL_ID::SetPanel);
        ui->Destroy(PANEL_ID::ShiMingRenZhengPanel);
    }
}
