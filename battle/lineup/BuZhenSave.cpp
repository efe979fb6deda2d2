/*
 * Drives the saved line-up bar around one piece of state, nowIndex, the id of the chosen tab.
 * Selecting a tab or receiving RESPONSE_BUZHEN leads to Draw, which reads everything afresh from
 * the model. The use and rename buttons both call MakeSure first, so the placements that create a
 * line-up are sent before any request that refers to it.
 */
#include "battle/lineup/BuZhenSave.h"

#include "battle/lineup/BuZhenPacket.h"
#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenRenamePanel.h"
#include "battle/lineup/BuZhenSetPacket.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

namespace {
BuZhenVo* Vo() { return DataPool::instance ? DataPool::instance->buzhenVo.get() : nullptr; }
} // namespace

void BuZhenSave::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("txtName", txtName);
    v.Field("btnChangeName", btnChangeName);
    v.Field("btnUse", btnUse);
    v.Field("btnUsed", btnUsed);
}

void BuZhenSave::Start() {
    BindTap(this, btnChangeName.Get(), "ClickChangeName", &BuZhenSave::ClickChangeName);
    BindTap(this, btnUse.Get(), "ClickUse", &BuZhenSave::ClickUse);
    // The handler is attached only after SetIndex, so setting the initial tab does not reach
    // OnSelect through it.
    nowIndex = BuZhenPanel::buzhenIndex;
    if (selectGroup) {
        selectGroup->SetIndex(nowIndex);
        selectGroup->callBack = CallBackFunctionWithInt(this, &BuZhenSave::OnSelect);
    }
    if (EventCenter::instance)
        EventCenter::instance->AddListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenSave::OnBuZhen));
    Draw();
}

void BuZhenSave::OnDestroyed() {
    // Removal passes a callback built from the same object and method as the one added in Start;
    // the two must stay in step.
    if (EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenSave::OnBuZhen));
}

void BuZhenSave::OnBuZhen(const EventParam&) { Draw(); }

void BuZhenSave::Draw() {
    BuZhenVo* vo = Vo();
    const BuZhenSubVo* sub = vo ? vo->GetSub(nowIndex) : nullptr;
    if (txtName) txtName->SetText(sub && !sub->buzhenName.empty() ? sub->buzhenName : "未命名");
    if (!vo) return;
    // Only systems 0 and 6 record a line-up in use; for others both buttons stay as they were.
    // With system 0, nowFuBenIndex 2 and nowIndex 2, btnUsed shows and btnUse hides.
    int32_t inUse = 0;
    if (BuZhenPanel::buzhenSysId == 0) inUse = vo->nowFuBenIndex;
    else if (BuZhenPanel::buzhenSysId == 6) inUse = vo->nowWuJinIndex;
    else return;
    const bool used = inUse == nowIndex;
    if (btnUse) btnUse->SetActive(!used);
    if (btnUsed) btnUsed->SetActive(used);
}

void BuZhenSave::OnSelect(int index) {
    // The outside callback runs first, so during it nowIndex still holds the previous tab.
    if (onSelect) onSelect(index);
    nowIndex = index;
    Draw();
}

void BuZhenSave::MakeSure() {
    BuZhenVo* vo = Vo();
    // A line-up the model already has is left alone, so its own placements are not overwritten by
    // the main ones.
    if (!vo || vo->GetSub(nowIndex) || !GameMain::instance) return;
    const std::vector<int32_t> main = *vo->poses;
    for (int a = 0; a < BuZhenVo::kSlots; ++a) {
        // Empty slots are sent too, as hero 0, so the copy matches slot for slot. The model is not
        // changed here: GetSub keeps returning null until an update brings the line-up.
        BuZhenPacket pkt(BuZhenPacket::SHANGZHEN, a, a < int(main.size()) ? main[a] : 0, nowIndex);
        GameMain::instance->Send(pkt);
    }
}

void BuZhenSave::ClickUse(plat::GameObject*) {
    MakeSure();
    // System 6 sends operate 3; any other system sends operate 1.
    const int operate = BuZhenPanel::buzhenSysId == 6 ? BuZhenSetPacket::ID_WuJin : BuZhenSetPacket::ID_Normal;
    BuZhenSetPacket pkt(operate, nowIndex);
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

void BuZhenSave::ClickChangeName(plat::GameObject*) {
    MakeSure();
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::BuZhenRenamePanel);
    if (auto* dlg = go ? go->GetComponent<BuZhenRenamePanel>() : nullptr) dlg->Create(nowIndex);
}
