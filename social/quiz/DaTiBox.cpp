/*
 * Draws one score box and sends its claim. Create must run before a tap has any effect, because it
 * stores the id, the target and the claimed flag that BtnClick tests. A claim does not change the
 * box at once; it looks claimed when Create runs again on an updated model.
 */
#include "social/quiz/DaTiBox.h"

#include <string>

#include "core/DataPool.h"
#include "platform/runtime/BoxCollider.h"
#include "social/quiz/DaTiModel.h"
#include "social/quiz/DaTiPacket.h"
#include "startup/config/StaticDaTiPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const DaTiModel* Model() { return DataPool::instance ? DataPool::instance->datiModel.get() : nullptr; }

const StaticDaTiVo* Settings() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticDaTiPool ? t->staticDaTiPool->GetStaticDataVo() : nullptr;
}

} // namespace

void DaTiBox::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("dropItem", dropItem);
    v.Field("box", box);
    v.Field("eft", eft);
}

void DaTiBox::Start() {
    if (plat::BoxCollider* c = box.Get())
        BindTap(this, c->gameObject(), "BtnClick", &DaTiBox::BtnClick);
}

void DaTiBox::Create(int32_t boxId) {
    id = boxId;
    // Hidden first, so an early return or a claimed box cannot keep a glow from an earlier draw.
    ScreenKit::Show(eft, false);
    if (id <= 0 || id > 5) return;
    const StaticDaTiVo* row = Settings();
    const DaTiModel* model = Model();
    if (!row || !model) return;
    const int32_t targets[5] = {row->jifen1, row->jifen2, row->jifen3, row->jifen4, row->jifen5};
    const std::string* rewards[5] = {&row->jifenReward1, &row->jifenReward2, &row->jifenReward3, &row->jifenReward4,
                                     &row->jifenReward5};
    // Boxes count from 1 and the arrays from 0, so box 3 reads index 2, which is `jifen3`.
    target = targets[id - 1];
    hadGetReward = model->Reward(id);
    DropItem* icon = dropItem.Get();
    if (icon) icon->Create(*rewards[id - 1], false);
    if (icon) AITool::SetImgGrey(icon->gameObject(), hadGetReward);
    plat::BoxCollider* collider = box.Get();
    if (hadGetReward) {
        // A claimed box stays tappable so that BtnClick can say the reward was already taken; an
        // unreached one is switched off below.
        if (collider) collider->SetEnabled(true);
        return;
    }
    // Meeting the target exactly is enough: 100 points open a box set at 100.
    const bool reached = model->jifen >= target;
    if (collider) collider->SetEnabled(reached);
    ScreenKit::Show(eft, reached);
}

void DaTiBox::BtnClick(plat::GameObject*) {
    const DaTiModel* model = Model();
    if (id <= 0 || !model) return;
    if (hadGetReward) {
        ScreenKit::Tip("奖励已领取");
        return;
    }
    // Compares the current score with the target stored by the last Create.
    if (model->jifen < target) return;
    DaTiPacket pkt(DaTiPacket::OPERATE_GET_REWARD, id);
    ScreenKit::Send(pkt);
}
