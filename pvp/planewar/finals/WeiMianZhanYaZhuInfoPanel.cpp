/*
 * Keeps a list of mails in step with the model and claims their rewards. Start subscribes and asks
 * for the mails; the model's mail event then runs Show, which rebuilds the rows. A row click sends
 * its claim and leaves its text in desc through CallBack, while BtnClick claims in bulk. The
 * success event ends the path by opening the reward popup with desc.
 */
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoPanel.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/ResponseSuccessTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/finals/WeiMianZhanEmailRewardPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoBar.h"
#include "pvp/planewar/model/WeiMianZhanEmailPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "social/mail/EmailVo.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"

void WeiMianZhanYaZhuInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnYiJian", btnYiJian);
    v.Field("groupTongJi", groupTongJi);
    v.Field("txtAllReward", txtAllReward);
    v.Field("txtXueJingReward", txtXueJingReward);
    v.Field("scroller", scroller);
}

void WeiMianZhanYaZhuInfoPanel::Start() {
    BindClick(btnYiJian.Get(), "BtnClick", &WeiMianZhanYaZhuInfoPanel::BtnClick);
    // Both listeners are in place before the request goes out, so its answer finds them.
    listeners_.Add(WeiMianZhanModel::kPdEmail, RefCallback(this, &WeiMianZhanYaZhuInfoPanel::Show));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &WeiMianZhanYaZhuInfoPanel::SuccessPackage));
    WeiMianZhanEmailPacket ask;
    ask.operate = WeiMianZhanEmailPacket::GETALLDATA;
    ScreenKit::Send(ask);
    BasePanel::Start();
}

void WeiMianZhanYaZhuInfoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// The panel id splits one mail list between two panels: a mail of eType 3 is listed by
// WeiMianZhanBenFuRewardPanel and not by WeiMianZhanYaZhuInfoPanel, a mail of eType 1 the other
// way round. Under another id nothing is listed.
bool WeiMianZhanYaZhuInfoPanel::Lists(int eType) const {
    if (intPanelId == int(PANEL_ID::WeiMianZhanYaZhuInfoPanel)) return eType != kRewardType;
    if (intPanelId == int(PANEL_ID::WeiMianZhanBenFuRewardPanel)) return eType == kRewardType;
    return false;
}

void WeiMianZhanYaZhuInfoPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        WeiMianZhanModel* m = WeiMianZhanUi::Model();
        EndlessScrollView* list = scroller.Get();
        if (!m || !list) return;
        // The old rows go first, since Show runs again on each mail event and would otherwise add
        // the same mails twice.
        list->Remove();
        XueZhanEmailModel& mails = m->weiMianEmailData;
        ScreenKit::Text(txtAllReward, std::to_string(mails.rmb));
        ScreenKit::Text(txtXueJingReward, std::to_string(mails.xuejing));
        // Sorts the model's own list, as mails is a reference; the row order below follows from
        // it.
        mails.Sort();
        // The rows hold the panel through a Ref that is asked again at each click, so a click
        // after the panel is gone does nothing.
        plat::Ref<WeiMianZhanYaZhuInfoPanel> self(this);
        auto cb = [self](const std::string& text) {
            if (auto* p = self.Get()) p->CallBack(text);
        };
        for (const auto& mail : mails.cells)
            if (Lists(mail->eType)) list->AddChild(kBarPath, WeiMianZhanYaZhuInfoBar::Args{mail, cb});
        list->Init();
    });
}

void WeiMianZhanYaZhuInfoPanel::BtnClick(plat::GameObject* btn) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!btn || btn != btnYiJian.Get() || !m) return;
    // One packet goes out per mail with an unclaimed reward; mails without a reward or already
    // claimed are passed over.
    for (const auto& mail : m->weiMianEmailData.cells) {
        if (mail->reward.empty() || mail->getReward) continue;
        WeiMianZhanEmailPacket claim;
        claim.operate = WeiMianZhanEmailPacket::GetReward;
        claim.id = mail->id;
        ScreenKit::Send(claim);
    }
}

void WeiMianZhanYaZhuInfoPanel::CallBack(const std::string& text) { desc = text; }

void WeiMianZhanYaZhuInfoPanel::SuccessPackage(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    // The success event is shared by all requests, so both the type and the request id must fit.
    // The packet is built just to read its id, 300.
    if (!pool || pool->tipData.successType != ResponseSuccessTypeDefine::GET_REWARD ||
        pool->tipData.requestId != WeiMianZhanEmailPacket().pktId)
        return;
    // Claiming in bulk can bring several answers; while the popup from the first is up, the later
    // ones open no second one.
    if (UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::WeiMianZhanEmailRewardPanel)) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanEmailRewardPanel);
    if (auto* popup = go ? go->GetComponent<WeiMianZhanEmailRewardPanel>() : nullptr) popup->Create(desc);
}
