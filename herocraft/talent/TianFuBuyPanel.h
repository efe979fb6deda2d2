#pragma once
#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

// Buys talent points one at a time for diamonds (174); stays open for further purchases.
class TianFuBuyPanel : public BasePanel {
public:
    PLAT_COMPONENT(TianFuBuyPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView();
    void SuccessBuy(const EventParam&);
    void ClickBuy(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnBuy;
    plat::Ref<plat::UILabel> txtGold, txtTimes;
    // A purchase is on its way: further presses wait for the answer.
    bool ifClick = false;

private:
    void OnResult(const EventParam&);
    BusListeners listeners_;
};
