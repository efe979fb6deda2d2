/*
 * Shows the specialisation tasks of one hero, either as a preview that can be started or as the
 * running set that can be activated or given up. Create stores the template id and ShowView
 * rebuilds everything from the table row and the model; the model's event leads to the same
 * ShowView. BtnClick relies on the row and the finish flag left by the last drawing. Starting,
 * activating and giving up each ask for confirmation and then send a packet, without touching the
 * model here.
 */
#include "hero/skill/HeroSkillZhuanJingTaskPanel.h"

#include <string>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "hero/attr/HeroTables.h"
#include "hero/skill/HeroSkillTables.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/ScreenKit.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "hero/skill/SkillZhuanJingPacket.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {
constexpr const char* kRow = "UI/SkillPanel/HeroSkillZhuanJingTaskBar";

SkillZhuanJingModel* Model() {
    DataPool* pool = DataPool::instance;
    return pool && pool->skillZhuanJingModel ? &*pool->skillZhuanJingModel : nullptr;
}
int64_t JiBan() { return DataPool::instance ? DataPool::instance->roleVo.jiban : 0; }

// The packet names the hero by template id, unlike the skill cost packets, which use the line-up
// index.
void SendOperate(int op, int templateId) {
    SkillZhuanJingPacket pkt;
    pkt.operate = op;
    pkt.heroTemplateId = templateId;
    ScreenKit::Send(pkt);
}
} // namespace

void HeroSkillZhuanJingTaskPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
    v.Field("btnRule", btnRule);
    v.Field("btnStart", btnStart);
    v.Field("btnJiHuo", btnJiHuo);
    v.Field("btnFangQi", btnFangQi);
    v.Field("txtJiBan", txtJiBan);
}

void HeroSkillZhuanJingTaskPanel::Start() {
    BasePanel::Start();
    // The loop goes over pointers to the references, and a button that is not there is skipped.
    for (auto* b : {&btnRule, &btnStart, &btnJiHuo, &btnFangQi})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &HeroSkillZhuanJingTaskPanel::BtnClick);
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        listening_ = true;
        ev->AddListener(SkillZhuanJingModel::kPd, CallBackFunctionWithObject(this, &HeroSkillZhuanJingTaskPanel::OnZhuanJing));
    }
}

void HeroSkillZhuanJingTaskPanel::OnDestroyed() {
    // Removed only if Start had registered it; otherwise the event could still call ShowView on a
    // destroyed panel.
    if (EventCenter* ev = EventCenter::instance; ev && listening_)
        ev->RemoveListener(SkillZhuanJingModel::kPd, CallBackFunctionWithObject(this, &HeroSkillZhuanJingTaskPanel::OnZhuanJing));
    listening_ = false;
    BasePanel::OnDestroyed();
}

void HeroSkillZhuanJingTaskPanel::OnZhuanJing(const EventParam&) { ShowView(); }

void HeroSkillZhuanJingTaskPanel::Create(int templateId) {
    heroTemplatedId = templateId;
    ShowView();
}

void HeroSkillZhuanJingTaskPanel::ShowView() {
    // Looked up on each drawing. Without a row it stays null, and BtnClick then ignores every
    // button, the rule button included.
    staticZhuanSheng6Vo = HeroSkillTables::ZhuanSheng6(heroTemplatedId);
    if (!staticZhuanSheng6Vo) {
        plat::Log::Error("HeroSkillZhuanJingTaskPanel: no specialisation row for hero " + std::to_string(heroTemplatedId));
        return;
    }
    const SkillZhuanJingModel* m = Model();
    // The cost stands first and the amount owned second: a cost of 100 with 250 owned reads
    // "100/250".
    ScreenKit::Text(txtJiBan, std::to_string(staticZhuanSheng6Vo->costJiBan) + "/" + std::to_string(JiBan()));
    EndlessScrollView* list = scrollView.Get();
    // The old rows go before new ones are added, or each event would append the tasks again; Init
    // comes last, once the list is complete.
    if (list) list->Remove();
    // The model holds a single heroId, so at most one hero can be in the running state.
    const bool running = m && m->heroId == heroTemplatedId;
    if (running) {
        ScreenKit::Show(btnStart, false);
        // Starts true and is turned false by a task below its target or without a table row. With
        // tasks at 3/3 and 2/5 it ends false, so the button to give up is shown instead of the one
        // to activate.
        finish = true;
        for (const Active7Vo& t : m->tasks) {
            if (list) list->AddChild(kRow, std::any(t));
            const StaticShenQiTaskVo* row = HeroSkillTables::Task(t.id);
            if (!row || t.num < row->target) finish = false;
        }
        ScreenKit::Show(btnJiHuo, finish);
        ScreenKit::Show(btnFangQi, !finish);
    } else {
        finish = false;
        // The row tells its mode from the type inside the std::any: an Active7Vo means progress,
        // an int means preview. The cast makes that type exactly int, which any_cast requires.
        for (int32_t id : staticZhuanSheng6Vo->taskIds)
            if (list) list->AddChild(kRow, std::any(int(id)));
        ScreenKit::Show(btnFangQi, false);
        ScreenKit::Show(btnJiHuo, false);
        ScreenKit::Show(btnStart, true);
        // In this branch a heroId other than -1 belongs to another hero. Grey is only a look here,
        // and BtnClick answers a press with the name of the hero whose tasks are running.
        if (plat::GameObject* b = btnStart.Get()) AITool::SetImgGrey(b, m && m->heroId != -1);
    }
    if (list) list->Init();
}

void HeroSkillZhuanJingTaskPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || !staticZhuanSheng6Vo) return;
    const SkillZhuanJingModel* m = Model();
    // Copied to a local so that the confirmation callbacks hold the id by value and do not need
    // the panel.
    const int hero = heroTemplatedId;
    if (btn == btnRule.Get()) {
        ScreenKit::Open(PANEL_ID::HeroSkillZhuanJingRulePanel);
    } else if (btn == btnStart.Get()) {
        // A value of -1 means that no hero has tasks running. The name falls back to an empty
        // string if the other hero has no table row.
        if (m && m->heroId != -1 && m->heroId != hero) {
            const StaticHeroVo* other = HeroTables::Hero(m->heroId);
            return ScreenKit::Tip((other ? other->heroName : std::string()) +
                                "的专精任务正在进行，无法开始新的伙伴技能专精任务");
        }
        SkillUi::Confirm("是否开启该英雄的被动专精任务，完成任务后可消耗羁绊获得被动专精技能。(同时只能开启1个伙伴的专精任务)",
                         [hero] { SendOperate(SkillZhuanJingPacket::OPERATE_START_TASK, hero); });
    } else if (btn == btnJiHuo.Get()) {
        if (!finish) return ScreenKit::Tip("专精任务未完成");
        const int64_t cost = staticZhuanSheng6Vo->costJiBan;
        // The amount is read afresh at the press rather than taken from the text drawn earlier.
        if (JiBan() < cost) return ScreenKit::Tip("羁绊不足");
        // The panel may be closed while the confirmation is open. The packet needs only the id,
        // but closing the panel is tried only while this one is still alive.
        plat::ObjRef self(this);
        SkillUi::Confirm("是否消耗" + std::to_string(cost) + "羁绊激活被动专精？", [hero, self] {
            SendOperate(SkillZhuanJingPacket::OPERATE_JIHUO, hero);
            ScreenKit::Tip("开启成功");
            if (self.Alive())
                if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::HeroSkillZhuanJingTaskPanel);
        });
    } else if (btn == btnFangQi.Get()) {
        SkillUi::Confirm("已完成的进度将归零，是否放弃当前专精任务？",
                         [hero] { SendOperate(SkillZhuanJingPacket::OPERATE_FANGQI, hero); });
    }
}
