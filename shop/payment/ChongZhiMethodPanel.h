#pragma once
#include <string>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/ChongZhiMethodArgs.h"

// The payment-method choice (1014) of the builds that pay through the game server's own payment
// port: WeChat Pay or Alipay for the order text it was given. The main screen closes it when the
// device reports the payment done.
class ChongZhiMethodPanel : public BasePanel {
public:
    PLAT_COMPONENT(ChongZhiMethodPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& ext);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const ChongZhiMethodArgs& record);
    void BtnClick(plat::GameObject* button);
    void PaySuccess(const EventParam& = {});
    void PayFail(const EventParam& = {});

    plat::Ref<plat::GameObject> btnWeiXin, btnAlipay;
    std::string payInfo;

protected:
    void Start() override;
    void OnDestroyed() override;
};
