#include "hub/MainSceneManager.h"

MainSceneManager* MainSceneManager::mainSceneInstance = nullptr;

void MainSceneManager::OnCreated() {
    UIManager::OnCreated();
    mainSceneInstance = this;
}

void MainSceneManager::Start() {
    Create(PANEL_ID::MainPanel, kDefaultLayer);
    AddSuccessTipListener();
}

void MainSceneManager::OnDestroyManager() {
    // The base removes the result-message listener after this.
    if (mainSceneInstance == this) mainSceneInstance = nullptr;
}
