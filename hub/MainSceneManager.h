#pragma once
#include "ui/panels/UIManager.h"

class WaitingPanel;

// The main scene's panel manager: builds the bottom tab bar, opens the main screen when the
// scene starts and shows the server's generic result messages while the scene lives.
class MainSceneManager : public UIManager {
public:
    PLAT_COMPONENT(MainSceneManager)

    static MainSceneManager* mainSceneInstance;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& paramOK = {},
                            const CallBackFunctionWithObject& Cancel = {}, const EventParam& paramCancel = {},
                            const std::string& strTitle = "提示", const std::string& strOK = "确认",
                            const std::string& strCancel = "取消") override;
    void ShowWaitingPanel();
    void HideWaitingPanel();

    plat::Ref<WaitingPanel> waitingPanel;

protected:
    void OnCreated() override;
    void OnDestroyManager() override;
};
