#pragma once
#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// Sells gold for diamonds (panel 39), at most 100 times a day; each purchase's amount and price
// come from the gold price row of that purchase's number.
class BuyGoldPanel : public BasePanel {
public:
    PLAT_COMPONENT(BuyGoldPanel)
    static constexpr int kDayLimit = 100;

    void Fields(plat::FieldVisitor& v) override;
    using BasePanel::Show;
    void Show(const EventParam&);
    void ClickBuy(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> btnBuy;
    plat::Ref<plat::UILabel> txtGold, txtRmb, txtTimes;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
