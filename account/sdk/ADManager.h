#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

struct StaticChongZhiVo;

// Attribution reports of the iOS builds and of one advertising partner's Android store build.
// Off until switched on (the script layer does); then the build decides the form: texts with
// the iOS channel number, numbers with the Android one, or nothing at all.
class ADManager {
public:
    static ADManager& Instance();

    void ReportRegister();
    void ReportCreateRole();
    void ReportLogin(int loginMode, int loginType);
    void ReportPay(int moneyType, const std::string& orderId, const std::string& payChannel,
                   const StaticChongZhiVo& chongzhiVo);

    int iosChannelId = 210009;
    int androidChannelId = 610001;
    bool enable = false;

    // The partner's tag of the Android build.
    static constexpr const char* kPartnerTag = "brevamailiang";

private:
    enum class Form { None, IOS, Android };
    Form CurrentForm() const;
    void Send(const char* request, const char* label, const nlohmann::ordered_json& json) const;
};
