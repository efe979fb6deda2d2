#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// Rebirth (1918): the part levels, the gold and the achievement points they are worth, and the
// rebirth request. Any role update closes it, the rebirth's answer among them.
class FeiJiZhuanShenPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiZhuanShenPanel)

    void Fields(plat::FieldVisitor& v) override;
    void ShowView();
    void OnBtnClick(plat::GameObject* control);
    // The role's gold plus what its three upgrade levels cost, in thousands (truncated). Summed
    // in 64 bits: a 32-bit total can wrap to a negative figure.
    static int64_t ChengJiuFigure();

    plat::Ref<plat::UILabel> txtChengJiu, txtRanYou, txtDongLi, txtJiaSu, txtGold;
    plat::Ref<plat::GameObject> btnZhuanShen, btnClose;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void onGetComplete(const EventParam&);
    BusListeners listeners_;
};
