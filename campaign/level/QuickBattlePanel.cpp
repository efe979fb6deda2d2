/*
 * Buys a quick battle on start and shows what it earned when the answer arrives. Create sets the
 * payment flag, Start listens and sends, and ShowView filters the answer and fills the labels.
 * Parsing, rows and the fly-in come from OffLineRewardSummary and OffLinePanel.
 */
#include "campaign/level/QuickBattlePanel.h"

#include "campaign/level/FuBenPacket.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/OffLineCell.h"
#include "campaign/level/OffLinePanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "ui/text/AITool.h"

namespace {
}

void QuickBattlePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("obj", obj);
    v.Field("rewardGroup", rewardGroup);
    v.Field("txtExp", txtExp);
    v.Field("txtGold", txtGold);
    v.Field("txtTime", txtTime);
    v.Field("tsGold", tsGold);
    v.Field("tsExp", tsExp);
}

void QuickBattlePanel::Start() {
    // The content stays hidden until a success answer calls ShowView.
    if (obj) obj->SetActive(false);
    if (EventCenter* ec = EventCenter::instance) {
        // Listening starts before the request is sent, so the answer cannot arrive unheard.
        ec->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &QuickBattlePanel::ShowView));
        listening_ = true;
    }
    // The flag is read only here; changing it after this point no longer affects the payment.
    FuBenPacket pkt(0, ifJiaSuQuan ? FuBenPacket::Operate_USEDAOJU : FuBenPacket::Operate_SAODANG, 0);
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

void QuickBattlePanel::OnDestroyed() {
    // listening_ limits the removal to a panel that really registered, for instance not one
    // destroyed before its start step.
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &QuickBattlePanel::ShowView));
    listening_ = false;
    BasePanel::OnDestroyed();
}

void QuickBattlePanel::ShowView(const EventParam&) {
    PATCH_HOOK("QuickBattlePanel.ShowView", this);
    if (obj) obj->SetActive(true);
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    const ResponseSuccessData& tip = pool->tipData;
    // The server answers a quick battle with operation 4 however it was paid for.
    if (tip.successType != 1 || tip.requestId != FuBenPacket::kPktId || tip.param1 != FuBenPacket::Operate_SAODANG)
        return;
    // The count is taken from the shared model, not from the answer, and reads 0 when there is no
    // model.
    const int used = pool->fubenModel ? pool->fubenModel->saodangNum : 0;
    if (txtTime) txtTime->SetText("今日已快速战斗" + std::to_string(used) + "次");
    const OffLineRewardSummary s = OffLineRewardSummary::Build(tip.param2);
    if (txtExp) txtExp->SetText(AITool::ZipNumber(s.exp));
    if (txtGold) txtGold->SetText(AITool::ZipNumber(s.gold));
    plat::Ref<QuickBattlePanel> self(this);
    // Passing false leaves out empty categories, so a result of only gold and experience shows no
    // rows. The closure goes through a Ref, as a cell may be tapped when the panel no longer
    // exists.
    OffLinePanel::BuildRows(s, rewardGroup.Get(), false, offLineCells, [self] {
        if (QuickBattlePanel* p = self.Get()) p->CloseClick();
    });
}

void QuickBattlePanel::ClosePanel() {
    // The fly-in reads the positions of the gold and experience objects, so it comes before the
    // base class closes the panel.
    OffLinePanel::FlyIn(tsGold.Get(), tsExp.Get());
    BasePanel::ClosePanel();
}
