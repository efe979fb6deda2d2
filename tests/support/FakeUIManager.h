#pragma once
#include <string>
#include <vector>

#include "core/IUIManager.h"

namespace testsupport {

// The panel manager as the core sees it, recording every call. Panels are plain ids the test
// opens; confirm dialogs keep their texts and callbacks so the test can press their buttons.
class FakeUIManager : public IUIManager {
public:
    struct Confirm {
        std::string desc, title, ok, cancel;
        CallBackFunctionWithObject OK, Cancel;
        EventParam paramOK, paramCancel;
        bool open = true;
    };

    FakeUIManager() { instance = this; }

    bool DestroyTopPanel() override;
    bool HasConfirmPanel() override { return nowConfirm() != nullptr; }
    void PressConfirmCancel() override { PressCancel(); }
    void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& paramOK,
                            const CallBackFunctionWithObject& Cancel, const EventParam& paramCancel,
                            const std::string& strTitle, const std::string& strOK,
                            const std::string& strCancel) override;
    void AddRelinkPanel() override { calls.push_back("AddRelinkPanel"); }
    void RemoveRelinkPanel() override { calls.push_back("RemoveRelinkPanel"); }

    void OpenPanel(int panelId) { openPanels.push_back(panelId); }
    // The dialog opened last, while it is open.
    Confirm* nowConfirm();
    // Runs the button's callback once with its parameter, then closes the dialog.
    void PressOK() { Press(true); }
    void PressCancel() { Press(false); }
    int ConfirmCount(const std::string& desc) const;

    std::vector<std::string> calls;
    std::vector<int> openPanels;
    std::vector<Confirm> confirms;

private:
    void Press(bool ok);
};

} // namespace testsupport
