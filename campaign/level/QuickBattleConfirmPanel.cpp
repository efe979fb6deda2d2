/*
 * Offers two ways to pay for a quick battle and opens the result panel for the chosen one.
 * ShowView looks up the price row of the next battle and keeps it in staticSaoDangVo, which
 * BtnClick later checks the diamonds against. No request is sent here: OpenResult passes the
 * choice to QuickBattlePanel, which sends it when it starts.
 */
#include "campaign/level/QuickBattleConfirmPanel.h"

#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/QuickBattlePanel.h"
#include "core/AudioManager.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelSaoDangPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
int Used() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->fubenModel ? pool->fubenModel->saodangNum : 0;
}
int Diamonds() { return DataPool::instance ? DataPool::instance->roleVo.rmb : 0; }
// The count comes through a hook that may be unset, in which case there are no vouchers.
int Vouchers() {
    const auto& count = GameLevelHooks::hooks.itemNum;
    return count ? count(QuickBattleConfirmPanel::kVoucherItem) : 0;
}
} // namespace

void QuickBattleConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("txtZuanShi", txtZuanShi);
    v.Field("txtItem", txtItem);
    v.Field("btnZuanShi", btnZuanShi);
    v.Field("btnItem", btnItem);
}

void QuickBattleConfirmPanel::Start() {
    for (auto* b : {btnZuanShi.Get(), btnItem.Get()})
        if (b) BindClick(b, "BtnClick", &QuickBattleConfirmPanel::BtnClick);
    ShowView();
}

void QuickBattleConfirmPanel::ShowView() {
    PATCH_HOOK("QuickBattleConfirmPanel.ShowView", this);
    // A negative count is shown as 0.
    if (txtItem) txtItem->SetText(std::to_string(std::max(Vouchers(), 0)) + "/1");
    const StaticDataPool* t = StaticDataPool::instance;
    // Rows are looked up by the number of the battle about to be bought: after 3 battles, row 4 is
    // read. A null row is shown as the daily limit being reached.
    staticSaoDangVo = t && t->staticGameLevelSaoDangPool ? t->staticGameLevelSaoDangPool->GetStaticDataVo(Used() + 1) : nullptr;
    if (!staticSaoDangVo) {
        if (txtDesc) txtDesc->SetText("今日快速战斗次数已达上限(100/100)");
        if (txtZuanShi) txtZuanShi->SetText(AITool::ZipNumber(Diamonds()) + "/0");
        return;
    }
    const int price = staticSaoDangVo->rmb;
    if (txtDesc)
        txtDesc->SetText("是否消耗" + std::to_string(price) + "钻石或者1快速战斗券，进行2小时快速战斗？(" +
                         std::to_string(Used()) + "/100)");
    if (txtZuanShi) txtZuanShi->SetText(AITool::ZipNumber(Diamonds()) + "/" + std::to_string(price));
}

void QuickBattleConfirmPanel::OpenResult(bool voucher) {
    if (TalkingDataManager::instance && staticSaoDangVo)
        TalkingDataManager::instance->OnPurchase("快速战斗", 1, staticSaoDangVo->rmb);
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao("22_QuickBattle", nullptr, true);
    UIManager* ui = UIManager::instance;
    // The flag has to be set right after opening, before the new panel's Start reads it to choose
    // the operation.
    if (plat::GameObject* go = ScreenKit::Open(PANEL_ID::QuickBattlePanel))
        if (auto* p = go->GetComponent<QuickBattlePanel>()) p->Create(voucher);
    // Kept as the last step because it destroys this very panel.
    if (ui) ui->Destroy(PANEL_ID::QuickBattleConfirmPanel);
}

void QuickBattleConfirmPanel::BtnClick(plat::GameObject* button) {
    if (!button) return;
    if (button == btnZuanShi.Get()) {
        // With 99 used the hundredth battle is still allowed, with 100 it is refused. The null
        // check also protects the price read on the next line.
        if (Used() > kDayLimit - 1 || !staticSaoDangVo) return ScreenKit::Tip("快速战斗次数不足");
        if (Diamonds() < staticSaoDangVo->rmb) return ScreenKit::Tip("钻石不足");
        OpenResult(false);
    } else if (button == btnItem.Get()) {
        // Paying by voucher needs no price row, so only the count is checked.
        if (Used() > kDayLimit - 1) return ScreenKit::Tip("快速战斗次数不足");
        if (Vouchers() < 1) return ScreenKit::Tip("快速战斗券不足");
        OpenResult(true);
    }
}
