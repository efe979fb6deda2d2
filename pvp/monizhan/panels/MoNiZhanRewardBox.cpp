/*
 * Draws one win-count box and handles its tap. Create and BtnClick both ask the shared model about
 * the box's yazhuWinCount, so the state drawn and the action taken follow the same two tests:
 * already claimed, then claimable.
 */
#include "pvp/monizhan/panels/MoNiZhanRewardBox.h"

#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/model/MoNiZhanPacket.h"
#include "pvp/monizhan/panels/MoNiZhanPanel.h"
#include "shop/activity/ActivityUi.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"

namespace {
const MoNiZhanModel* Model() { return DataPool::instance ? DataPool::instance->moNiZhanModel.get() : nullptr; }
} // namespace

void MoNiZhanRewardBox::Fields(plat::FieldVisitor& v) {
    v.Field("dropItem", dropItem);
    v.Field("objKeLingQu", objKeLingQu);
    v.Field("yazhuWinCount", yazhuWinCount);
}

void MoNiZhanRewardBox::Start() {
    BindTap(this, gameObject(), "BtnClick", &MoNiZhanRewardBox::BtnClick);
}

void MoNiZhanRewardBox::Create(const std::string& reward) {
    staticVo = reward;
    if (reward.empty()) return;
    // Hidden first, so a return for a missing item leaves no claim mark from an earlier draw.
    if (objKeLingQu) objKeLingQu->SetActive(false);
    DropItem* item = dropItem.Get();
    if (!item) return;
    item->Create(reward, false);
    // Items of type 8 keep their plain name; for others a name "A" with the count "20" becomes
    // "Ax20".
    if (item->itemType != 8 && item->txtName && item->txtNum)
        item->txtName->SetText(item->txtName->text() + "x" + item->txtNum->text());
    const MoNiZhanModel* m = Model();
    const bool claimed = m && m->HasReward(yazhuWinCount);
    AITool::SetImgGrey(item->gameObject(), claimed);
    if (objKeLingQu) objKeLingQu->SetActive(m && m->CanClaim(yazhuWinCount));
}

void MoNiZhanRewardBox::BtnClick(plat::GameObject*) {
    const MoNiZhanModel* m = Model();
    if (!m) return;
    // Tested before CanClaim, so a box the model already holds as claimed sends no request.
    if (m->HasReward(yazhuWinCount)) return ScreenKit::Tip("奖励已领取");
    if (m->CanClaim(yazhuWinCount)) {
        MoNiZhanPacket pkt;
        pkt.operate = MoNiZhanPacket::GETREWARD;
        pkt.num = yazhuWinCount;
        ScreenKit::Send(pkt);
        // Only a claim raises this flag; the preview below leaves it alone.
        MoNiZhanPanel::ifShuaXin = true;
        return;
    }
    if (staticVo.empty()) {
        plat::Log::Error("MoNiZhanRewardBox: box " + std::to_string(yazhuWinCount) + " has no reward to show");
        return;
    }
    ActivityUi::PreviewByType(staticVo, false);
}
