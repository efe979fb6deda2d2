/*
 * Fills one row of a mail list and turns a click into a claim request. Create unpacks the mail and
 * callback, and BtnClick uses both.
 */
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoBar.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanEmailPacket.h"
#include "social/mail/EmailVo.h"

void WeiMianZhanYaZhuInfoBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("btnLingQu", btnLingQu);
    v.Field("objYiLingQu", objYiLingQu);
}

void WeiMianZhanYaZhuInfoBar::Start() {
    EndlessScrollerBar::Start();
    if (plat::GameObject* b = btnLingQu.Get())
        BindTap(this, b, "BtnClick", &WeiMianZhanYaZhuInfoBar::BtnClick);
}

void WeiMianZhanYaZhuInfoBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for another type instead of throwing; the row then
    // has no mail, an empty text and neither claim object.
    const auto* args = std::any_cast<Args>(&data);
    emailVo = args ? args->mail : nullptr;
    cb = args ? args->cb : nullptr;
    const EmailVo* mail = emailVo.get();
    ScreenKit::Text(txtDesc, mail ? mail->content : std::string());
    const bool reward = mail && !mail->reward.empty();
    // The mark and the button exclude each other, and a mail without a reward shows neither.
    ScreenKit::Show(objYiLingQu, reward && mail->getReward);
    ScreenKit::Show(btnLingQu, reward && !mail->getReward);
}

void WeiMianZhanYaZhuInfoBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    if (!emailVo) return;
    WeiMianZhanEmailPacket claim;
    claim.operate = WeiMianZhanEmailPacket::GetReward;
    claim.id = emailVo->id;
    ScreenKit::Send(claim);
    // The panel gets the text with the click, before the server has answered, so it can show it
    // once the claim succeeds.
    if (cb) cb(emailVo->content);
}
