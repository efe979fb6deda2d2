#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class SelectGroup;

// Buying an empty plot of a street (1105) for gold or diamonds; the dialog stays until the
// server's home message shows the new home, then hands over to the home screen.
class JiaYuanBuyConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanBuyConfirmPanel)
    static constexpr int64_t kGold = 20'000'000;
    static constexpr int kDiamonds = 2000;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int pos);
    void BtnClick(plat::GameObject* btn);
    void BuyConfirm(const EventParam& message);

    int jieIndex = 0, quIndex = 0, pos = 0;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> btnOK, btnCancel;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
    bool listening_ = false;
};
