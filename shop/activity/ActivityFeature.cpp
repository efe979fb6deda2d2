/*
 * Wires the activity windows into the rest of the client, one startup phase at a time. The
 * component phase registers the panel, row and cell types and fills hook slots that the dungeon,
 * level, recruit, rebirth and main-screen code declares, so those layers get activity data without
 * including these headers. The data phase gives the pool a factory for each model and routes
 * server messages to it, followed by a copy into the hub's own records. The getters installed here
 * capture nothing and look their model up at call time, which lets them be installed before a
 * model exists and keeps them valid if one is replaced.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "campaign/dungeon/DailyHooks.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "core/Opcodes.h"
#include "herocraft/rebirth/RebirthHooks.h"
#include "herocraft/recruit/RecruitReads.h"
#include "hub/HubReads.h"
#include "hub/MainPanelHooks.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Messages.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/Active15Bar.h"
#include "shop/activity/Active15Box.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active15Panel.h"
#include "shop/activity/Active7Bar.h"
#include "shop/activity/Active7Box.h"
#include "shop/activity/Active7Model.h"
#include "shop/activity/Active7Panel.h"
#include "shop/activity/ActiveJiZiBox.h"
#include "shop/activity/ActiveTotalPanel.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/ActivityHubCopy.h"
#include "shop/activity/DoubleSystem.h"
#include "shop/activity/DoubleSystemPanel.h"
#include "shop/activity/DoubleTipPanel.h"
#include "shop/activity/DoubleTitleCell.h"
#include "shop/activity/LaoQuQianDaoBar.h"
#include "shop/activity/LaoQuQianDaoCell.h"
#include "shop/activity/LaoQuQianDaoPanel.h"
#include "shop/activity/LaoQuVo.h"
#include "shop/activity/QianDaoBar.h"
#include "shop/activity/QianDaoPanel.h"
#include "shop/activity/XueJingUpPanel.h"
#include "shop/activity/jizi/JiZiBar.h"
#include "shop/activity/jizi/JiZiConfirmPanel.h"
#include "shop/activity/jizi/JiZiDuiHuanBar.h"
#include "shop/activity/jizi/JiZiDuiHuanPanel.h"
#include "shop/activity/jizi/JiZiHeChengPanel.h"
#include "shop/activity/jizi/JiZiHubCopy.h"
#include "shop/activity/jizi/JiZiHuiShouPanel.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "shop/activity/jizi/JiZiPanel.h"
#include "shop/activity/jizi/JiZiRequests.h"
#include "shop/activity/jizi/JiZiRulePanel.h"
#include "shop/activity/jizi/JiZiTaskPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

// The activity windows: the double-reward and blood-crystal events, the goals, the sign-ins, the
// word-collect event and the daily panel's activity hub.
void RegisterActivityFeature(FeaturePhase phase) {
    // Each phase does its own part only; a phase that is not listed here passes through without
    // effect.
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The double-reward and blood-crystal events, and what the layers below read of them.
        registry.Register<DoubleSystemPanel>();
        // DoubleSystemPanel looks for this component on each cell it instantiates and skips a cell
        // that lacks it, without logging.
        registry.Register<DoubleTitleCell>();
        registry.Register<DoubleTipPanel>();
        registry.Register<XueJingUpPanel>();
        DailyHooks::Slots& d = DailyHooks::hooks;
        // Without a model the pair is {0, 0}, which reads as a closed window because the window
        // test needs start < now < end. The pair's type is spelled out in that branch because two
        // plain zeros would make a pair of int, and the two branches have to agree.
        d.fubenOpenWindow = [] {
            const ActiveXueJingModel* m = DoubleSystem::Model();
            return m ? std::pair{m->fubenOpenStartTime, m->fubenOpenEndTime} : std::pair<int64_t, int64_t>{0, 0};
        };
        // The function itself goes into the slot, so type -1 keeps its meaning of any window and a
        // missing model answers false.
        d.doubleSystem = &DoubleSystem::IsOpen;
        // The start and the end are read through separate slots, each with its own null check;
        // both give 0 while there is no model, which again reads as closed.
        RecruitReads::reads.xueJingStartTime = [] {
            const ActiveXueJingModel* m = DoubleSystem::Model();
            return m ? m->startTime : 0;
        };
        RecruitReads::reads.xueJingEndTime = [] {
            const ActiveXueJingModel* m = DoubleSystem::Model();
            return m ? m->endTime : 0;
        };

        // The seven- and fifteen-day goals and the sign-ins.
        registry.Register<Active7Panel>();
        registry.Register<Active15Panel>();
        registry.Register<Active7Bar>();
        registry.Register<Active15Bar>();
        registry.Register<Active7Box>();
        registry.Register<Active15Box>();
        registry.Register<ActiveJiZiBox>();
        registry.Register<QianDaoPanel>();
        registry.Register<QianDaoBar>();
        registry.Register<LaoQuQianDaoPanel>();
        registry.Register<LaoQuQianDaoBar>();
        registry.Register<LaoQuQianDaoCell>();
        // The same bonus goes to three layers, each through a slot of its own, so a change to how
        // it is computed or converted has to be made in all three lines. The cast fixes the
        // lambda's return type to int.
        DailyHooks::hooks.laoquAddExp = [] { return int(LaoQuVo::AddExp()); };
        GameLevelHooks::hooks.laoQuAddExp = [] { return int(LaoQuVo::AddExp()); };
        RebirthHooks::hooks.laoQuAddExp = [] { return int(LaoQuVo::AddExp()); };
        // A missing model answers -1 here, not the 0 that the blood-crystal times above use, so
        // the two kinds of getter cannot share one check for absence. The int64_t cast keeps both
        // branches in 64 bits.
        GameLevelHooks::hooks.active15StartTime = [] {
            const Active15Model* m = Active15Model::Current();
            return m ? m->startTime : int64_t(-1);
        };

        // The word-collect event.
        registry.Register<JiZiPanel>();
        registry.Register<JiZiRulePanel>();
        registry.Register<JiZiHuiShouPanel>();
        registry.Register<JiZiTaskPanel>();
        registry.Register<JiZiBar>();
        registry.Register<JiZiHeChengPanel>();
        registry.Register<JiZiDuiHuanPanel>();
        registry.Register<JiZiDuiHuanBar>();
        registry.Register<JiZiConfirmPanel>();
        // This slot is static, so it belongs to the class and not to one model; it can be filled
        // now, before the data phase has even registered the model's factory.
        ActiveXueJingModel::sendJiZiStart = &JiZiRequests::SendAllData;
        // Null stands both for no model yet and for whatever id GetActive answers with null, so
        // the box cannot tell the two apart.
        ActiveJiZiBox::getActive = [](int32_t id) -> const Active15Vo* {
            const JiZiModel* m = JiZiModel::Current();
            return m ? m->GetActive(id) : nullptr;
        };
        // The goal id travels with the TASK operation, which is what sets this claim apart from
        // other requests made with the same packet class.
        ActiveJiZiBox::sendClaim = [](int32_t id) {
            JiZiPacket pkt(JiZiPacket::TASK, id);
            ScreenKit::Send(pkt);
        };
        // This is the id of the packet type that sendClaim builds. The two slots have to change
        // together, or the box would hold the id of a different request.
        ActiveJiZiBox::claimPktId = JiZiPacket::kPktId;
        // A null panel, or one without the JiZiHuiShouPanel component, is left as it is and the
        // rewards text is dropped silently.
        UIManager::hooks.fillJiZiHuiShou = [](plat::GameObject* panel, const std::string& rewards) {
            if (JiZiHuiShouPanel* p = panel ? panel->GetComponent<JiZiHuiShouPanel>() : nullptr) p->Create(rewards);
        };
        // The main screen's start turns in the words left after the event.
        MainPanelHooks::hooks.sendJiZiGuiQi = &JiZiRequests::SendJiZiGuiQiPacket;

        // The daily panel's activity hub.
        registry.Register<ActiveTotalPanel>();
        // The daily panel enters its activity tab by name: the hub stands above it.
        plat::Messages::Register<ActiveTotalPanel>("EnterPanel", &ActiveTotalPanel::EnterPanel);
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // Only the recipe is stored here; no model is constructed until the pool calls its
        // factory.
        pool.factories.activeXueJingModel = [] { return MakeOwnedService<ActiveXueJingModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_ACTIVEXUEJING, ModelRoute(&DataPool::activeXueJingModel));
        // The red dots read the mini-game and word-collect windows of the same message.
        pool.AddRoute(Opcodes::RESPONSE_ACTIVEXUEJING, [](DataPool& p, const nlohmann::json&) {
            // The copy reads the model and ignores the message, so it has to run after the route
            // above has applied the update; run earlier, it would hand the red dots the previous
            // windows.
            if (const ActiveXueJingModel* m = p.activeXueJingModel.get()) CopyToHub(*m);
        });

        // The goals and sign-ins.
        pool.factories.active7Model = [] { return MakeOwnedService<Active7Model>(); };
        pool.factories.active15Model = [] { return MakeOwnedService<Active15Model>(); };
        pool.factories.laoquVo = [] { return MakeOwnedService<LaoQuVo>(); };
        // CopyToHub is an overload set, and the model type of each route decides which overload is
        // taken. A new model routed this way therefore needs its own overload in ActivityHubCopy.
        pool.SetRoute(Active7Model::kPd, ModelRoute(&DataPool::active7Model, &Active7Model::Update, &CopyToHub));
        pool.SetRoute(Opcodes::RESPONSE_ACTIVE15, ModelRoute(&DataPool::active15Model, &Active15Model::Update, &CopyToHub));
        pool.SetRoute(LaoQuVo::kPd, ModelRoute(&DataPool::laoquVo, &LaoQuVo::Update, &CopyToHub));

        // The word-collect event.
        pool.factories.jiziModel = [] { return MakeOwnedService<JiZiModel>(); };
        pool.SetRoute(JiZiModel::kPd, ModelRoute(&DataPool::jiziModel, &JiZiModel::Update, &CopyToHub));
        // The model outlives resets; a new login starts from nothing.
        pool.resetSteps.push_back([](DataPool& p) {
            // Assigning a blank model clears it in place, so pointers to the object stay valid
            // across the reset. The hub's copy has to go in the same step, since otherwise the red
            // dots would keep reading the previous login's words.
            if (JiZiModel* m = p.jiziModel.get()) *m = JiZiModel();
            HubReads::Get().jizi.reset();
        });
        break;
    }
    }
}
