/*
 * Connects the camp war to the rest of the client: screen components, hooks of other features, and
 * the model with its requests and routes. RegisterCampWar does the component and hook part at once
 * and queues RegisterCampWarModels for the data pool. Each routed message updates the model first;
 * those that change what the main screen or the red dots show are followed by a fresh copy of that
 * state. The readers thus work from plain copied values and need not know the model. For a
 * replayed battle it also builds the comment view and fits it into the battle's depths and layer.
 */
#include "pvp/campwar/RegisterCampWar.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "battle/screens/BattlePanel2Hooks.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "ui/widgets/ScreenKit.h"
#include "hub/MainHubData.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogBar.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanMainPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoBar.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanResultPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiJuDianCell.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiPanel.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuCell.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuManager.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuView.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanBar.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuInfoBar.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuInfoPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuPanel.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenBar.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCell.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCellIcon.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanBaoMingPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanRankBar.h"
#include "pvp/campwar/panels/ZhenYingZhanRankPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanShopItemBar.h"
#include "pvp/campwar/panels/ZhenYingZhanShopPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanTaskBar.h"
#include "pvp/campwar/panels/ZhenYingZhanTaskPanel.h"
#include "pvp/replay/RoundResultPanel.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "social/mail/EmailVo.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelLoader.h"

namespace {

// What the main screen and the red dots read of the war, copied after each message that
// changes it.
void CopyToHub(const ZhenYingModel& m) {
    const ZhenYingData& d = m.zhenYingData;
    // The main screen's data may not exist yet; the red-dot copy below is made regardless.
    if (MainHubData* hub = MainHubData::current) hub->zhenYing = {d.day, d.baoming, d.startTime, d.endTime};
    // Built as a new object and put in place at the end, so a reader sees either the old snapshot
    // or the complete new one, and lists from earlier messages do not pile up.
    auto r = std::make_shared<RedPointReads::ZhenYing>();
    r->startTime = d.startTime;
    r->endTime = d.endTime;
    r->baoming = d.baoming;
    r->road = d.road;
    r->day = m.day;
    // Just the fields the red dots need are copied, so later changes to the model's entries stay
    // unseen until the next copy.
    for (const auto& b : m.biwuList) r->biwuList.push_back({b->rank, b->ya1, b->ya2});
    for (const auto& t : m.taskList) r->taskList.push_back({t->id, t->num, t->hadGetReward});
    for (const auto& mail : m.zhenYingEmailData.cells) r->email.push_back({mail->reward, mail->getReward});
    // The function itself is handed over, not its result, so the time is worked out when a red dot
    // is evaluated and the red-dot code need not include the finals screen.
    r->GetYaZhuTime = &ZhenYingZhanJueZhanMainPanel::GetYaZhuTime;
    RedPointReads::Get().zhenYing = std::move(r);
}

// The war data after a saved sign-up tells whether it took.
void TellSignUp(ZhenYingModel& m) {
    if (!m.baomingSent) return;
    // The flag covers a single answer: it drops whether or not baoming is set, so a refused
    // sign-up cannot cause a tip on some later refresh.
    m.baomingSent = false;
    if (m.zhenYingData.baoming) ScreenKit::Tip("报名成功");
}

// Sends two requests in a fixed order, the war data first and then GETALLDATA, each in a packet of
// its own. Without a running GameMain there is nothing to send through, and the call does nothing.
void SendStart() {
    GameMain* gm = GameMain::instance;
    if (!gm) return;
    for (int operate : {ZhenYingBiWuPacket::GETZHENYINGDATA, ZhenYingBiWuPacket::GETALLDATA}) {
        ZhenYingBiWuPacket pkt(operate);
        gm->Send(pkt);
    }
}

// The battle view took its depths when it opened; the comments made later are lifted just
// above its highest one, still below the next screen (which starts 50 higher), such as the
// round result.
void CreateBattleDanMuView(plat::GameObject* holder) {
    // The view has to exist under the holder before anything else, as its width, its panels and
    // the screen above it are all read from the live objects.
    plat::GameObject* view = PanelLoader::Instantiate(ZhenYingZhanDanMuView::kTemplate, holder);
    // Instantiating puts the view at the holder's centre; the comments enter at the view's
    // right edge, so the view goes half its width to the right, as on the board.
    const ZhenYingZhanDanMuView* comments = view ? view->GetComponent<ZhenYingZhanDanMuView>() : nullptr;
    // The cast comes before the division, so an odd width keeps its half: 1001 gives 500.5, where
    // integer division would give 500.
    if (comments && comments->widget) view->SetLocalPosition({float(comments->widget->width()) / 2, 0, 0});
    // A view that failed to load leaves screen null, which turns into kNoDepth below; that single
    // early return therefore also guards the uses of view after it.
    const BasePanel* screen = view ? holder->GetComponentInParent<BasePanel>() : nullptr;
    const int top = screen ? screen->GetMaxDepth() : BasePanel::kNoDepth;
    if (top == BasePanel::kNoDepth) return;
    // The view's panels all get the same depth. With a highest battle depth of 37 they go to 38,
    // still well under a next screen that starts at 87.
    for (plat::UIPanel* p : view->GetComponentsInChildren<plat::UIPanel>(true)) p->SetDepth(top + 1);
    // Objects made from a template bring their own layer; the whole subtree takes the holder's, so
    // it is drawn by the same camera as the battle.
    view->SetLayerRecursively(holder->layer());
}

// Runs against a given pool and sets up three things on it: how the model is made, what is asked
// at start, and where each message goes.
void RegisterCampWarModels(DataPool& pool) {
    pool.factories.zhenYingModel = [] {
        auto m = MakeOwnedService<ZhenYingModel>();
        // Publishes the fresh model's state at once, so the readers do not keep what an earlier
        // model left there.
        CopyToHub(*m);
        return m;
    };
    pool.AddStartRequest({.place = 50, .send = &SendStart}); // after the arenas, whatever the progress
    using M = ZhenYingModel;
    // Pairs each message number with the update method that parses it; the shared signature lets
    // one loop install all eight.
    const std::pair<int, void (M::*)(const nlohmann::json&)> routes[] = {
        {M::kPdBattle, &M::UpdateBattle}, {M::kPdEmail, &M::UpdateEmail},   {M::kPdBiWu, &M::UpdateBiWu},
        {M::kPdData, &M::UpdateData},     {M::kPdBuZhen, &M::UpdateBuZhen}, {M::kPdTask, &M::UpdateTask},
        {M::kPdDanMu, &M::UpdateDanMu},   {M::kPdLog, &M::UpdateLog}};
    for (const auto& route : routes) {
        // named copies: a lambda cannot capture a structured binding on every compiler we build with
        const int pd = route.first;
        const auto op = route.second;
        // Marks the messages whose data CopyToHub reads: war data, BiWu list, email cells and task
        // list. A field added to that copy may need its message added here.
        const bool hub = pd == M::kPdData || pd == M::kPdBiWu || pd == M::kPdEmail || pd == M::kPdTask;
        // The handler outlives the loop, hence the copies; the model is not captured but looked up
        // in the pool passed in, so a replaced model is picked up by itself.
        pool.SetRoute(pd, [pd, op, hub](DataPool& p, const nlohmann::json& msg) {
            if (!p.zhenYingModel) return;
            (p.zhenYingModel.get()->*op)(msg);
            if (hub) CopyToHub(*p.zhenYingModel);
            // Comes after the update, because the tip looks at the baoming value this very message
            // has just stored.
            if (pd == M::kPdData) TellSignUp(*p.zhenYingModel);
        });
    }
}

} // namespace

// Component registration and hook assignment run on every call, while the queued model
// registration at the end is limited to the first.
void RegisterCampWar() {
    plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
    registry.Register<ZhenYingZhanPanel>();
    registry.Register<ZhenYingZhanTaskPanel>();
    registry.Register<ZhenYingZhanTaskBar>();
    registry.Register<ZhenYingZhanBaoMingPanel>();
    registry.Register<ZhenYingZhanBuZhenPanel>();
    registry.Register<ZhenYingZhanBuZhenCellIcon>();
    registry.Register<ZhenYingZhanBuZhenCell>();
    registry.Register<ZhenYingZhanBuZhenBar>();
    registry.Register<ZhenYingZhanHuiZhanMainPanel>();
    registry.Register<ZhenYingZhanZhunBeiPanel>();
    registry.Register<ZhenYingZhanZhunBeiJuDianCell>();
    registry.Register<ZhenYingZhanRankPanel>();
    registry.Register<ZhenYingZhanRankBar>();
    registry.Register<ZhenYingZhanJueZhanMainPanel>();
    registry.Register<ZhenYingZhanJueZhanPanel>();
    registry.Register<ZhenYingZhanJueZhanBar>();
    registry.Register<ZhenYingZhanYaZhuPanel>();
    registry.Register<ZhenYingZhanYaZhuInfoPanel>();
    registry.Register<ZhenYingZhanYaZhuInfoBar>();
    registry.Register<ZhenYingZhanResultPanel>();
    registry.Register<ZhenYingZhanHuiZhanLogPanel>();
    registry.Register<ZhenYingZhanHuiZhanLogBar>();
    registry.Register<ZhenYingZhanHuiZhanVideoPanel>();
    registry.Register<ZhenYingZhanHuiZhanVideoBar>();
    registry.Register<ZhenYingZhanHuiZhanPanel>();
    registry.Register<ZhenYingZhanDanMuManager>();
    registry.Register<ZhenYingZhanDanMuView>();
    registry.Register<ZhenYingZhanDanMuCell>();
    // The replayed camp-war battles carry the comments too, over the battle's upper half.
    BattlePanel2Hooks::hooks.createDanMuView = &CreateBattleDanMuView;
    registry.Register<ZhenYingZhanShopPanel>();
    registry.Register<ZhenYingZhanShopItemBar>();
    // The activity hub lists the camp war while its window runs.
    ActiveTotalHooks::hooks.zhenYingWindow = [] {
        // Looked up on every call, as the pool and its model can appear after this hook is set;
        // until then an empty Window is returned.
        const DataPool* pool = DataPool::instance;
        const ZhenYingModel* m = pool ? pool->zhenYingModel.get() : nullptr;
        return m ? ActiveTotalHooks::Window{m->zhenYingData.startTime, m->zhenYingData.endTime} : ActiveTotalHooks::Window{};
    };
    // A local static is initialised once per process, so a second call does not push the
    // registration again, which would otherwise add the start request twice to a pool.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterCampWarModels);
        RoundResultPanel::FillFromBattle(PANEL_ID::ZhenYingZhanResultPanel);
        return true;
    }();
    (void)once;
}
