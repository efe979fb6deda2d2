#pragma once
#include <string>

#include "core/CallBack.h"

// What the core asks of the panel manager of the current scene. The panel manager implements
// it and sets `instance` when it is created (the login manager in the start scene).
class IUIManager {
public:
    static IUIManager* instance;

    virtual ~IUIManager();

    // Closes the topmost open panel; false when no panel was open.
    virtual bool DestroyTopPanel() = 0;
    // Whether a confirm dialog is open (nowConfirmPanel), and pressing its Cancel button.
    virtual bool HasConfirmPanel() = 0;
    virtual void PressConfirmCancel() = 0;
    // The two-button dialog: each button runs its callback once with its parameter when set,
    // then closes the dialog; it becomes nowConfirmPanel.
    virtual void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK,
                                    const EventParam& paramOK, const CallBackFunctionWithObject& Cancel,
                                    const EventParam& paramCancel, const std::string& strTitle,
                                    const std::string& strOK, const std::string& strCancel) = 0;
    // The same dialog drawn and touched above every open panel, for the questions the player must
    // be able to answer whatever covers the screen (quitting, reconnecting). A manager without
    // layers shows the plain dialog.
    virtual void CreateTopConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK,
                                       const EventParam& paramOK, const CallBackFunctionWithObject& Cancel,
                                       const EventParam& paramCancel, const std::string& strTitle,
                                       const std::string& strOK, const std::string& strCancel) {
        CreateConfirmPanel(desc, OK, paramOK, Cancel, paramCancel, strTitle, strOK, strCancel);
    }
    // The reconnect indicator (panel 3011).
    virtual void AddRelinkPanel() = 0;
    virtual void RemoveRelinkPanel() = 0;
};
