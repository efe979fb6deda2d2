#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The count dialog of a quiz exchange (panel 1169): how many attempts to buy, 1 up to the most
// the player can pay for, and the total price.
class BuyDaTiTimePanel : public BasePanel {
public:
    PLAT_COMPONENT(BuyDaTiTimePanel)

    // The name of a herb; an unknown id reads as the first herb.
    static std::string PutCaoYao(int32_t id);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // `lit` holds the type sent and the herb id; OK receives (type, herb, count).
    void CreateConfirm(int32_t price, const CallBackFunctionWithObject& OK, int32_t maxTime,
                       const std::vector<int32_t>& lit, int32_t txt0);
    void Show() override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtDesc, txtNum;
    plat::Ref<plat::GameObject> btnOK, btnCancel, imgAdd, imgSmall, imgMax, imgMin;
    CallBackFunctionWithObject _OK;
    int32_t price = 0, maxTime = 0, nowTime = 0;
    std::string nowZiYuan;
    int32_t nowZYtype = 0, iditem = 0;
    std::string txt0;
};
