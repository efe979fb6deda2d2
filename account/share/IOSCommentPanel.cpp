/*
 * Binds one button that closes the panel and asks the native side for the review page.
 */
#include "account/share/IOSCommentPanel.h"

#include "core/MobileMessageTool.h"
#include "ui/panels/UIManager.h"

void IOSCommentPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnGo", btnGo);
}

void IOSCommentPanel::Start() {
    if (btnGo) BindClick(btnGo.Get(), "BtnClick", &IOSCommentPanel::BtnClick);
}

void IOSCommentPanel::BtnClick(plat::GameObject*) {
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::IOSCommentPanel);
    MobileMessageTool::SendMessage(MobileMessageTool::Request_IOSComment, "");
}

// Closing the dialogue here, not in BtnClick, covers closings that do not come from the button.
void IOSCommentPanel::OnDestroyed() {
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::JuQingDialogPanel);
    BasePanel::OnDestroyed();
}
