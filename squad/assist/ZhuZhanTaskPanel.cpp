/*
 * Shows the unlock task of one slot and sends the player's choice to start, give up or finish it.
 * Create stores the record, row and slot and calls ShowView, which also runs on each pd 1113
 * message and first refreshes the record from the model. OwnTaskRuns decides between live progress
 * and the mere description of the task, and with it which buttons appear. StartTask checks the
 * conditions before asking for confirmation; the buttons change state only when the server's
 * answer reaches the model.
 */
#include "squad/assist/ZhuZhanTaskPanel.h"

#include <any>
#include <memory>

#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/ZhuanShengTaskBar.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/assist/ZhuZhanUi.h"
#include "squad/assist/ZuZhanTaskPacket.h"
#include "squad/panels/SquadUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {
// Slots 2, 3 and 4 map to taskid1, taskid2 and taskid3. Any other slot, or a missing row, gives 0
// for no task.
int32_t SlotTask(const StaticZhuZhanVo* row, int32_t pos) {
    if (!row) return 0;
    return pos == 2 ? row->taskid1 : pos == 3 ? row->taskid2 : pos == 4 ? row->taskid3 : 0;
}
const StaticShenQiTaskVo* TaskRow(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticShenQiTaskPool ? t->staticShenQiTaskPool->GetStaticDataVo(id) : nullptr;
}
} // namespace

void ZhuZhanTaskPanel::Open(const ZhuZhanVo& vo, const StaticZhuZhanVo* row, int32_t pos) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhuZhanTaskPanel);
    // A panel that could not be opened, or an object without this component, is passed over
    // silently.
    if (auto* p = go ? go->GetComponent<ZhuZhanTaskPanel>() : nullptr) p->Create(vo, row, pos);
}

void ZhuZhanTaskPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("taskBar", taskBar);
    v.Field("heroIcons", heroIcons);
    v.Field("txtAddSS", txtAddSS);
    v.Field("txtAddSSS", txtAddSSS);
    v.Field("txtAddZhuanShu", txtAddZhuanShu);
    v.Field("txtTitle", txtTitle);
    v.Field("btnStart", btnStart);
    v.Field("btnGiveup", btnGiveup);
    v.Field("btnFinish", btnFinish);
}

void ZhuZhanTaskPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnStart, &btnGiveup, &btnFinish}) BindClick(b->Get(), "BtnClick", &ZhuZhanTaskPanel::BtnClick);
    // The answer to a start or give-up request arrives as this message and switches the buttons.
    listeners_.Add(ZhuZhanModel::kPd, RefCallback(this, &ZhuZhanTaskPanel::ShowView));
}

void ZhuZhanTaskPanel::Create(const ZhuZhanVo& vo, const StaticZhuZhanVo* row, int32_t p) {
    zhuZhanVo = vo;
    staticZhuZhanVo = row;
    pos = p;
    ShowView();
}

// True when the running task belongs to this hero and to this very slot. The slot being worked on
// is taskProgress + 2: progress 0 means slot 2, progress 2 means slot 4. True also guarantees that
// the model exists.
bool ZhuZhanTaskPanel::OwnTaskRuns() const {
    const ZhuZhanModel* m = ZhuZhanModel::Current();
    return m && m->id == zhuZhanVo.heroTemplateId && pos == zhuZhanVo.taskProgress + 2;
}

void ZhuZhanTaskPanel::ShowView(const EventParam&) {
    // The record as the server now has it (its progress moves on when a slot opened).
    if (ZhuZhanModel* m = ZhuZhanModel::Current())
        if (const ZhuZhanVo* now = m->GetZuZhan(zhuZhanVo.heroTemplateId)) zhuZhanVo = *now;
    // Only the first icon is used here, for the slot's exclusive hero; the others stay hidden.
    for (auto& ref : heroIcons)
        if (HeroIcon* i = ref.Get()) i->gameObject()->SetActive(false);
    if (HeroIcon* first = heroIcons.empty() ? nullptr : heroIcons[0].Get()) {
        first->gameObject()->SetActive(true);
        auto vo = std::make_shared<SimpleHeroVo>();
        vo->templateId = ZhuZhanUi::ZhuanShu(staticZhuZhanVo, pos);
        first->CreateRankIcon(vo);
    }
    // The three labels show the same attribute, scaled by the row's percentages for an SS, an SSS
    // and an exclusive hero.
    if (const AttributeVo* att = ZhuZhanUi::SlotAtt(staticZhuZhanVo, pos)) {
        const std::string prefix = AITool::GetAttributeDesc(att->attLogic) + "+";
        ScreenKit::Text(txtAddSS, prefix + std::to_string(ZhuZhanUi::Value(staticZhuZhanVo->ssPercent, att->attValue)));
        ScreenKit::Text(txtAddSSS, prefix + std::to_string(ZhuZhanUi::Value(staticZhuZhanVo->sssPercent, att->attValue)));
        ScreenKit::Text(txtAddZhuanShu, prefix + std::to_string(ZhuZhanUi::Value(staticZhuZhanVo->zhuanshuPercent, att->attValue)));
    }
    ScreenKit::Text(txtTitle, "助战位" + std::to_string(pos) + "开启任务");
    const ZhuZhanModel* m = ZhuZhanModel::Current();
    const bool own = OwnTaskRuns();
    if (ZhuanShengTaskBar* bar = taskBar.Get()) {
        // The type inside the std::any differs on purpose: the running task with its progress
        // here, a plain int task id when it is not running.
        if (own) bar->Create(std::any(m->task));
        else bar->Create(std::any(int(SlotTask(staticZhuZhanVo, pos))));
    }
    if (own) {
        // The model can be used without a check because OwnTaskRuns has already required it.
        const StaticShenQiTaskVo* row = TaskRow(m->task.id);
        // With a target of 10, num = 10 shows the finish button and num = 9 the give-up button. A
        // task without a static row counts as not done, so it can still be given up.
        const bool done = row && m->task.num >= row->target;
        ScreenKit::Show(btnStart, false);
        ScreenKit::Show(btnFinish, done);
        ScreenKit::Show(btnGiveup, !done);
    } else {
        ScreenKit::Show(btnStart, true);
        // Greyed while any hero's task runs. The button remains visible, and StartTask uses the
        // same "id > 0" test to explain the refusal.
        AITool::SetImgGrey(btnStart.Get(), m && m->id > 0);
        ScreenKit::Show(btnFinish, false);
        ScreenKit::Show(btnGiveup, false);
    }
}

void ZhuZhanTaskPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    plat::ObjRef self(this);
    // Copied into a local so that the confirm callback captures the plain id and not this panel,
    // which may be closed by then.
    const int32_t hero = zhuZhanVo.heroTemplateId;
    if (btn == btnStart.Get()) return StartTask();
    if (btn == btnGiveup.Get()) {
        // The first argument of Send selects the action: 1 starts, 2 finishes, 3 gives up.
        ScreenKit::Confirm("是否要放弃正在进行的任务", self, [hero] { ZuZhanTaskPacket::Send(3, hero); });
    } else if (btn == btnFinish.Get()) {
        ZuZhanTaskPacket::Send(2, hero);
        ScreenKit::Close(PANEL_ID::ZhuZhanTaskPanel);
        ScreenKit::Tip("激活成功！");
    }
}

// Tests run from general to specific, and the first that fails gives its message: a task already
// running, then the earlier slot, and for slot 4 the rebirth count before the earlier slot.
void ZhuZhanTaskPanel::StartTask() {
    const ZhuZhanModel* m = ZhuZhanModel::Current();
    // Without a model this is -1, the same value as for no running task.
    const int32_t running = m ? m->id : -1;
    if (running > 0) {
        if (running == zhuZhanVo.heroTemplateId) return ScreenKit::Tip("已有助战位的开启任务正在进行中");
        const StaticHeroVo* other = SquadUi::HeroRow(running);
        return ScreenKit::Tip((other ? other->heroName : std::string()) + "的助战任务正在进行，无法开始新的助战任务");
    }
    // Slots open in order: slot 3 needs progress exactly 1 and slot 4 exactly 2, which agrees with
    // the taskProgress + 2 rule in OwnTaskRuns.
    if (pos == 3 && zhuZhanVo.taskProgress != 1) return ScreenKit::Tip("助战位2开启后才可以开始任务");
    if (pos == 4) {
        if (ZhuZhanModel::ZhuanShen() < 4) return ScreenKit::Tip("4转之后才可开始任务");
        if (zhuZhanVo.taskProgress != 2) return ScreenKit::Tip("助战位3开启后才可以开始任务");
    }
    const int32_t hero = zhuZhanVo.heroTemplateId;
    ScreenKit::Confirm("同时只能进行一个助战位的开启任务，是否确定开启？", plat::ObjRef(this),
                      [hero] { ZuZhanTaskPacket::Send(1, hero); });
}
