#pragma once
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

struct StaticChongZhiVo;

// Attribution reports of the Android store builds (platforms 0 and 4; payments also on 2): an
// activation callback found by the advertising id, then login, role name, logout and payment.
// A component on a scene object kept across scene changes; it reports only while enabled.
class TapSDKManager : public plat::Component {
public:
    PLAT_COMPONENT(TapSDKManager)

    static TapSDKManager* Instance;

    void Fields(plat::FieldVisitor& v) override;

    void Init();
    void ReportLogin();
    void ReportSetName();
    void ReportLogout();
    void ReportPay(int moneyType, const std::string& orderId, const std::string& payChannel,
                   const StaticChongZhiVo* chongzhiVo);

    bool enablePay = true;
    std::string deepcallbackurl;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool Active() const;
    plat::Task Activate(long long timeStamp);
};
