/*
 * Closes the prompt and the story dialogue, then opens the store page that fits the build's
 * platform. The page address comes from the settings, and a platform without a page here ends the
 * click after the closing.
 */
#include "account/share/TapTapPanel.h"

#include "account/sdk/SdkCommon.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "core/PlatDefine.h"
#include "ui/panels/UIManager.h"

void TapTapPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnGo", btnGo);
}

void TapTapPanel::Start() {
    if (btnGo) BindClick(btnGo.Get(), "BtnClick", &TapTapPanel::BtnClick);
}

void TapTapPanel::BtnClick(plat::GameObject*) {
    if (UIManager* ui = UIManager::instance) {
        // The store prompt of panel 3012 is this class too: the prompt closes itself, whichever it is.
        ui->DestroyInt(intPanelId ? intPanelId : int(PANEL_ID::TapTapPanel));
        ui->Destroy(PANEL_ID::JuQingDialogPanel);
    }
    const int plat = SdkCommon::Plat();
    std::string page;
    if (plat == int(PlatDefine::Plat_NONE)) page = GameSettings::Instance().GetString("tapTapPageUrl");
    else if (plat == int(PlatDefine::Plat_HaoYouKuaiBao)) page = GameSettings::Instance().GetString("haoYouKuaiBaoPageUrl");
    else return;
    MobileMessageTool::SendMessage(MobileMessageTool::Request_OpenUrl, page);
}

void TapTapPanel::OnDestroyed() {
    // Repeats the closing done in BtnClick, for when the panel goes away without a click.
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::JuQingDialogPanel);
    BasePanel::OnDestroyed();
}
