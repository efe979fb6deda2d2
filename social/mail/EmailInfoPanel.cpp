/*
 * Shows one mail in full and sends the player's choice about it. Create stores the mail and draws
 * it, Start binds the buttons and reports the mail as read, and each RESPONSE_EMAIL message draws
 * it again. ShowView chooses between three states: no reward, reward waiting, reward claimed. The
 * buttons follow that state, and BtnClick checks it once more before it sends a claim or a delete
 * and closes the panel.
 */
#include "social/mail/EmailInfoPanel.h"

#include "core/Opcodes.h"
#include "platform/runtime/Log.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "social/SocialUi.h"
#include "social/mail/EmailCell.h"
#include "social/mail/EmailModel.h"
#include "social/mail/EmailPacket.h"
#include "social/mail/EmailVo.h"
#include "ui/panels/PanelLoader.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/DropVo.h"
#include "ui/widgets/ScreenKit.h"

std::string EmailInfoPanel::FormatTime(int64_t sendTimeMs) { return EmailCell::FormatTime(sendTimeMs, "年", "月", "日"); }

void EmailInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtSendName", txtSendName);
    v.Field("txtTime", txtTime);
    v.Field("txtContent", txtContent);
    v.Field("widget", widget);
    v.Field("btnGetReward", btnGetReward);
    v.Field("btnDelete", btnDelete);
    v.Field("lbYlq", lbYlq);
    v.Field("rewardGroup", rewardGroup);
}

void EmailInfoPanel::Create(std::shared_ptr<EmailVo> mail) {
    emailVo = std::move(mail);
    ShowView();
}

// Create has to hand over the mail before this runs, or no READ request is sent.
void EmailInfoPanel::Start() {
    // Both buttons share one handler, which tells them apart by the name of their game object.
    BindClick(btnGetReward.Get(), "BtnClick", &EmailInfoPanel::BtnClick);
    BindClick(btnDelete.Get(), "BtnClick", &EmailInfoPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_EMAIL, RefCallback(this, &EmailInfoPanel::ShowView));
    // The text stays shown: the player is reading it while the server marks the mail read.
    if (!emailVo) return;
    EmailPacket read(EmailPacket::READ, emailVo->id);
    ScreenKit::Send(read);
}

void EmailInfoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void EmailInfoPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        if (!emailVo) return;
        // ShowView runs again on every mail message, so the icons of the last run are removed
        // first; otherwise LayRewards would lay a second set over them.
        if (plat::Widget* group = rewardGroup.Get()) SocialUi::DestroyChildren(group->gameObject());
        // Set on the shared mail without waiting for the server, so the mailbox row shows it as
        // read at its next draw unless a reward waits.
        emailVo->read = true;
        ScreenKit::Literal(txtTitle, emailVo->title);
        ScreenKit::Literal(txtSendName, emailVo->sendName);
        ScreenKit::Text(txtTime, FormatTime(emailVo->sendTime));
        ScreenKit::Literal(txtContent, emailVo->content);
        // Comes after the content is set, because the holder takes the height of the text as now
        // printed, cut to whole units.
        if (plat::UILabel* text = txtContent.Get())
            if (plat::Widget* holder = widget.Get()) holder->SetHeight(int(text->printedSize().y));
        // Without a reward there is nothing to claim: only delete is offered, and the group shown
        // is empty.
        if (emailVo->reward.empty()) {
            ScreenKit::Show(lbYlq, false);
            ScreenKit::Show(btnGetReward, false);
            ScreenKit::Show(btnDelete, true);
            ScreenKit::Show(rewardGroup, true);
            return;
        }
        LayRewards();
        // Claimed and unclaimed are exact opposites: the claimed mark goes with the delete button,
        // the icons with the claim button, so a mail cannot be deleted from here while its reward
        // waits.
        const bool claimed = emailVo->getReward;
        ScreenKit::Show(lbYlq, claimed);
        ScreenKit::Show(rewardGroup, !claimed);
        ScreenKit::Show(btnGetReward, !claimed);
        ScreenKit::Show(btnDelete, claimed);
    });
}

// Expects an emptied group. Entries are separated by "#"; one that does not parse is logged and
// takes no place in the grid.
void EmailInfoPanel::LayRewards() {
    plat::Widget* group = rewardGroup.Get();
    if (!group) return;
    int laid = 0;
    for (const std::string& entry : plat::Split(emailVo->reward, "#")) {
        if (!DropVo::Parse(entry)) {
            plat::Log::Error("mail " + std::to_string(emailVo->id) + ": a reward entry that does not read is skipped: " + entry);
            continue;
        }
        plat::GameObject* go = PanelLoader::Instantiate(kDropItem, group->gameObject());
        // Stops instead of trying the next entry; the height below then covers just the icons
        // already laid.
        if (!go) break;
        // Fills rows from left to right and downwards, y being negative: icon 0 is at (0, 0), icon
        // 1 one step to the right, and icon number kIconsPerRow starts the second row at x 0, y
        // -kIconStep.
        go->SetLocalPosition({float(kIconStep * (laid % kIconsPerRow)), float(-kIconStep * (laid / kIconsPerRow)), 0});
        go->SetLocalScale({1, 1, 1});
        if (auto* item = go->GetComponent<DropItem>()) {
            item->Create(entry, false);
            // Rows 100 apart leave no room for the names under the icons: the counts say enough.
            if (plat::UILabel* name = item->txtName.Get()) name->gameObject()->SetActive(false);
        }
        // Counts icons laid, not entries read, so a skipped entry leaves no gap.
        ++laid;
    }
    // One row height per started row, so a short last row does not overlap what follows.
    group->SetHeight(kIconStep * ((laid + kIconsPerRow - 1) / kIconsPerRow));
}

void EmailInfoPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || !emailVo) return;
    const bool hasReward = !emailVo->reward.empty();
    int operate = 0;
    // The names must match those of the game objects; a renamed button falls through to the last
    // branch and does nothing.
    if (btn->name() == "btnDelete") {
        // Repeats the rule of ShowView at the moment of the click: an unclaimed reward blocks the
        // delete.
        if (hasReward && !emailVo->getReward) return;
        operate = EmailPacket::DELETE;
    } else if (btn->name() == "btnGetReward") {
        if (!hasReward) return;
        // Once the reward is claimed, this button stands for delete too, so a second claim is not
        // sent.
        operate = emailVo->getReward ? EmailPacket::DELETE : EmailPacket::GetReward;
    } else {
        return;
    }
    EmailPacket pkt(operate, emailVo->id);
    ScreenKit::Send(pkt);
    // Closes at once, without waiting for the server's answer.
    ScreenKit::Close(PANEL_ID::EMAILINFOPANEL);
}
