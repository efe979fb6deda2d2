#pragma once
#include <string>

#include "core/CallBack.h"

// The real-name and anti-addiction rules: whether identity details are needed, the age caps on
// payments, the play window of minors and the kick-out at its end. Outlives scenes.
class FangChenMiHelper {
public:
    static FangChenMiHelper* instance;

    FangChenMiHelper();
    ~FangChenMiHelper();

    // Decides whether identity details are needed and calls `callback` with an empty param (no
    // check needed) or a nlohmann::json object (the typed details {"IdCard","RealName"}, or the
    // channel SDK's result with "Status").
    void CheckRealName(const CallBackFunctionWithObject& callback, int age);
    void SetAge(int age);
    void KickOut();

    bool realNameEnable = true;
};
