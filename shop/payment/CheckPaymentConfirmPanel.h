#pragma once
#include <string>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

// Asks the store for orders paid but never credited (5003): OK sends the device request and the
// answer either says there are none or opens the order list.
class CheckPaymentConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(CheckPaymentConfirmPanel)

    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* button);
    void OnCheckPaymentQueueThenFinish(const EventParam& text);

    plat::Ref<plat::GameObject> btnOK;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Listen(bool on);
    bool listening_ = false;
};
