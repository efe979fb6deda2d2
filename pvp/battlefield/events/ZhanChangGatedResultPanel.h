#pragma once
#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PANEL_ID.h"

// An event's result popup that may close only once the server has answered (see
// ZhanChangResultGate); closing it closes the event's panel `Event` too.
template <class T, PANEL_ID Event>
class ZhanChangGatedResultPanelT : public BasePanel {
public:
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OpenResult(const EventParam& arg);
    void OnRefusal(const EventParam& = {});
    void CloseThisPanel(plat::GameObject* btn);
    // The back key presses the close button: it does what a tap on that button does.
    void ClickCloseBg(plat::GameObject* goObj) override;

    plat::Ref<plat::GameObject> btnClose;
    bool ifCouldColse = false;

protected:
    // The server's state message has come.
    virtual void OnAnswered() {}
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
