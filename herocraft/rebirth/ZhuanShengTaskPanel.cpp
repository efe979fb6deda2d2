/*
 * Draws the reincarnation step the role has reached and sends its requests. Show rebuilds the
 * panel from the shared ZhuanShenModel, at Start and again on each RESPONSE_ZHUANSHEN, and leaves
 * its verdict in finish and finish2. BtnClick reads those two flags before it sends a boss or
 * claim request. A sent boss or activation request switches off the collider of the tapped button,
 * and the next Show or a matching OnResult switches it on again, so one tap gives one request.
 */
#include "herocraft/rebirth/ZhuanShengTaskPanel.h"

#include <string>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/rebirth/ZhuanShenPacket.h"
#include "herocraft/rebirth/ZhuanShengTaskBar.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "herocraft/talent/TianFuUi.h"

namespace {

ZhuanShenModel* Model() {
    DataPool* pool = DataPool::instance;
    return pool && pool->zhuanShenModel ? pool->zhuanShenModel.get() : nullptr;
}

// A task is done once its progress reaches the target of its table row: with target 5, 4 is open
// and 5 or more is done. A task without a row is logged and counts as not done, so a gap in the
// table blocks the step instead of opening it.
bool Complete(const Active7Vo& t) {
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticShenQiTaskVo* row =
        tables && tables->staticShenQiTaskPool ? tables->staticShenQiTaskPool->GetStaticDataVo(t.id) : nullptr;
    if (!row) plat::Log::Error("ZhuanShengTaskPanel: no task row " + std::to_string(t.id));
    return row && t.num >= row->target;
}

// An empty list counts as complete. The search stops at the first open task, so later tasks with
// missing rows are not logged.
bool AllComplete(const std::vector<Active7Vo>& tasks) {
    for (const Active7Vo& t : tasks)
        if (!Complete(t)) return false;
    return true;
}


} // namespace

void ZhuanShengTaskPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("btnJiHuo", btnJiHuo);
    v.Field("btnBoss", btnBoss);
    v.Field("btnLingQu", btnLingQu);
    v.Field("btnRule", btnRule);
    v.Field("txtLevel", txtLevel);
    v.Field("descs", descs);
}

void ZhuanShengTaskPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnJiHuo, &btnBoss, &btnLingQu, &btnRule})
        BindClick(b->Get(), "BtnClick", &ZhuanShengTaskPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_ZHUANSHEN, RefCallback(this, &ZhuanShengTaskPanel::Show));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &ZhuanShengTaskPanel::OnResult));
    // The model may already hold the state, so the panel is drawn at once instead of waiting for
    // the next message.
    Show(EventParam());
}

// The action buttons are bright when they can be used, black while not yet.
void ZhuanShengTaskPanel::Button(plat::Ref<plat::GameObject>& btn, bool white) {
    ScreenKit::Show(btn, true);
    // Each of the two buttons drawn here keeps its own grey flag, which Lock takes along with the
    // wanted state; a button other than btnBoss uses lingQuGrey_.
    bool& grey = &btn == &btnBoss ? bossGrey_ : lingQuGrey_;
    TianFuUi::Lock(btn.Get(), !white, grey);
}

void ZhuanShengTaskPanel::SetBoxes(bool on) {
    for (auto* b : {&btnBoss, &btnJiHuo})
        if (plat::GameObject* go = b->Get())
            if (auto* box = go->GetComponent<plat::BoxCollider>()) box->SetEnabled(on);
}

// A refused boss fight or activation answers with pd 1004 alone: the buttons work again.
void ZhuanShengTaskPanel::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    // The success package is not tied to one request, so the request id is compared first; an
    // answer to something else must not re-enable a button whose own request is still pending.
    if (pool && pool->tipData.requestId == ZhuanShenPacket::kPktId) SetBoxes(true);
}

void ZhuanShengTaskPanel::Show(const EventParam&) {
    const ZhuanShenModel* m = Model();
    if (!m) return;
    SetBoxes(true);
    const int32_t count = m->zhuanshen;
    // The level rises by 10 with each reincarnation: count 0 shows 150, count 2 shows 170. The
    // count is widened to 64 bits before the multiplication so that it cannot overflow.
    ScreenKit::Text(txtLevel, std::to_string(int64_t(count) * 10 + 150) + "级开放");
    finish = AllComplete(m->tasks);
    // All three buttons start hidden, and the branches below show just the one that fits the step.
    for (auto* b : {&btnJiHuo, &btnBoss, &btnLingQu}) ScreenKit::Show(*b, false);
    EndlessScrollView* list = scroller.Get();
    if (list) list->Remove();
    auto fill = [list](const std::vector<Active7Vo>& tasks) {
        if (list)
            for (const Active7Vo& t : tasks) list->AddChild(ZhuanShengTaskBar::kTemplate, std::any(t));
    };
    // Which flag opens the boss step, or none while the claim comes first.
    const bool* flag = nullptr;
    // The first reincarnation has no claim step: its tasks lead straight to the boss.
    if (count == 0) {
        fill(m->tasks);
        flag = &finish;
    } else if (!finish || m->lqTasks.empty()) {
        // From the second reincarnation on, the first tasks stay listed until they are done and
        // the further tasks have arrived. The claim button is bright only in the second of these
        // waits, when finish is already true.
        fill(m->tasks);
        Button(btnLingQu, finish);
    } else {
        fill(m->lqTasks);
        finish2 = AllComplete(m->lqTasks);
        flag = &finish2;
    }
    // With the tasks done, m->boss chooses between activation and the fight. With tasks still open
    // the boss button is shown black, and while the claim comes first flag is null and neither
    // appears.
    if (flag && *flag) {
        if (m->boss) ScreenKit::Show(btnJiHuo, true);
        else Button(btnBoss, true);
    } else if (flag) {
        Button(btnBoss, false);
    }
    // Init comes after the last AddChild, as Remove came before the first.
    if (list) list->Init();
    // Only the description whose index equals the count is shown; a count past the end hides them
    // all.
    for (size_t i = 0; i < descs.size(); ++i) ScreenKit::Show(descs[i], int32_t(i) == count);
}

void ZhuanShengTaskPanel::BtnClick(plat::GameObject* btn) {
    const ZhuanShenModel* m = Model();
    if (!btn || !m) return;
    const std::string& name = btn->name();
    if (name == "btnBoss") {
        // Both lists must be done. finish2 starts as true, so a step without further tasks is
        // decided by finish alone.
        if (!finish || !finish2) return ScreenKit::Tip("转生条件未达成");
        ZhuanShenPacket pkt(ZhuanShenPacket::OPERATE_BOSS);
        ScreenKit::Send(pkt);
        if (auto* box = btn->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
        const std::string count = std::to_string(m->zhuanshen);
        if (DataPool* pool = DataPool::instance; pool && pool->uiData) pool->uiData->lastBattleLogString = "转生boss" + count;
        if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) {
            sdk->lastBattleLog = "转生boss";
            sdk->lastBattleLogParam1 = count;
            sdk->lastBattleLogParam2 = sdk->lastBattleLogParam3 = sdk->lastBattleLogParam4 = "";
            sdk->ReportQuest("转生boss", count, "", "A", "", "");
        }
    } else if (name == "btnJiHuo") {
        ZhuanShenPacket pkt(ZhuanShenPacket::OPERATE_JIHUO);
        ScreenKit::Send(pkt);
        if (auto* box = btn->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::ZhuanShengTaskPanel);
    } else if (name == "btnRule") {
        ScreenKit::Open(PANEL_ID::ZhuanShengRulePanel);
    } else if (name == "btnLingQu") {
        if (!finish) return ScreenKit::Tip("请先完成初始任务！");
        ZhuanShenPacket pkt(ZhuanShenPacket::OPERATE_LINGQU);
        ScreenKit::Send(pkt);
    }
}
