/*
 * Plugs the battlefield and its event copy into the rest of the game, in two phases. The component
 * phase registers the screen classes and fills the hooks through which the activity hub, the shop
 * dialog and the battle panel reach this feature. The data pool phase supplies factories for the
 * models, routes that feed them server messages, and a start request. The hooks run later, so
 * those that read a model look it up anew on each call and give zero, false or a default window
 * when it is absent. A further route drops battle records whose hub panel is closed.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangBuffPanel.h"
#include "pvp/battlefield/events/ZhanChangChuShiConfirmPanel.h"
#include "pvp/battlefield/events/ZhanChangChuShiPanel.h"
#include "pvp/battlefield/events/ZhanChangJueXingPanel.h"
#include "pvp/battlefield/events/ZhanChangSkillComponent.h"
#include "pvp/battlefield/events/ZhanChangZhaoMuPanel.h"
#include "pvp/battlefield/events/ZhanChangZhaoMuResultPanel.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChang3Xuan1Component.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangBox.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangChuChiCell.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangChuShiPanel.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangPanel.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanBar.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanCell.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanComponent.h"
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "pvp/battlefield/model/ZhanChangHubCopy.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "pvp/battlefield/panels/ZhanChangBattleLeavePanel.h"
#include "pvp/battlefield/panels/ZhanChangBattlePanel.h"
#include "pvp/battlefield/panels/ZhanChangBattleResultPanel.h"
#include "pvp/battlefield/panels/ZhanChangBattleStartPanel.h"
#include "pvp/battlefield/panels/ZhanChangBuZhenHeroCell.h"
#include "pvp/battlefield/panels/ZhanChangNextBattlePanel.h"
#include "pvp/battlefield/panels/ZhanChangPanel.h"
#include "pvp/battlefield/panels/ZhanChangRemindPanel.h"
#include "pvp/battlefield/shop/ZhanChangShopBar.h"
#include "pvp/battlefield/shop/ZhanChangShopCell.h"
#include "pvp/battlefield/shop/ZhanChangShopPacket.h"
#include "pvp/battlefield/shop/ZhanChangShopPanel.h"
#include "pvp/battlefield/ticker/ZhanChang12WinModel.h"
#include "pvp/battlefield/ticker/ZhanChangTipInfoPanel.h"
#include "pvp/battlefield/ticker/ZhangChangTipComponent.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"
#include "pvp/battlefield/views/ZhanChangFourComponent.h"
#include "pvp/battlefield/views/ZhanChangPreviewPanel.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "shop/store/ShopHooks.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Registers the concrete classes, many of them in pairs of a weekend class and its KuangYe twin.
// The shared screens are templates, so each named subclass is a component type of its own and
// needs its own line.
void RegisterScreens(plat::ComponentRegistry& registry) {
    registry.Register<ZhanChangPanel>();
    registry.Register<KuangYeZhanChangPanel>();
    registry.Register<KuangYeZhanChangBox>();
    registry.Register<KuangYeZhanChangChuShiPanel>();
    registry.Register<KuangYeZhanChang3Xuan1Component>();
    registry.Register<KuangYeZhanChangQuanXuanComponent>();
    registry.Register<KuangYeZhanChangQuanXuanBar>();
    registry.Register<KuangYeZhanChangQuanXuanCell>();
    registry.Register<KuangYeZhanChangChuChiCell>();
    registry.Register<ZhanChangShopPanel>();
    registry.Register<ZhanChangShopBar>();
    registry.Register<ZhanChangShopCell>();
    // The Zhang spelling in this class and its KuangYe twin is their real name; the bars and info
    // panels below use Zhan.
    registry.Register<ZhangChangTipComponent>();
    registry.Register<KuangYeZhangChangTipComponent>();
    registry.Register<ZhanChangTipBar>();
    registry.Register<KuangYeZhanChangTipBar>();
    registry.Register<ZhanChangTipInfoPanel>();
    registry.Register<KuangYeZhanChangTipInfoPanel>();
    registry.Register<ZhanChangRemindPanel>();
    registry.Register<ZhanChangBattlePanel>();
    registry.Register<KuangYeZhanChangBattlePanel>();
    registry.Register<ZhanChangBuZhenCell>();
    registry.Register<KuangYeZhanChangBuZhenCell>();
    registry.Register<ZhanChangBuZhenHeroCell>();
    registry.Register<KuangYeZhanChangBuZhenHeroCell>();
    registry.Register<ZhanChangBuZhenHeroBar>();
    registry.Register<KuangYeZhanChangBuZhenHeroBar>();
    registry.Register<ZhanChangBattleComponent>();
    registry.Register<KuangYeZhanChangBattleComponent>();
    registry.Register<ZhanChangBattleBuffComponent>();
    registry.Register<KuangYeZhanChangBattleBuffComponent>();
    registry.Register<ZhanChangBattleBuffBar>();
    registry.Register<KuangYeZhanChangBattleBuffBar>();
    registry.Register<ZhanChangNextBattlePanel>();
    registry.Register<KuangYeZhanChangNextBattlePanel>();
    // This one has no weekend twin: kResult2 is PANEL_ID::NONE in ZhanChangTraits.
    registry.Register<KuangYeZhanChangBattleResultPanel2>();
    registry.Register<ZhanChangBattleResultPanel>();
    registry.Register<KuangYeZhanChangBattleResultPanel>();
    registry.Register<ZhanChangBattleStartPanel>();
    registry.Register<KuangYeZhanChangBattleStartPanel>();
    registry.Register<ZhanChangBattleLeavePanel>();
    registry.Register<KuangYeZhanChangBattleLeavePanel>();
    // The event copy's counterpart is registered near the top, because it comes from a header of
    // its own under kuangye.
    registry.Register<ZhanChangChuShiPanel>();
    registry.Register<ZhanChangSkillComponent>();
    registry.Register<KuangYeZhanChangSkillComponent>();
    registry.Register<ZhanChangChuShiConfirmPanel>();
    registry.Register<KuangYeZhanChangChuShiConfirmPanel>();
    registry.Register<ZhanChangZhaoMuPanel>();
    registry.Register<KuangYeZhanChangZhaoMuPanel>();
    registry.Register<ZhanChangZhaoMuCell>();
    registry.Register<KuangYeZhanChangZhaoMuCell>();
    registry.Register<ZhanChangZhaoMuResultPanel>();
    registry.Register<KuangYeZhanChangZhaoMuResultPanel>();
    registry.Register<ZhanChangJueXingPanel>();
    registry.Register<KuangYeZhanChangJueXingPanel>();
    registry.Register<ZhanChangJueXingHeroBar>();
    registry.Register<KuangYeZhanChangJueXingHeroBar>();
    registry.Register<ZhanChangJueXingHeroCell>();
    registry.Register<KuangYeZhanChangJueXingHeroCell>();
    registry.Register<ZhanChangJueXingResultPanel>();
    registry.Register<KuangYeZhanChangJueXingResultPanel>();
    registry.Register<ZhanChangBuffCell>();
    registry.Register<KuangYeZhanChangBuffCell>();
    registry.Register<ZhanChangBuffBar>();
    registry.Register<KuangYeZhanChangBuffBar>();
    registry.Register<ZhanChangBuffPanel>();
    registry.Register<KuangYeZhanChangBuffPanel>();
    registry.Register<ZhanChangBuffResultPanel>();
    registry.Register<KuangYeZhanChangBuffResultPanel>();
    registry.Register<ZhanChangFourComponent>();
    registry.Register<KuangYeZhanChangFourComponent>();
    registry.Register<ZhanChangChaKanPanel>();
    registry.Register<KuangYeZhanChangChaKanPanel>();
    registry.Register<ZhanChangDingWeiDescPanel>();
    registry.Register<KuangYeZhanChangDingWeiDescPanel>();
    registry.Register<ZhanChangPreviewHeroIcon>();
    registry.Register<KuangYeZhanChangPreviewHeroIcon>();
    registry.Register<ZhanChangPreviewPanel>();
    registry.Register<KuangYeZhanChangPreviewPanel>();
}

// A run's record is replayed only inside its hub; one that arrives with no hub open would sit
// at the queue's head for good.
void DropOrphanRecords(DataPool& pool, const nlohmann::json&) {
    // With no UI manager no hub can be found open, so records of both battlefield types are
    // dropped in that case too.
    UIManager* ui = UIManager::instance;
    // The message itself is ignored and the whole queue is scanned, so a record has to be in
    // battleModels already when this route runs. The loop header has no increment: a kept record
    // steps forward, while a dropped one carries on from the iterator that erase returns, as the
    // old one is no longer valid.
    for (auto it = pool.battleModels.begin(); it != pool.battleModels.end();) {
        // An empty entry reads as type 0, which matches neither battlefield type, so it stays in
        // the queue.
        const int type = *it ? (*it)->battleType : 0;
        // Type 20 maps to the weekend hub, 21 to the event copy's hub, and other types to NONE.
        // With only the weekend hub open, a type 20 record stays and a type 21 record is dropped.
        const PANEL_ID hub = type == ZhanChangTraits::kBattleType         ? ZhanChangTraits::kHub
                             : type == KuangYeZhanChangTraits::kBattleType ? KuangYeZhanChangTraits::kHub
                                                                           : PANEL_ID::NONE;
        // Records of other features leave the check here, before a panel is looked up, so this
        // route does not remove them.
        if (hub == PANEL_ID::NONE || (ui && ui->GetPanelById(hub))) {
            ++it;
            continue;
        }
        plat::Log::Error("pd 1011: a battle record of type " + std::to_string(type) + " with no run hub open, dropped");
        it = pool.battleModels.erase(it);
    }
}

// Hands the battle record to the result screen of type P. The test on go comes first because
// GetComponent is called on it. With no object, no record or no P on the object, Create is not
// called.
template <class P>
void Fill(plat::GameObject* go, const BattleResultArgs& args) {
    if (auto* panel = go && args.record ? go->GetComponent<P>() : nullptr) panel->Create(*args.record);
}

} // namespace

// The weekend battlefield and its event copy.
void RegisterBattlefieldFeature(FeaturePhase phase) {
    // A phase without a case here does nothing, so this function can be called for phases the
    // battlefield has no work in.
    switch (phase) {
    case FeaturePhase::Components: {
        RegisterScreens(plat::ComponentRegistry::Global());
        // The activity hub lists the event battlefield while its window runs.
        ActiveTotalHooks::hooks.kuangYeZhanChangWindow = [] {
            // Without a pool or a model the hub gets a default Window, so it has no null to
            // handle.
            const DataPool* pool = DataPool::instance;
            const KuangYeZhanChangModel* m = pool ? pool->kuangYeZhanChangModel.get() : nullptr;
            return m ? ActiveTotalHooks::Window{m->startTime, m->endTime} : ActiveTotalHooks::Window{};
        };
        // The shop's buy dialog charges and sends battlefield purchases through these.
        ShopHooks::hooks.chuanqibi = [] {
            // A missing model reads as a balance of 0.
            const ZhanChangModel* m = ZhanChangTraits::GetModel();
            return m ? m->chuanqibi : 0;
        };
        ShopHooks::hooks.buyZhanChang = [](int32_t id, int32_t num) {
            // Only the request is sent: chuanqibi in the local model is left as it is.
            ZhanChangShopPacket pkt;
            pkt.id = id;
            pkt.num = num;
            ScreenKit::Send(pkt);
        };
        // resultHooks is a static member of BattlePanel, so what is set here applies to battle
        // panels opened later.
        BattleResultHooks& h = BattlePanel::resultHooks;
        // Each battlefield keeps its run in a model of its own, so each has its own hook. A
        // missing model answers that no next battle is possible.
        h.zhanChangCouldNextBattle = [] {
            const ZhanChangModel* m = ZhanChangTraits::GetModel();
            return m && m->GetIfCouldNextBattle();
        };
        h.kuangYeCouldNextBattle = [] {
            const KuangYeZhanChangModel* m = KuangYeZhanChangTraits::GetModel();
            return m && m->GetIfCouldNextBattle();
        };
        // A missing model and a run with nowWinNum at 0 both give 0, so a caller cannot tell them
        // apart.
        h.kuangYeNowWinNum = [] {
            const KuangYeZhanChangModel* m = KuangYeZhanChangTraits::GetModel();
            return m ? m->nowWinNum : 0;
        };
        // False covers a missing model as well as a false GetLastResult.
        h.kuangYeLastWin = [] {
            const KuangYeZhanChangModel* m = KuangYeZhanChangTraits::GetModel();
            return m && m->GetLastResult();
        };
        // What another feature put there first keeps its own screens.
        h.AddFill([](PANEL_ID id, plat::GameObject* go, const std::string&, const BattleResultArgs& args) {
            // True claims the panel id even when Fill found nothing to fill, while false from the
            // default case says the id is not one of these screens. Each case has to name the
            // component that belongs to its id, because Fill looks for exactly that type.
            switch (id) {
            case PANEL_ID::ZhanChangNextBattlePanel: Fill<ZhanChangNextBattlePanel>(go, args); return true;
            case PANEL_ID::ZhanChangBattleResultPanel: Fill<ZhanChangBattleResultPanel>(go, args); return true;
            case PANEL_ID::KuangYeZhanChangNextBattlePanel: Fill<KuangYeZhanChangNextBattlePanel>(go, args); return true;
            case PANEL_ID::KuangYeZhanChangBattleResultPanel: Fill<KuangYeZhanChangBattleResultPanel>(go, args); return true;
            case PANEL_ID::KuangYeZhanChangBattleResultPanel2: Fill<KuangYeZhanChangBattleResultPanel2>(go, args); return true;
            default: return false;
            }
        });
        break;
    }
    case FeaturePhase::DataPool: {
        // The routes below are handed the pool as a parameter, but the start request captures this
        // reference, so the pool has to outlive it.
        DataPool& pool = FeatureDataPool();
        // Only the way to build each model is stored here. These lines create none, which is why
        // the routes below test for null.
        pool.factories.zhanChangModel = [] { return MakeOwnedService<ZhanChangModel>(); };
        pool.factories.kuangYeZhanChangModel = [] { return MakeOwnedService<KuangYeZhanChangModel>(); };
        pool.factories.zhanChang12WinModel = [] { return MakeOwnedService<ZhanChang12WinModel>(); };
        pool.factories.kuangYeZhanChang12WinModel = [] { return MakeOwnedService<KuangYeZhanChang12WinModel>(); };
        // The route is keyed by the model's own kPd, which keeps the message number in one place.
        // A message that arrives while the model is absent is ignored.
        pool.SetRoute(ZhanChang12WinModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (p.zhanChang12WinModel) p.zhanChang12WinModel->Update(m);
        });
        pool.SetRoute(KuangYeZhanChang12WinModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (p.kuangYeZhanChang12WinModel) p.kuangYeZhanChang12WinModel->Update(m);
        });
        pool.SetRoute(ZhanChangModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.zhanChangModel) return;
            // Update has to come before CopyToHub: the copy is taken from the model, so the other
            // order would hand on the state from before this message.
            p.zhanChangModel->Update(m);
            CopyToHub(*p.zhanChangModel);
        });
        // The same steps on the event copy's model; its type also selects the matching CopyToHub.
        pool.SetRoute(KuangYeZhanChangModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.kuangYeZhanChangModel) return;
            p.kuangYeZhanChangModel->Update(m);
            CopyToHub(*p.kuangYeZhanChangModel);
        });
        // Battle results are not the battlefield's alone, so this handler is added with AddRoute,
        // while the model messages above use SetRoute.
        pool.AddRoute(Opcodes::RESPONSE_BATTLE_RESULT, &DropOrphanRecords);
        pool.AddStartRequest({.place = 70, .send = [&pool] { ZhanChangModel::SendStart(pool); }}); // after the plane war; it gates itself
        break;
    }
    }
}
