/*
 * Drives the rename dialog from the typed name to the server's answer. A click runs the first set
 * of naming rules and opens a confirm box; confirming reads the field again, runs the second set
 * with the diamond balance and sends the packet. The panel then waits for the create-role response
 * on the event bus. A refusal leaves it open for another try, while a success reports the purchase
 * to the SDKs and destroys the panel.
 */
#include "hub/role/RenamePanel.h"

#include <nlohmann/json.hpp>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "account/sdk/TapSDKManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hub/role/ChangeRoleNamePacket.h"
#include "hub/role/RenameRule.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"


void RenamePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("inputName", inputName);
    v.Field("btnOK", btnOK);
}

void RenamePanel::Start() {
    if (plat::GameObject* b = btnOK.Get()) BindClick(b, "BtnClick", &RenamePanel::BtnClick);
    // Without a bus nothing is added and listening_ stays false, which tells OnDestroyed that
    // there is nothing to remove.
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_CREATE_ROLE, CallBackFunctionWithObject(this, &RenamePanel::CreateRole));
        listening_ = true;
    }
}

void RenamePanel::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_CREATE_ROLE,
                                              CallBackFunctionWithObject(this, &RenamePanel::CreateRole));
    BasePanel::OnDestroyed();
}

std::string RenamePanel::Text() const { return inputName ? inputName->value() : std::string(); }

void RenamePanel::BtnClick(plat::GameObject*) {
    const std::string tip = RenameRule::Current().CheckBeforeConfirm(Text());
    if (!tip.empty()) {
        ScreenKit::Tip(tip);
        return;
    }
    if (UIManager::instance)
        UIManager::instance->CreateConfirmPanel("消耗100钻石修改名字?", CallBackFunctionWithObject(this, &RenamePanel::ChangeName));
}

void RenamePanel::ChangeName(const EventParam&) {
    Dispatch("ChangeName", [&] {
        const DataPool* pool = DataPool::instance;
        const std::string name = Text();
        // With no pool the balance counts as 0, below the price of 100, so the diamond tip comes
        // back and no packet is sent.
        const std::string tip = RenameRule::Current().CheckOnConfirm(name, pool ? pool->roleVo.rmb : 0);
        if (!tip.empty()) {
            ScreenKit::Tip(tip);
            return;
        }
        ChangeRoleNamePacket pkt;
        pkt.roleName = name;
        if (GameMain::instance) GameMain::instance->Send(pkt);
    });
}

void RenamePanel::CreateRole(const EventParam& obj1) {
    // The event carries a pointer to the JSON, so the cast yields a pointer to that pointer and
    // both levels are tested before use.
    const auto* msg = std::any_cast<const nlohmann::json*>(&obj1);
    if (!msg || !*msg || !(*msg)->is_object()) return;
    const auto ok = (*msg)->find("ok");
    // An "ok" that is missing, not a boolean or false is treated as a refusal.
    if (ok == (*msg)->end() || !ok->is_boolean() || !ok->get<bool>()) {
        ScreenKit::Tip("该名字已被使用");
        return;
    }
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase("修改名字", 1, int(RenameRule::kPrice));
    ScreenKit::Tip("修改成功");
    const int64_t balance = DataPool::instance ? DataPool::instance->roleVo.rmb : 0;
    // The price goes in negated, as -100, next to the balance the pool holds at this moment.
    if (RedovEdaSDKHelper::Instance) RedovEdaSDKHelper::Instance->ReportCoinTrade("修改成功", "3", -RenameRule::kPrice, balance);
    if (TapSDKManager::Instance) TapSDKManager::Instance->ReportSetName();
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::RenamePanel);
}
