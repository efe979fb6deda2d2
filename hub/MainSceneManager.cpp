/*
 * Runs the main scene's UI on top of UIManager: OnCreated publishes the shared instance and loads
 * the bottom bar, then Start opens the main panel. The waiting panel is an optional reference, and
 * showing or hiding it does nothing when it is unset.
 */
#include "hub/MainSceneManager.h"

#include "ui/panels/PanelLoader.h"
#include "ui/panels/WaitingPanel.h"

MainSceneManager* MainSceneManager::mainSceneInstance = nullptr;

void MainSceneManager::Fields(plat::FieldVisitor& v) {
    UIManager::Fields(v);
    v.Field("waitingPanel", waitingPanel);
}

void MainSceneManager::OnCreated() {
    UIManager::OnCreated();
    mainSceneInstance = this;
    // Without a bottom anchor the bar is not created.
    if (plat::GameObject* anchor = bottom.Get())
        PanelLoader::Instantiate("UI/MainPanel/MainDownPanel", anchor);
}

void MainSceneManager::Start() {
    // Opened in Start rather than OnCreated, so mainSceneInstance is already set when the panel is
    // created.
    Create(PANEL_ID::MainPanel, kDefaultLayer);
    AddSuccessTipListener();
}

void MainSceneManager::CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK,
                                          const EventParam& paramOK, const CallBackFunctionWithObject& Cancel,
                                          const EventParam& paramCancel, const std::string& strTitle,
                                          const std::string& strOK, const std::string& strCancel) {
    UIManager::CreateConfirmPanel(desc, OK, paramOK, Cancel, paramCancel, strTitle, strOK, strCancel);
}

void MainSceneManager::ShowWaitingPanel() {
    if (waitingPanel) waitingPanel->Show();
}

void MainSceneManager::HideWaitingPanel() {
    if (waitingPanel) waitingPanel->Hide();
}

// Clears the shared pointer only if it still refers to this manager, so one that has since
// replaced it stays reachable.
void MainSceneManager::OnDestroyManager() {
    // The base removes the result-message listener after this.
    if (mainSceneInstance == this) mainSceneInstance = nullptr;
}
