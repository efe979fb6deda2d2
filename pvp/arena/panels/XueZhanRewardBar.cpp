/*
 * Shows one mail in a scrolling list and sends the claim for its reward: Create stores the mail
 * and sets text and button, and BtnClick later builds the packet from that stored mail.
 */
#include "pvp/arena/panels/XueZhanRewardBar.h"

#include "platform/widgets/UILabel.h"
#include "pvp/arena/model/XueZhanEmailPacket.h"
#include "social/mail/EmailVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void XueZhanRewardBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("btnLingQu", btnLingQu);
}

void XueZhanRewardBar::Start() {
    if (btnLingQu)
        BindTap(this, btnLingQu.Get(), "BtnClick", &XueZhanRewardBar::BtnClick);
}

void XueZhanRewardBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast yields null for another type instead of throwing, and emailVo
    // is then left as it was.
    if (const auto* mail = std::any_cast<std::shared_ptr<EmailVo>>(&data)) emailVo = *mail;
    ScreenKit::Text(txtDesc, emailVo ? emailVo->content : std::string());
    ScreenKit::Show(btnLingQu, emailVo && !emailVo->reward.empty() && !emailVo->getReward);
}

void XueZhanRewardBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    if (!emailVo) return;
    XueZhanEmailPacket pkt;
    pkt.operate = XueZhanEmailPacket::GetReward;
    pkt.id = emailVo->id;
    ScreenKit::Send(pkt);
}
