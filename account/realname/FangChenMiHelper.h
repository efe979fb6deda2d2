#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hook.h"

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

// The real-name and anti-addiction rules: whether identity details are needed, the age caps on
// payments, the play window of minors and the kick-out at its end. Lives on an object that
// outlives scenes (Ensure puts it on the root object's).
class FangChenMiHelper : public plat::Component {
public:
    PLAT_COMPONENT(FangChenMiHelper)

    static FangChenMiHelper* instance;
    // The helper, made on the root object (which survives scene changes) when there is none yet.
    static FangChenMiHelper* Ensure();

    FangChenMiHelper();
    ~FangChenMiHelper() override;

    // Decides whether identity details are needed and calls `callback` with an empty param (no
    // check needed) or a nlohmann::json object (the typed details {"IdCard","RealName"}, or the
    // channel SDK's result with "Status").
    void CheckRealName(const CallBackFunctionWithObject& callback, int age);
    // The channel SDK's real-name answer (event RealNameVerify, a text).
    void OnRealNameResult(const std::string& text);
    void SetAge(int age);
    void KickOut();

    // Whether a payment of `rmb` yuan may start; on false the notice (if any) is already shown.
    bool GetPayEnabe(int rmb);
    static int32_t GetMaxPayOnce(int age);
    static int32_t GetMaxPayMonth(int age);
    // Whether today (server date, UTC+8) is a play day for minors.
    bool ifJieJiaRi();

    bool realNameEnable = true;
    bool testMode = false;
    CallBackFunctionWithObject cbSuccess;
    int32_t age = 0;
    int64_t tick22 = 0; // start of today's play window, server ms; 0 = none
    int64_t tick8 = 0;  // its end

    // Filled by the layers that own them; empty slots make the step do nothing.
    struct Hooks {
        // Past recharges: (recharge row id, server time in ms), index for index.
        Hook<std::vector<std::pair<int32_t, int64_t>>()> payRecords;
        Hook<void()> redovEdaQueryRealName;
        Hook<void()> redovEdaRealNameVerify;
    };
    static Hooks hooks;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void OnRealNameEvent(const EventParam& obj);
    static std::string DateKey(int year, int month, int day);
    std::string TodayKey();
    bool IsMinor() const { return age >= 1 && age <= 17; }

    bool listening_ = false;
    std::string windowDay_;  // the day SetAge last computed the window for
    int64_t lastCheck_ = 0;  // server time at the previous frame's check
};
