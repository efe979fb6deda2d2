/*
 * Draws the unlock task and sends its start, abandon and activate requests for the screens derived
 * from it. Show is the centre: it rebuilds the list from the model, sets finish, chooses the
 * visible buttons and ends with the derived class's ShowArtifact. heroTemplatedId must be set
 * before it runs, and the actions rely on the staticVo and finish it leaves behind. Requests do
 * not touch the model here; the screen changes again when a message triggers Show, ShowRoleInfo or
 * OnResult.
 */
#include "herocraft/artifact/ShenQiTaskScreen.h"

#include <any>
#include <string>

#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/RoleVo.h"
#include "herocraft/artifact/ShenQiConfirmPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPacket.h"
#include "herocraft/artifact/ShenQiSpendReport.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/BoxCollider.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

void ShenQiTaskScreen::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("btnJiHuo", btnJiHuo);
    v.Field("btnFangQi", btnFangQi);
    v.Field("btnStart", btnStart);
    v.Field("txtJiHuo", txtJiHuo);
    v.Field("txtShenQiSuiPian", txtShenQiSuiPian);
}

void ShenQiTaskScreen::Show(const EventParam&) {
    const ShenQiModel* m = ShenQiTables::Model();
    staticVo = ShenQiTables::Row(heroTemplatedId);
    EndlessScrollView* list = scroller.Get();
    // Old rows go before the model check, so without a model the list stays empty instead of
    // showing stale tasks.
    if (list) list->Remove();
    if (!m) return;
    // Undoes the lock JiHuo puts on the button, since a redraw starts from fresh state.
    if (plat::GameObject* go = btnJiHuo.Get())
        if (auto* box = go->GetComponent<plat::BoxCollider>()) box->SetEnabled(true);
    // For the hero whose task runs, each row carries an Active7Vo with progress. In the other
    // branch it carries a plain int id, so the task bar has to accept both types.
    if (m->id == heroTemplatedId) {
        ScreenKit::Show(btnStart, false);
        if (list)
            for (const Active7Vo& t : m->tasks) list->AddChild(kTaskBar, std::any(t));
        // JiHuo later trusts this flag and does not check the tasks again.
        finish = ShenQiTables::AllDone(m->tasks);
        ScreenKit::Show(btnJiHuo, finish);
        ScreenKit::Show(btnFangQi, !finish);
    } else {
        finish = false;
        if (list && staticVo)
            for (int32_t id : staticVo->task) list->AddChild(kTaskBar, std::any(int(id)));
        ScreenKit::Show(btnFangQi, false);
        ScreenKit::Show(btnJiHuo, false);
        ScreenKit::Show(btnStart, true);
        // Start is drawn white only when no task runs for anyone. If hero 7's screen opens while
        // hero 12's task runs, white is false and differs from the initial true, so the button is
        // greyed once; further redraws in that state leave the image alone. The grey is only
        // visual: a press still reaches StartTask, which explains the refusal.
        const bool white = m->id == -1;
        if (plat::GameObject* go = btnStart.Get(); go && white != startWhite_) {
            AITool::SetImgGrey(go, !white);
            startWhite_ = white;
        }
    }
    // Init comes after the last AddChild, once the list has all its rows.
    if (list) list->Init();
    if (staticVo) ScreenKit::Text(txtJiHuo, std::to_string(staticVo->jihuoCost));
    ShowArtifact();
}

void ShenQiTaskScreen::ShowRoleInfo(const EventParam&) {
    if (const RoleVo* role = ShenQiTables::Role()) ScreenKit::Text(txtShenQiSuiPian, std::to_string(role->shenqiSuiPian));
}

// A refused activation answers with pd 1004 alone: the button works again.
void ShenQiTaskScreen::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    // The success package is shared by other requests, so only an answer to an artifact request
    // may unlock the button.
    if (!pool || pool->tipData.requestId != ShenQiPacket::kPktId) return;
    if (plat::GameObject* go = btnJiHuo.Get())
        if (auto* box = go->GetComponent<plat::BoxCollider>()) box->SetEnabled(true);
}

std::string ShenQiTaskScreen::QuestName() const {
    const StaticHeroVo* hero = ShenQiTables::Hero(heroTemplatedId);
    // An unknown hero gives an empty name, which the callers take as a sign to report nothing.
    return hero ? hero->heroName + "神器" : std::string();
}

void ShenQiTaskScreen::StartTask() {
    const ShenQiModel* m = ShenQiTables::Model();
    UIManager* ui = UIManager::instance;
    if (!m || !ui) return;
    // With no task running, the confirm panel takes over and nothing is sent from here.
    if (m->id == -1) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShenQiConfirmPanel);
        if (auto* p = go ? go->GetComponent<ShenQiConfirmPanel>() : nullptr) p->Create(heroTemplatedId);
        return;
    }
    const StaticHeroVo* running = ShenQiTables::Hero(m->id);
    ScreenKit::Tip((running ? running->heroName : std::string()) + "的神器任务正在进行，无法开始新的神器任务");
}

void ShenQiTaskScreen::FangQi() {
    plat::Ref<ShenQiTaskScreen> me(this);
    ScreenKit::Confirm("已完成的进度将归零，是否放弃当前神器任务？", plat::ObjRef(this), [me] {
        ShenQiTaskScreen* self = me.Get();
        ShenQiPacket pkt(ShenQiPacket::OPERATE_FANGQI);
        pkt.heroTemplateId = self->heroTemplatedId;
        ScreenKit::Send(pkt);
        // The name is built before Destroy because it is read from the panel's own id.
        const std::string quest = self->QuestName();
        if (UIManager* ui = UIManager::instance) ui->Destroy(self->panelId);
        if (!quest.empty() && TalkingDataManager::instance) TalkingDataManager::instance->FailQuest(quest);
    });
}

void ShenQiTaskScreen::JiHuo(bool sound) {
    const RoleVo* role = ShenQiTables::Role();
    if (!finish) return ScreenKit::Tip("神器任务未完成");
    // Having exactly the cost is enough: with a cost of 50, 49 shards give the tip and 50 go
    // through.
    if (!role || !staticVo || role->shenqiSuiPian < staticVo->jihuoCost) return ScreenKit::Tip("神器碎片不足");
    ShenQiPacket pkt(ShenQiPacket::OPERATE_JIHUO);
    pkt.heroTemplateId = heroTemplatedId;
    ScreenKit::Send(pkt);
    if (sound) ScreenKit::Sound("27_ShenQiJiHuoSuccess");
    // Locking the button stops a second press from sending the request twice. Show or OnResult
    // unlocks it.
    if (plat::GameObject* go = btnJiHuo.Get())
        if (auto* box = go->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
    const std::string quest = QuestName();
    if (!quest.empty() && TalkingDataManager::instance) TalkingDataManager::instance->SuccessQuest(quest);
    // Spending is reported as a negative amount, so a cost of 50 becomes -50.
    ShenQiSpendReport::Arm({{"开启神器", 32, -int64_t(staticVo->jihuoCost)}});
}
