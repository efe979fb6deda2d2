/*
 * Records the panel manager calls made by the code under test and answers them from plain vectors:
 * `openPanels` is a stack of ids, `confirms` a history. Just the newest dialog can be current;
 * once it closes, an older open one does not come back.
 */
#include "support/FakeUIManager.h"

#include <algorithm>

namespace testsupport {

bool FakeUIManager::DestroyTopPanel() {
    calls.push_back("DestroyTopPanel");
    if (openPanels.empty()) return false;
    openPanels.pop_back();
    return true;
}

void FakeUIManager::CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK,
                                       const EventParam& paramOK, const CallBackFunctionWithObject& Cancel,
                                       const EventParam& paramCancel, const std::string& strTitle,
                                       const std::string& strOK, const std::string& strCancel) {
    calls.push_back("CreateConfirmPanel");
    confirms.push_back({desc, strTitle, strOK, strCancel, OK, Cancel, paramOK, paramCancel, true});
}

FakeUIManager::Confirm* FakeUIManager::nowConfirm() {
    return !confirms.empty() && confirms.back().open ? &confirms.back() : nullptr;
}

void FakeUIManager::Press(bool ok) {
    Confirm* c = nowConfirm();
    if (!c) return;
    // The callback may open another dialog, which grows `confirms` and can leave `c` dangling, so
    // it runs from a copy. Closing first means it finds no current dialog.
    Confirm pressed = *c;
    c->open = false;
    const CallBackFunctionWithObject& cb = ok ? pressed.OK : pressed.Cancel;
    if (cb) cb(ok ? pressed.paramOK : pressed.paramCancel);
}

// Closed dialogs count too.
int FakeUIManager::ConfirmCount(const std::string& desc) const {
    return int(std::count_if(confirms.begin(), confirms.end(), [&](const Confirm& c) { return c.desc == desc; }));
}

} // namespace testsupport
