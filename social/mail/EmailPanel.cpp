/*
 * Draws the mail list from the shared model and turns the two buttons into requests. Start asks
 * for the whole mailbox, draws what the model already holds, then listens so that a mail response
 * runs ShowView again. Claims and deletions go out as one packet per mail and leave the model
 * untouched here, so the list changes only when it is redrawn from updated records.
 */
#include "social/mail/EmailPanel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "platform/widgets/UIPanel.h"
#include "social/SocialUi.h"
#include "ui/widgets/ScreenKit.h"
#include "social/mail/EmailModel.h"
#include "social/mail/EmailPacket.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

namespace {

EmailModel* Model() { return DataPool::instance ? DataPool::instance->emailModel.get() : nullptr; }

// A mail without a reward does not count as unclaimed, whatever its flag says.
bool Unclaimed(const EmailVo& m) { return !m.reward.empty() && !m.getReward; }

} // namespace

// Compares rather than subtracts, because a 64-bit difference of times would not fit the int
// result.
int EmailPanel::Sort(const EmailVo& a, const EmailVo& b) {
    if (a.sendTime > b.sendTime) return -1;
    return a.sendTime == b.sendTime ? 0 : 1;
}

void EmailPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnAllLingQu", btnAllLingQu);
    v.Field("btnDelete", btnDelete);
    v.Field("myScroller", myScroller);
}

void EmailPanel::Start() {
    EmailPacket all(EmailPacket::kAll, 0);
    ScreenKit::Send(all);
    BindClick(btnAllLingQu.Get(), "BtnClick", &EmailPanel::BtnClick);
    BindClick(btnDelete.Get(), "BtnClick", &EmailPanel::BtnClick);
    ShowView();
    listeners_.Add(Opcodes::RESPONSE_EMAIL, RefCallback(this, &EmailPanel::ShowView));
}

void EmailPanel::OnDestroyed() {
    SocialUi::RaiseCloseMainBtns(gameObject());
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void EmailPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        EmailModel* model = Model();
        EndlessScrollView* list = myScroller.Get();
        if (!model || !list) return;
        std::vector<std::shared_ptr<EmailVo>> mails = model->GetEmails(1);
        // Turns the three-way result into the strict "less than" that sorting needs; mails of the
        // same millisecond compare as equal and keep their arrival order.
        std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) { return Sort(*a, *b) < 0; });
        // A claim or a removal redraws the list where the player left it.
        const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
        list->Remove();
        for (const auto& mail : mails) list->AddChild(kCellPath, mail);
        // Comes after the cells are added again, as the offset was saved from the full list before
        // Remove.
        list->MoveToOffset(offset);
    });
}

void EmailPanel::BtnClick(plat::GameObject* btn) {
    if (btn && btn == btnAllLingQu.Get()) ClaimAll();
    else if (btn && btn == btnDelete.Get()) DeleteAll();
}

void EmailPanel::ClaimAll() {
    EmailModel* model = Model();
    if (!model) return;
    // Shared pointers keep these records alive while the dialog waits. The model refreshes a mail
    // inside its existing record, so the check on OK sees the current claim flag and skips a mail
    // claimed meanwhile.
    std::vector<std::shared_ptr<EmailVo>> claim;
    for (const auto& m : model->GetEmails(1))
        if (Unclaimed(*m)) claim.push_back(m);
    if (claim.empty()) {
        ScreenKit::Tip("没有可以领取的邮件");
        return;
    }
    if (!UIManager::instance) return;
    // The mails may change while the dialog is open: each is checked again on OK.
    auto ok = CallBackFunctionWithObject::Keyed(this, 0, [claim](const EventParam&) {
        for (const auto& m : claim) {
            if (!Unclaimed(*m)) continue;
            EmailPacket pkt(EmailPacket::GetReward, m->id);
            ScreenKit::Send(pkt);
        }
    });
    UIManager::instance->CreateConfirmPanel("是否要领取所有邮件？", ok);
}

void EmailPanel::DeleteAll() {
    EmailModel* model = Model();
    if (!model) return;
    for (const auto& m : model->GetEmails(1)) {
        // A mail with a reward is finished once claimed, one without once read. A mail that was
        // read but still has its reward waiting is therefore kept.
        const bool finished = m->reward.empty() ? m->read : m->getReward;
        if (!finished) continue;
        EmailPacket pkt(EmailPacket::DELETE, m->id);
        ScreenKit::Send(pkt);
    }
}
