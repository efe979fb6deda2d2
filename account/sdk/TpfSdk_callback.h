#pragma once
#include <string>

#include "platform/runtime/Component.h"

// The receiver of the RedovEda SDK's answers: a component on the scene object the SDK calls by
// name, kept across scene changes. Every answer is a JSON object whose "ErrorCode" says what
// happened.
class TpfSdk_callback : public plat::Component {
public:
    PLAT_COMPONENT(TpfSdk_callback)

    TpfSdk_callback();

    void OnLoginResult(const std::string& result);
    void OnLogoutResult(const std::string& result);
    void OnPayResult(const std::string& result);
    void OnExitResult(const std::string& result);
    void OnCommonResult(const std::string& result);
    void OnRealNameResult(const std::string& result);

protected:
    void OnCreated() override;
};
