/*
 * Connects the blood arena to the client. RegisterXueZhan runs its body once: it queues
 * RegisterModels for the data pool, fills hooks of the battle and hero-picker code, and registers
 * the screens. RegisterModels, called with a pool, installs three factories, the message routes
 * and a gated start request. The pool can hold two XueZhanModel objects, and only the one in
 * xueZhanModel feeds the red dots; the mailbox has a snapshot of its own.
 */
#include "pvp/arena/RegisterXueZhan.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/BattlePanel2Hooks.h"
#include "core/DataPool.h"
#include "herocraft/HeroCraftHooks.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/arena/knockout/XueZhanBetReport.h"
#include "pvp/arena/lineup/XueZhanBuZhenBar.h"
#include "pvp/arena/lineup/XueZhanBuZhenCell.h"
#include "pvp/arena/lineup/XueZhanBuZhenCellIcon.h"
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"
#include "pvp/arena/knockout/XueZhanYaZhu2Cell.h"
#include "pvp/arena/knockout/XueZhanYaZhu32Cell.h"
#include "pvp/arena/knockout/XueZhanYaZhuCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell2.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanSmallPanel.h"
#include "pvp/arena/model/XueZhanBiWuPacket.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanEmailPacket.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/model/XueZhanQuanMingPacket.h"
#include "pvp/arena/panels/XueZhanJJCPanel.h"
#include "pvp/arena/panels/XueZhanResultPanel.h"
#include "pvp/arena/panels/XueZhanRewardBar.h"
#include "pvp/arena/panels/XueZhanRewardPanel.h"
#include "pvp/arena/panels/XueZhanRulePanel.h"

namespace {

constexpr int kPdEmail = 1102;

// A plain function with a fixed signature, so that the snapshot can carry its address and the red
// dots can ask for a time without knowing the panel.
int64_t TargetTime(int32_t round, int32_t type) { return XueZhanYaZhuPanel::getTargetTime(round, type); }

// What the red dots read of this server's bracket and the day's race.
void CopyToRedPoints(const XueZhanModel& m) {
    using R = RedPointReads::XueZhan;
    // Builds a separate snapshot and publishes it in the last line, so readers see either the old
    // state or the complete new one.
    auto reads = std::make_shared<R>();
    reads->todayAttackTimes = m.todayAttackTimes;
    reads->todayReward = m.todayReward;
    // Reduces each bout to its index and two ya values. The entries are pointers read without a
    // test, so a list must not contain null; an empty list simply gives an empty one.
    auto copy = [](const XueZhanModel::Bouts& from, std::vector<R::BiWu>& to) {
        for (const auto& b : from) to.push_back({b->index, b->ya1, b->ya2});
    };
    copy(m.biwu32, reads->biwu32);
    copy(m.biwu16, reads->biwu16);
    copy(m.biwu8, reads->biwu8);
    copy(m.biwu4, reads->biwu4);
    // biwu2 is a single pointer, not a list. While the model has none the snapshot's pointer stays
    // null as well, and readers have to allow for that.
    if (m.biwu2) reads->biwu2 = std::make_shared<R::BiWu>(R::BiWu{m.biwu2->index, m.biwu2->ya1, m.biwu2->ya2});
    reads->GetTargetTime = &TargetTime;
    RedPointReads::Get().xueZhan = std::move(reads);
}

void CopyToRedPoints(const XueZhanEmailModel& box) {
    auto reads = std::make_shared<RedPointReads::MailBox>();
    // One pair for each mail, in the order of cells, so position 2 in the snapshot is the mail at
    // position 2 in the box.
    for (const auto& mail : box.cells) reads->push_back({mail->reward, mail->getReward});
    RedPointReads::Get().xueZhanEmail = std::move(reads);
}

// Sends one packet with operate filled in and its other fields left at their defaults. It works
// for packet types that have an assignable operate and that ScreenKit::Send accepts.
template <class Packet>
void SendAll(int operate) {
    Packet pkt;
    pkt.operate = operate;
    ScreenKit::Send(pkt);
}

void RegisterModels(DataPool& pool) {
    pool.factories.xueZhanModel = [] {
        auto m = MakeOwnedService<XueZhanModel>();
        // Publishes the starting values straight away; later snapshots come from the routes set by
        // own.
        CopyToRedPoints(*m);
        return m;
    };
    pool.factories.xuezhanQuanMingModel = [] {
        auto m = MakeOwnedService<XueZhanModel>();
        // Type 1 marks the second model, which shares its class with the first. It makes no
        // snapshot, as that would replace the one taken from xueZhanModel.
        m->xueZhanType = 1;
        return m;
    };
    pool.factories.xueZhanEmail = [] {
        auto m = MakeOwnedService<XueZhanEmailModel>();
        CopyToRedPoints(*m);
        return m;
    };
    // Cleared before the bracket and result routes that feed the report are added.
    XueZhanBetReport::Clear();
    using Op = void (XueZhanModel::*)(const nlohmann::json&);
    // Binds a message id to one method of xueZhanModel, with a fresh red-dot snapshot after it. op
    // is copied into the route, which lives on after this function returns; pool is only borrowed
    // while own is being called.
    auto own = [&pool](int pd, Op op) {
        pool.SetRoute(pd, [op](DataPool& p, const nlohmann::json& msg) {
            if (!p.xueZhanModel) return;
            (p.xueZhanModel.get()->*op)(msg);
            // Has to come last: a snapshot taken before the update would show the state of the
            // previous message.
            CopyToRedPoints(*p.xueZhanModel);
        });
    };
    own(XueZhanModel::kPdBuZhen, &XueZhanModel::UpdateBuZhen);
    own(XueZhanModel::kPd, &XueZhanModel::Update);
    own(XueZhanModel::kPdBiWu, &XueZhanModel::UpdateBiWu);
    // Added beside the UpdateBiWu route just set for the same id, so the model and the report both
    // react to a bracket message.
    pool.AddRoute(XueZhanModel::kPdBiWu, [](DataPool&, const nlohmann::json&) { XueZhanBetReport::OnBracket(); });
    pool.SetRoute(XueZhanModel::kPdQuanMing, [](DataPool& p, const nlohmann::json& msg) {
        // Fills the second model only; the snapshot and the bet report belong to the first and
        // stay as they are.
        if (p.xuezhanQuanMingModel) p.xuezhanQuanMingModel->UpdateBiWu(msg);
    });
    pool.SetRoute(kPdEmail, [](DataPool& p, const nlohmann::json& msg) {
        // Mail that arrives before the mailbox exists is dropped, and the red dots keep their last
        // mail snapshot.
        if (!p.xueZhanEmail) return;
        p.xueZhanEmail->Update(msg);
        CopyToRedPoints(*p.xueZhanEmail);
    });
    // Passes on the request id held in tipData, not anything from the message, so tipData must
    // already describe the request being answered.
    pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) { XueZhanBetReport::OnResult(p.tipData.requestId); });
    // After the ranked arena, once the blood arena is open.
    pool.AddStartRequest({.place = 40, .gate = [](const StartProgress& p) { return p.Past(400); }, .send = [] {
        // Each packet class supplies its own GETALLDATA, since the values need not agree between
        // classes. The three requests go out in this order once the gate has passed.
        SendAll<XueZhanEmailPacket>(XueZhanEmailPacket::GETALLDATA);
        SendAll<XueZhanBiWuPacket>(XueZhanBiWuPacket::GETALLDATA);
        SendAll<XueZhanQuanMingPacket>(XueZhanQuanMingPacket::GETALLDATA);
    }});
}

// The end of a blood-arena replay hands its record to the result; what another feature put in
// the slot first keeps its own screens.
void FillBattleResult() {
    // Keeps the fill that was there before, which must be read before the assignment below or the
    // lambda would end up calling itself. RegisterPvp calls RegisterArena first, so on that path a
    // PVPResultPanel call that reaches this fill goes on to other and is handled there.
    static decltype(BattlePanel::resultHooks.fillPanel) other = BattlePanel::resultHooks.fillPanel.Current();
    BattlePanel::resultHooks.fillPanel = [](PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                            const BattleResultArgs& args) {
        if (id == PANEL_ID::XueZhanResultPanel && call == "Create") {
            auto* result = panel ? panel->GetComponent<XueZhanResultPanel>() : nullptr;
            // Needs both the component and a record. If either is missing nothing is shown, and
            // the call is still not handed to the earlier fill.
            if (result && args.record) result->Create(*args.record);
        } else if (other) {
            other(id, panel, call, args);
        }
    };
}

} // namespace

void RegisterXueZhan() {
    static bool done = false;
    // Keeps the body to one run; a repeat would queue RegisterModels twice.
    if (done) return;
    done = true;
    DataPool::featureRegistrations.push_back(&RegisterModels);
    // Reads NowBattleType on each call, so the battle screen gets the present value and not the
    // one at registration.
    BattlePanel2Hooks::hooks.xueZhanNowBattleType = [] { return XueZhanJJCPanel::NowBattleType; };
    FillBattleResult();
    // The paradise's hero picker leaves out heroes standing in a blood-arena line-up, of either race.
    HeroCraftHooks::hooks.inXueZhan = [](int32_t heroIndex) {
        const DataPool* pool = DataPool::instance;
        if (!pool) return false;
        // Goes through both models and the three lists of each, ending at the first match. A hero
        // in the first model's qianpai is found on the second list, and the remaining four are not
        // searched.
        for (const XueZhanModel* m : {pool->xueZhanModel.get(), pool->xuezhanQuanMingModel.get()}) {
            // A model not created yet is passed over, so the answer then rests on the other one
            // alone.
            if (!m) continue;
            for (const std::vector<int32_t>* lineUp : {&m->zhenrong, &m->qianpai, &m->houpai})
                if (std::find(lineUp->begin(), lineUp->end(), heroIndex) != lineUp->end()) return true;
        }
        return false;
    };
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<XueZhanJJCPanel>();
    r.Register<XueZhanResultPanel>();
    r.Register<XueZhanRulePanel>();
    r.Register<XueZhanYaZhuCell>();
    r.Register<XueZhanYaZhu32Cell>();
    r.Register<XueZhanYaZhu4Cell>();
    r.Register<XueZhanYaZhu2Cell>();
    r.Register<XueZhanYaZhuMiniCell>();
    r.Register<XueZhanYaZhuMiniCell2>();
    r.Register<XueZhanZongLanPanel>();
    r.Register<XueZhanZongLanSmallPanel>();
    r.Register<XueZhanYaZhuPanel>();
    r.Register<XueZhanRewardPanel>();
    r.Register<XueZhanRewardBar>();
    r.Register<XueZhanBuZhenPanel>();
    r.Register<XueZhanBuZhenCellIcon>();
    r.Register<XueZhanBuZhenBar>();
    r.Register<XueZhanBuZhenCell>();
}
