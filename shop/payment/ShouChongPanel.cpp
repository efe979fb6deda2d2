/*
 * Shows the first-recharge reward and offers either its claim or the way to the recharge screen.
 * Start binds the buttons, subscribes to the payment and result messages and draws once; from then
 * on each payment message redraws through ShowView. A claim press sends the request and blocks the
 * button, without touching the model. The button is released by the next ShowView or, when the
 * server refuses, by OnResult.
 */
#include "shop/payment/ShouChongPanel.h"

#include "account/share/ShouChongPacket.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/script/PatchHooks.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/widgets/ScreenKit.h"

void ShouChongPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnChongZhi", btnChongZhi);
    v.Field("btnLingQu", btnLingQu);
    v.Field("btnInfo", btnInfo);
    v.Field("imgTip", imgTip);
    v.Field("drops", drops);
    v.Field("anim", anim);
}

void ShouChongPanel::Start() {
    // An unset button is skipped, so the panel still starts when one of them is missing.
    for (plat::GameObject* b : {btnChongZhi.Get(), btnLingQu.Get(), btnInfo.Get()})
        if (b) BindClick(b, "BtnClick", &ShouChongPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_CHONGZHI, CallBackFunctionWithObject(this, &ShouChongPanel::ShowView));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &ShouChongPanel::OnResult));
    ShowView();
    if (plat::SkeletonPlayer* a = anim.Get()) a->AddAnimation(0, "Idle", true, 0);
}

void ShouChongPanel::OnDestroyed() {
    // The listeners go first, so that the event sent next cannot call back into a panel being torn
    // down. That event carries the panel's object and is therefore sent before the base class
    // cleans up.
    listeners_.RemoveAll();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void ShouChongPanel::ShowView(const EventParam&) {
    PATCH_HOOK("ShouChongPanel.ShowView", this);
    // Filling stops at the shorter of the two lists: four icons would show the first four of the
    // six rewards, and an eighth icon would be left untouched.
    for (size_t i = 0; i < drops.size() && i < std::size(kRewards); ++i)
        if (DropItem* d = drops[i].Get()) d->Create(kRewards[i]);
    const PayModel* m = PayUi::Model();
    const bool claimable = m && m->CanRewardShouChong();
    ScreenKit::Show(btnLingQu, claimable);
    ScreenKit::Show(imgTip, claimable);
    // Three states result. With no payment, only the recharge button shows; with a claimable
    // reward, only the claim and its mark; with a payment but nothing to claim, as after claiming,
    // neither button. A missing model counts as no payment.
    ScreenKit::Show(btnChongZhi, !claimable && (!m || m->pays.empty()));
    // Undoes the block set by a claim press, so any redraw makes the button usable again.
    ScreenKit::Clickable(btnLingQu.Get(), true);
}

void ShouChongPanel::BtnClick(plat::GameObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    // Buttons are told apart by the name of their object, so renaming one in the layout makes its
    // press do nothing.
    if (name == "btnLingQu") {
        PayUi::Claim(ShouChongPacket::SHOUCHONG, 0);
        // Blocked until an answer arrives, so that a second tap does not send the same claim
        // again.
        ScreenKit::Clickable(button, false);
    } else if (name == "btnChongZhi") {
        // The panel asks for its own removal here, so nothing after this call may use its members.
        if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::ShouChongPanel);
        ScreenKit::Open(PANEL_ID::ChongZhiPanel);
    } else if (name == "btnInfo") {
        // The hero's detail panel is filled by the hero feature, as for any reward icon.
        plat::GameObject* panel = ScreenKit::Open(PANEL_ID::HeroInfoPanel);
        // Builds "8|80500009|1", the same text as the hero's entry in kRewards, so the detail
        // panel describes the hero that is given.
        if (panel && RewardHooks::hooks.fillDetail)
            RewardHooks::hooks.fillDetail(panel, int(PANEL_ID::HeroInfoPanel), "8|" + std::to_string(kHeroRow) + "|1");
    }
}

void ShouChongPanel::OnResult(const EventParam&) {
    // The packet is made only to read its id. The test sees no operate code, so a refusal of
    // another claim sent with this packet type releases the button too.
    if (ScreenKit::Refused(ShouChongPacket().pktId)) ScreenKit::Clickable(btnLingQu.Get(), true);
}
