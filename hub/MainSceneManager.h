#pragma once
#include "ui/panels/UIManager.h"

// The main scene's panel manager: opens the main screen when the scene starts and shows the
// server's generic result messages while the scene lives.
class MainSceneManager : public UIManager {
public:
    PLAT_COMPONENT(MainSceneManager)

    static MainSceneManager* mainSceneInstance;

    void Start() override;

protected:
    void OnCreated() override;
    void OnDestroyManager() override;
};
