/*
 * Draws one mailbox row and opens its mail. The list hands the mail to Create, which keeps the
 * shared pointer and calls Show; Show fills the labels and picks the read or the unread look.
 * BtnClick passes the same EmailVo on to the detail panel, so row and detail work on one object.
 */
#include "social/mail/EmailCell.h"

#include "core/MyDateTime.h"
#include "platform/widgets/UILabel.h"
#include "social/SocialUi.h"
#include "social/mail/EmailInfoPanel.h"
#include "social/mail/EmailVo.h"
#include "ui/widgets/ScreenKit.h"

std::string EmailCell::FormatTime(int64_t sendTimeMs, const char* afterYear, const char* afterMonth, const char* afterDay) {
    // Whole-number division drops the milliseconds: 1709600822999 becomes 1709600822 seconds,
    // written as "2024/3/5 9:7:2".
    const MyDateTime d(sendTimeMs / 1000, 8);
    return std::to_string(d._year) + afterYear + std::to_string(d._month) + afterMonth + std::to_string(d._day) + afterDay +
           std::to_string(d._hour) + ":" + std::to_string(d._minute) + ":" + std::to_string(d._seconds);
}

void EmailCell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtSendName", txtSendName);
    v.Field("txtTime", txtTime);
    v.Field("newBg", newBg);
    v.Field("SPYiDu", SPYiDu);
    v.Field("tsInfo", tsInfo);
    v.Field("tsUnRead", tsUnRead);
    v.Field("tsRead", tsRead);
}

void EmailCell::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast yields null for data of another type instead of throwing; the
    // row then holds no mail and Show leaves its widgets alone.
    const auto* mail = std::any_cast<std::shared_ptr<EmailVo>>(&data);
    emailVo = mail ? *mail : nullptr;
    Show();
}

void EmailCell::Show() {
    if (!emailVo) return;
    ScreenKit::Literal(txtTitle, emailVo->title);
    ScreenKit::Literal(txtSendName, emailVo->sendName);
    ScreenKit::Text(txtTime, FormatTime(emailVo->sendTime));
    // A mail already read still counts as unread here while its reward is unclaimed: read true,
    // reward filled, getReward false gives true.
    const bool unread = !emailVo->read || (!emailVo->reward.empty() && !emailVo->getReward);
    ScreenKit::Show(tsUnRead, unread);
    ScreenKit::Show(tsRead, !unread);
    ScreenKit::Show(newBg, unread);
    plat::GameObject* info = tsInfo.Get();
    // There is one info block for both looks. It has to hang under the holder that is shown, or it
    // would be hidden with the other one.
    plat::GameObject* holder = unread ? tsUnRead.Get() : tsRead.Get();
    if (!info || !holder) return;
    info->SetParent(holder);
    // Scale and position are set anew after the move, so the block sits at its new holder's origin
    // in normal size.
    info->SetLocalScale({1, 1, 1});
    info->SetLocalPosition({0, 0, 0});
}

void EmailCell::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::EMAILINFOPANEL);
    // The detail sets read on the shared mail, but this row changes its look only at its next
    // Show.
    if (auto* detail = go ? go->GetComponent<EmailInfoPanel>() : nullptr) detail->Create(emailVo);
}
