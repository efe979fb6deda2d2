/*
 * Shows one mail in a list row and claims its reward. Create keeps the mail from the list's
 * payload, and BtnClick sends that mail's id in a GetReward packet.
 */
#include "pvp/campwar/finals/ZhenYingZhanYaZhuInfoBar.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/model/ZhenYingEmailPacket.h"
#include "social/mail/EmailVo.h"

void ZhenYingZhanYaZhuInfoBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("btnLingQu", btnLingQu);
}

void ZhenYingZhanYaZhuInfoBar::Start() {
    EndlessScrollerBar::Start();
    if (plat::GameObject* b = btnLingQu.Get())
        BindTap(this, b, "BtnClick", &ZhenYingZhanYaZhuInfoBar::BtnClick);
}

void ZhenYingZhanYaZhuInfoBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for another type instead of throwing, so such a
    // payload leaves an empty text and no button.
    const auto* mail = std::any_cast<std::shared_ptr<EmailVo>>(&data);
    emailVo = mail ? *mail : nullptr;
    const EmailVo* e = emailVo.get();
    ScreenKit::Text(txtDesc, e ? e->content : std::string());
    ScreenKit::Show(btnLingQu, e && !e->reward.empty() && !e->getReward);
}

void ZhenYingZhanYaZhuInfoBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    // The base sees the click first; a claim needs both the claim button and a mail.
    if (!obj || obj != btnLingQu.Get() || !emailVo) return;
    ZhenYingEmailPacket claim;
    claim.operate = ZhenYingEmailPacket::GetReward;
    claim.id = emailVo->id;
    ScreenKit::Send(claim);
}
