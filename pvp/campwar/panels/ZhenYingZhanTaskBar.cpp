/*
 * Draws one camp-war task and claims its reward. Create joins the static task row, which gives
 * text, target and rewards, with the progress the model holds under the same id, and picks the
 * matching button. A tap on the claim button only sends the request; the row itself changes when
 * Create runs again.
 */
#include "pvp/campwar/panels/ZhenYingZhanTaskBar.h"

#include <string>

#include "core/ResourceType.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/model/ZhenYingTaskPacket.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "startup/config/StaticZhenYingZhanTaskPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/RewardText.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void ZhenYingZhanTaskBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtTime", txtTime);
    v.Field("btnDo", btnDo);
    v.Field("btnFinish", btnFinish);
    v.Field("btnLingQu", btnLingQu);
    v.Field("drops", drops);
}

void ZhenYingZhanTaskBar::Start() {
    if (btnLingQu)
        BindTap(this, btnLingQu.Get(), "BtnClick", &ZhenYingZhanTaskBar::BtnClick);
}

void ZhenYingZhanTaskBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The type must match exactly: a pointer to a const task row. Anything else gives null, which
    // also makes BtnClick do nothing.
    const auto* row = std::any_cast<const StaticZhenYingZhanTaskVo*>(&data);
    staticVo = row ? *row : nullptr;
    if (!staticVo) return;
    ScreenKit::Text(txtTitle, staticVo->desc);
    // All slots are hidden first because a reused row may have shown more rewards than this task
    // has.
    for (const auto& d : drops) ScreenKit::Show(d, false);
    const std::vector<std::string_view> parts = RewardText::SplitList(staticVo->reward);
    // Stops at the shorter of the two lists: three rewards with four slots leave the last hidden,
    // and rewards beyond the slots are not shown.
    for (size_t j = 0; j < parts.size() && j < drops.size(); ++j) {
        DropItem* slot = drops[j].Get();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        slot->Create(std::string(parts[j]), false);
        const auto piece = RewardText::ReadPiece(parts[j]);
        // Only rewards of this type get their icon forced to a fixed size, after Create has set
        // the slot up.
        if (piece && piece->type == ResourceType::DROP_ZHUANGBAN && slot->icon) slot->icon->SetDimensions(kIconSize, kIconSize);
    }
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const ZhenYingTaskVo* state = m ? m->GetZhenYingTaskVo(staticVo->id) : nullptr;
    // A task the server never reported shows no progress and no button; set here because the
    // list hands a row object on to other tasks.
    if (!state) {
        ScreenKit::Text(txtTime, "");
        for (const auto* b : {&btnDo, &btnLingQu, &btnFinish}) ScreenKit::Show(*b, false);
        return;
    }
    ScreenKit::Text(txtTime, std::to_string(state->num) + "/" + std::to_string(staticVo->targetNum));
    // With a target of 5, progress 3 shows btnDo and progress 5 shows btnLingQu. Once the reward
    // is taken only btnFinish shows, whatever the count, so one button is visible at a time.
    const bool done = state->num >= staticVo->targetNum;
    ScreenKit::Show(btnDo, !done && !state->hadGetReward);
    ScreenKit::Show(btnLingQu, done && !state->hadGetReward);
    ScreenKit::Show(btnFinish, state->hadGetReward);
}

void ZhenYingZhanTaskBar::BtnClick(plat::GameObject* goObj) {
    if (!staticVo || !goObj || goObj != btnLingQu.Get()) return;
    ZhenYingTaskPacket pkt;
    pkt.operate = ZhenYingTaskPacket::GET_REWARD;
    pkt.id = staticVo->id;
    ScreenKit::Send(pkt);
}
