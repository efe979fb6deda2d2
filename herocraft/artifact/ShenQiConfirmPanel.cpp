/*
 * Asks for confirmation before an artifact task starts and sends the start request. OK is switched
 * off once the request is out and the panel then waits: a task message closes it, while a result
 * carrying this packet's request id makes OK usable again. Cancel closes it without sending.
 */
#include "herocraft/artifact/ShenQiConfirmPanel.h"

#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPacket.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/BoxCollider.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"

void ShenQiConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnOK", btnOK);
    v.Field("btnCancel", btnCancel);
}

void ShenQiConfirmPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnOK, &btnCancel})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &ShenQiConfirmPanel::BtnClick);
    listeners_.Add(ShenQiModel::kTaskPd, RefCallback(this, &ShenQiConfirmPanel::OnTask));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &ShenQiConfirmPanel::OnResult));
}

// A refused start answers with pd 1004 alone: OK works again.
void ShenQiConfirmPanel::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    plat::GameObject* go = btnOK.Get();
    // The result message is shared by other requests, so the id is compared first; without that,
    // an unrelated answer would re-enable OK while the start is still pending.
    if (!pool || !go || pool->tipData.requestId != ShenQiPacket::kPktId) return;
    if (auto* box = go->GetComponent<plat::BoxCollider>()) box->SetEnabled(true);
}

// Call it before OK can be tapped: the request carries this id, which is 0 until then.
void ShenQiConfirmPanel::Create(int32_t templateId) { heroTemplateId = templateId; }

void ShenQiConfirmPanel::OnTask(const EventParam&) {
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::ShenQiConfirmPanel);
}

void ShenQiConfirmPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnCancel.Get()) {
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::ShenQiConfirmPanel);
        return;
    }
    if (btn != btnOK.Get()) return;
    ShenQiPacket pkt(ShenQiPacket::OPERATE_START);
    pkt.heroTemplateId = heroTemplateId;
    ScreenKit::Send(pkt);
    // Disabling the collider stops further taps, so a double tap cannot send a second start
    // request.
    if (auto* box = btn->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
    // Reporting comes last and is optional: with no hero row or no manager, the request has
    // already gone out.
    const StaticHeroVo* hero = ShenQiTables::Hero(heroTemplateId);
    if (hero && TalkingDataManager::instance) TalkingDataManager::instance->BeginQuest(hero->heroName + "神器");
}
