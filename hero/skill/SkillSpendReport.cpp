/*
 * Holds one pending spend for the whole process and turns the server's answer into a coin report.
 * Arm stores the gold and hooks three events; the hero push either completes the report or marks
 * it answered, after which the role push completes it. Reporting, refusal and a new Arm all go
 * through Unhook, so at most one request is pending.
 */
#include "hero/skill/SkillSpendReport.h"

#include <nlohmann/json.hpp>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/skill/SkillCostTool.h"

namespace {

struct Pending {
    bool armed = false;
    bool answered = false;
    int requestId = 0;
    int64_t before = 0;
    EventCenter* bus = nullptr;
};
Pending pending;

void OnHeroes(const EventParam& p);
void OnRole(const EventParam& p);
void OnRefused(const EventParam& p);

void Unhook() {
    // The listeners are removed only if their bus is still the current one; a replaced bus is
    // compared by address and never dereferenced.
    if (pending.bus && pending.bus == EventCenter::instance) {
        pending.bus->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(&OnHeroes));
        pending.bus->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(&OnRole));
        pending.bus->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(&OnRefused));
    }
    pending = {};
}

void Report(int64_t now) {
    // Taken before Unhook, which resets pending. A spend comes out negative: 1000 before and 850
    // now gives -150.
    const int64_t amount = now - pending.before;
    Unhook();
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade("技能升级", "1", amount, now);
}

void OnHeroes(const EventParam& p) {
    const auto* msg = std::any_cast<const nlohmann::json*>(&p);
    if (!msg || !*msg || !pending.armed) return;
    const auto it = (*msg)->find("rId");
    // Other hero pushes, without an rId or with a different one, leave the report waiting.
    if (it == (*msg)->end() || !it->is_number_integer() || it->get<int>() != pending.requestId) return;
    const int64_t now = SkillCostTool::Gold();
    if (now != pending.before) return Report(now);
    pending.answered = true; // the gold follows in the role push
}

void OnRole(const EventParam&) {
    if (pending.armed && pending.answered) Report(SkillCostTool::Gold());
}

void OnRefused(const EventParam&) { Unhook(); }

} // namespace

void SkillSpendReport::Arm(int requestId, int64_t goldBefore) {
    Unhook();
    EventCenter* bus = EventCenter::instance;
    if (!bus) return;
    pending = {true, false, requestId, goldBefore, bus};
    bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(&OnHeroes));
    bus->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(&OnRole));
    bus->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(&OnRefused));
}

void SkillSpendReport::Disarm() { Unhook(); }
bool SkillSpendReport::Armed() { return pending.armed && pending.bus == EventCenter::instance; }
