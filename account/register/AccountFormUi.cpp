/*
 * Gives the form panels their shared steps for warnings, closing and opening; a missing label,
 * manager or hook just skips its step.
 */
#include "account/register/AccountFormUi.h"

#include "account/register/AccountFormHooks.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

void AccountFormUi::Warn(const plat::Ref<plat::UILabel>& label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    label->gameObject()->SetActive(true);
}

void AccountFormUi::CloseRegistrationPanels() {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    // RegisterMobilePanel is not in this list, so its own OnRegistered destroys it separately.
    for (PANEL_ID id : {PANEL_ID::RegisterPanel, PANEL_ID::VisitorLoginPanel, PANEL_ID::VisitorConfirmPanel,
                        PANEL_ID::SetPanel})
        if (ui->HadOpenPanel(ToInt(id))) ui->Destroy(id);
}

plat::GameObject* AccountFormUi::OpenLoginPanel() {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::LoginPanel);
    if (go && AccountFormHooks::Get().setCurrentLogin) AccountFormHooks::Get().setCurrentLogin(go);
    return go;
}
