/*
 * Connects the word event to the rest of the client. RegisterJiZi queues RegisterModel, fills the
 * hooks and registers the panel and bar components. RegisterModel gives a DataPool the model's
 * factory, its message route and its reset step, so message 1128 runs through Update and then
 * Feed. The hooks are function pointers through which shared activity and main screen code reaches
 * this feature.
 */
#include "shop/activity/jizi/RegisterJiZi.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "hub/MainPanelHooks.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/ActiveJiZiBox.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/activity/jizi/JiZiBar.h"
#include "shop/activity/jizi/JiZiConfirmPanel.h"
#include "shop/activity/jizi/JiZiDuiHuanBar.h"
#include "shop/activity/jizi/JiZiDuiHuanPanel.h"
#include "shop/activity/jizi/JiZiHeChengPanel.h"
#include "shop/activity/jizi/JiZiHuiShouPanel.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "shop/activity/jizi/JiZiPanel.h"
#include "shop/activity/jizi/JiZiRequests.h"
#include "shop/activity/jizi/JiZiRulePanel.h"
#include "shop/activity/jizi/JiZiTaskPanel.h"
#include "ui/panels/UIManager.h"

namespace {

using R = RedPointReads;

// The red dots read their own copy, made after each message and before its event.
void Feed(const JiZiModel& m) {
    // A new object for each message, swapped in at the end, so a reader that still holds the
    // earlier one sees it unchanged.
    auto r = std::make_shared<R::JiZi>();
    for (const Active15Vo& c : m.cells) r->cells.push_back({c.id, c.num, c.tip});
    r->duihuanTip = m.duihuanTip;
    r->jiziIds = m.jiziIds;
    r->jiziTimes = m.jiziTimes;
    R::Get().jizi = std::move(r);
}

void RegisterModel(DataPool& pool) {
    pool.factories.jiziModel = [] { return MakeOwnedService<JiZiModel>(); };
    pool.SetRoute(JiZiModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
        JiZiModel* m = p.jiziModel.get();
        // A message that arrives while no model exists is dropped.
        if (!m) return;
        m->Update(msg);
        // Has to follow Update, since it copies the new tasks and counts as well as the hint that
        // the first message sets.
        Feed(*m);
    });
    // The model outlives resets; a new login starts from nothing.
    pool.resetSteps.push_back([](DataPool& p) {
        // Assigning in place keeps the model's address valid for code that holds it. It also puts
        // firstInit back to true, so the next login's first message reads the hint under its own
        // key.
        if (JiZiModel* m = p.jiziModel.get()) *m = JiZiModel();
        // The snapshot is separate from the model and must be dropped too, or the red dots would
        // go on reading the last player's data until the next message.
        R::Get().jizi.reset();
    });
}

} // namespace

void FillJiZiHooks() {
    ActiveXueJingModel::sendJiZiStart = &JiZiRequests::SendAllData;
    // The pointer leads into the model's cells, so callers should use it at once and not keep it
    // past the next message. It is null without a model or a matching record.
    ActiveJiZiBox::getActive = [](int32_t id) -> const Active15Vo* {
        const JiZiModel* m = JiZiModel::Current();
        return m ? m->GetActive(id) : nullptr;
    };
    ActiveJiZiBox::sendClaim = [](int32_t id) {
        // The task's id turns this operation into a claim; JiZiTaskPanel::SendState sends it with
        // 0.
        JiZiPacket pkt(JiZiPacket::TASK, id);
        ScreenKit::Send(pkt);
    };
    ActiveJiZiBox::claimPktId = JiZiPacket::kPktId;
    UIManager::hooks.fillJiZiHuiShou = [](plat::GameObject* panel, const std::string& rewards) {
        // A null panel, or one without this component, is passed over and no text is written.
        if (JiZiHuiShouPanel* p = panel ? panel->GetComponent<JiZiHuiShouPanel>() : nullptr) p->Create(rewards);
    };
    // The main screen's start turns in the words left after the event.
    MainPanelHooks::hooks.sendJiZiGuiQi = &JiZiRequests::SendJiZiGuiQiPacket;
}

void RegisterJiZi() {
    // A second call would queue RegisterModel again, and with it a second reset step for each
    // pool, so the flag lets only the first through.
    static bool done = false;
    if (done) return;
    done = true;
    DataPool::featureRegistrations.push_back(RegisterModel);
    FillJiZiHooks();
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<JiZiPanel>();
    r.Register<JiZiRulePanel>();
    r.Register<JiZiHuiShouPanel>();
    r.Register<JiZiTaskPanel>();
    r.Register<JiZiBar>();
    r.Register<JiZiHeChengPanel>();
    r.Register<JiZiDuiHuanPanel>();
    r.Register<JiZiDuiHuanBar>();
    r.Register<JiZiConfirmPanel>();
}
