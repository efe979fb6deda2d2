/*
 * Draws one reward as locked, out of reach, claimable or claimed, and sends its claim. Show works
 * the state out from the row and the model each time; the cell itself remembers only the
 * background's own colour. A claim locks the button at once, a refusal frees it through OnResult,
 * and a success shows with the next redraw.
 */
#include "shop/payment/LeiChongCell.h"

#include "account/share/ShouChongPacket.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/script/PatchHooks.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "startup/config/StaticActivePool.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {
const plat::Color kLit{108 / 255.0f, 1.0f, 170 / 255.0f, 1.0f};
const plat::Color kTarget{246 / 255.0f, 232 / 255.0f, 1.0f, 1.0f};
const plat::Color kGrey{174 / 255.0f, 174 / 255.0f, 174 / 255.0f, 1.0f};

void Colour(const plat::Ref<plat::UILabel>& label, const plat::Color& c) {
    if (plat::UILabel* l = label.Get()) l->SetColor(c);
}
} // namespace

void LeiChongCell::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("imgBg", imgBg);
    v.Field("imgMask", imgMask);
    v.Field("imgDangwei", imgDangwei);
    v.Field("txtTarget", txtTarget);
    v.Field("txtNow", txtNow);
    v.Field("btnLingqu", btnLingqu);
    v.Field("btnYiLingQu", btnYiLingQu);
    v.Field("imgTip", imgTip);
    v.Field("drops", drops);
}

void LeiChongCell::Start() {
    if (plat::GameObject* b = btnLingqu.Get()) {
        BindTap(this, b, "BtnClick", &LeiChongCell::BtnClick);
    }
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &LeiChongCell::OnResult));
}

void LeiChongCell::Create(const StaticActiveVo* row) {
    // Null is valid and means locked. Only the pointer is kept, so the row must outlive its use
    // here.
    staticVo = row;
    Show();
}

void LeiChongCell::Show() {
    PATCH_HOOK("LeiChongCell.Show", this);
    ScreenKit::Show(imgTip, false);
    ScreenKit::Show(imgMask, !staticVo);
    ScreenKit::Show(imgBg, staticVo != nullptr);
    if (!staticVo) {
        ScreenKit::Show(btnLingqu, false);
        ScreenKit::Show(btnYiLingQu, false);
        for (const auto& d : drops)
            if (DropItem* item = d.Get()) item->gameObject()->SetActive(false);
        return;
    }
    ScreenKit::Text(imgDangwei, staticVo->icon);
    const std::vector<std::string> rewards = plat::Split(staticVo->reward, "#");
    // Each drop is set either way, because a reused cell may still show the former row's rewards.
    // Two rewards on four drops fill the first two and hide the rest.
    for (size_t i = 0; i < drops.size(); ++i) {
        DropItem* d = drops[i].Get();
        if (!d) continue;
        d->gameObject()->SetActive(i < rewards.size() && !rewards[i].empty());
        if (i < rewards.size() && !rewards[i].empty()) d->Create(rewards[i]);
    }
    const PayModel* m = PayUi::Model();
    const int32_t rmb = m ? m->rmb : 0;
    const int32_t week = staticVo->week;
    ScreenKit::Text(txtTarget, "打赏" + std::to_string(week) + "以上可领取");
    ScreenKit::Text(txtNow, std::to_string(rmb) + "/" + std::to_string(week));
    // Equality counts: with week 500, a total of 500 reaches it and 499 does not. Claimed and
    // claimable exclude each other, so the two buttons are never shown together.
    const bool reached = rmb >= week;
    const bool claimed = reached && m && m->LeiChongClaimed(week);
    const bool claimable = reached && !claimed;
    ScreenKit::Show(btnLingqu, claimable);
    ScreenKit::Show(btnYiLingQu, claimed);
    // Bars are reused for other rows: a claimable row always takes presses again.
    if (claimable) ScreenKit::Clickable(btnLingqu.Get(), true);
    // Only the cell's picture greys: a reused cell takes its own colour back when drawn again.
    if (plat::UISprite* bg = imgBg.Get() ? imgBg.Get()->GetComponent<plat::UISprite>() : nullptr) {
        // Taken once, before the first greying. Taking it again on a later draw could store the
        // grey as the cell's own colour.
        if (!bgColour_) bgColour_ = bg->color();
        if (claimed) AITool::SetImgGrey(imgBg.Get(), true);
        else bg->SetColor(*bgColour_);
    }
    Colour(txtNow, claimed ? kGrey : kLit);
    Colour(txtTarget, claimed ? kGrey : kTarget);
    ScreenKit::Show(imgTip, claimable);
}

void LeiChongCell::BtnClick(plat::GameObject* button) {
    // The button is recognised by its object name, so renaming that object stops the claim.
    if (!button || button->name() != "btnLingqu" || !staticVo) return;
    PayUi::Claim(ShouChongPacket::LEICHONG, staticVo->week);
    ScreenKit::Sound("43_ReceiveLeiChongReward");
    ScreenKit::Clickable(button, false);
    const PayModel* m = PayUi::Model();
    // The + 1 below stands for the claim just sent. With 14 claimed, 15 % 15 is 0 and the event
    // goes out; with 15 claimed, 16 % 15 is 1 and it does not.
    const size_t claimed = m ? m->leijiChongReward.size() : 0;
    // This claim completes a tier: the next list starts from the top.
    if ((claimed + 1) % kTierClaims == 0 && EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::UpdateLeiChong, plat::ObjRef(gameObject()));
}

void LeiChongCell::OnResult(const EventParam&) {
    // The test is by packet id, not by row, so each listening cell frees its button on a refusal.
    if (ScreenKit::Refused(ShouChongPacket().pktId)) ScreenKit::Clickable(btnLingqu.Get(), true);
}
