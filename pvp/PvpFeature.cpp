/*
 * Connects the player-versus-player modes (battlefield, ranked arena, blood arena, simulated
 * battle, plane war and camp war) to the rest of the game. The Components phase registers their
 * screens and fills hooks that other features call; the DataPool phase sets model factories,
 * message routes and the requests sent at start. After that a message goes through its route into
 * a model, and what the hub and the red dots need is copied from the model into HubReads. Hooks
 * and routes look up their model each time they run, and cope when it is missing.
 */
#include "pvp/PvpFeature.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/BattlePanel2Hooks.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/GameMain.h"
#include "herocraft/HeroCraftHooks.h"
#include "hub/HubReads.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/arena/knockout/XueZhanBetReport.h"
#include "pvp/arena/knockout/XueZhanYaZhu2Cell.h"
#include "pvp/arena/knockout/XueZhanYaZhu32Cell.h"
#include "pvp/arena/knockout/XueZhanYaZhuCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell2.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanSmallPanel.h"
#include "pvp/arena/lineup/XueZhanBuZhenBar.h"
#include "pvp/arena/lineup/XueZhanBuZhenCell.h"
#include "pvp/arena/lineup/XueZhanBuZhenCellIcon.h"
#include "pvp/arena/lineup/XueZhanBuZhenPanel.h"
#include "pvp/arena/model/JjcBuyReport.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/arena/model/XueZhanBiWuPacket.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanEmailPacket.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/model/XueZhanQuanMingPacket.h"
#include "pvp/arena/panels/DuanWeiCell.h"
#include "pvp/arena/panels/PVPChallengeBar.h"
#include "pvp/arena/panels/PVPDuanWeiInfoPanel.h"
#include "pvp/arena/panels/PVPPanel.h"
#include "pvp/arena/panels/PVPPlayerInfoPanel.h"
#include "pvp/arena/panels/PVPResultPanel.h"
#include "pvp/arena/panels/PVPSeasonResultPanel.h"
#include "pvp/arena/panels/XueZhanJJCPanel.h"
#include "pvp/arena/panels/XueZhanResultPanel.h"
#include "pvp/arena/panels/XueZhanRewardBar.h"
#include "pvp/arena/panels/XueZhanRewardPanel.h"
#include "pvp/arena/panels/XueZhanRulePanel.h"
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
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/panels/BaoXianRemindPanel.h"
#include "pvp/monizhan/panels/MoNiZhanPanel.h"
#include "pvp/monizhan/panels/MoNiZhanResultPanel.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBar.h"
#include "pvp/monizhan/panels/MoNiZhanRewardBox.h"
#include "pvp/monizhan/panels/MoNiZhanRewardPanel.h"
#include "pvp/planewar/finals/WeiMianZhanEmailRewardPanel.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanBar.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoBar.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuInfoPanel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/finals/WeiMianZhanZuiJiaPanel.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanDataPacket.h"
#include "pvp/planewar/model/WeiMianZhanEmailPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListBar.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListCell.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListPanel.h"
#include "pvp/planewar/panels/WeiMianHeroDetailPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBaoMingFirstPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBaoMingPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenCell.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenCellIcon.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenHeroBar.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"
#include "pvp/planewar/panels/WeiMianZhanHeroSelectPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/result/WeiMianJiFenZhanKuangPanel.h"
#include "pvp/planewar/result/WeiMianShangCiZhanKuangPanel.h"
#include "pvp/planewar/result/WeiMianZhanProcessResultPanel.h"
#include "pvp/planewar/result/WeiMianZhanResultPanel.h"
#include "pvp/planewar/season/WeiMianZhanBenFuRankPanel.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoBar.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoPanel.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoUpgradePanel.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangHeroBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangHistoryBar.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangPanel.h"
#include "pvp/planewar/season/WeiMianZhanRankRewardPanel.h"
#include "pvp/planewar/season/WeiMianZhanRankingBar.h"
#include "pvp/planewar/season/WeiMianZhanRankingPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCell.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCellIcon.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroBar.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanHeroSelectPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanPanel.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanZhengRongChangePanel.h"
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanVSPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaBox.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSInfoPanel.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSPanel.h"
#include "pvp/replay/RoundResultPanel.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "shop/store/ShopHooks.h"
#include "social/chat/ChatHooks.h"
#include "social/mail/EmailVo.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Asks the server for the battlefield state at start. The plain battlefield is requested only when
// guajiLevel is above 1600 or zhuanshen is at least 1, while the KuangYe one is requested on every
// call. Level 1600 with zhuanshen 0 sends one packet; level 1601, or zhuanshen 1 at any level,
// sends two, the plain one first.
void SendZhanChangStart(DataPool& pool) {
    // Both hooks may be unset, so each is tested before it is called. A missing one counts as
    // level 0 or as not reborn, and with both missing only the KuangYe request goes out.
    const int progress = pool.hooks.guajiLevel ? pool.hooks.guajiLevel() : 0;
    const bool reborn = pool.hooks.zhuanshen && pool.hooks.zhuanshen() >= 1;
    const int serverId = GameMain::instance ? GameMain::instance->serverVo.serverId : 0;
    if (progress > 1600 || reborn) {
        ZhanChangDataPacket field;
        field.serverId = serverId;
        ScreenKit::Send(field);
    }
    KuangYeZhanChangDataPacket copy;
    copy.serverId = serverId;
    ScreenKit::Send(copy);
}

// What the hub and the red dots read, from the model as the message left it.
void CopyZhanChang(const ZhanChangModel& m) {
    // A new object is filled and then put in place of the old one, instead of changing the old one
    // field by field. Code that still holds the earlier pointer keeps values that belong together,
    // and lists start out empty rather than growing with each message. The other Copy functions
    // here work the same way.
    auto reads = std::make_shared<HubReads::ZhanChang>();
    reads->challengeTime = m.challengeTime;
    reads->nowState = m.nowState;
    reads->chuanqibi = m.chuanqibi;
    HubReads::Get().zhanChang = reads;
}

// Runs only from the KuangYeZhanChangModel::kPd route, after the model has taken the message. A
// value changed on the model by other means does not reach the hub until the next such message.
void CopyKuangYe(const KuangYeZhanChangModel& m) {
    auto reads = std::make_shared<HubReads::KuangYe>();
    reads->startTime = m.startTime;
    reads->endTime = m.endTime;
    reads->challengeTime = m.challengeTime;
    reads->nowState = m.nowState;
    reads->totalWin12Time = m.totalWin12Time;
    reads->chenghaoId = m.chenghaoId;
    reads->rewards = m.rewards;
    HubReads::Get().kuangYe = reads;
}

// A run's record is replayed only inside its hub; one that arrives with no hub open would sit
// at the queue's head for good.
void DropOrphanRecords(DataPool& pool, const nlohmann::json&) {
    // The message itself is not looked at: the whole queue is swept each time. Without a UIManager
    // no hub counts as open, so battlefield records are dropped then as well.
    UIManager* ui = UIManager::instance;
    // The loop header does not advance the iterator, because erase already returns the entry after
    // the removed one. Stepping on after an erase would pass over a record: of two orphans in a
    // row, the second would stay in the queue.
    for (auto it = pool.battleModels.begin(); it != pool.battleModels.end();) {
        // The queue may hold an empty pointer; it is read as type 0 and then judged like a record
        // of that type.
        const int type = *it ? (*it)->battleType : 0;
        // Only the two battlefield types are tied to a hub screen. NONE stands for any other type,
        // and those records are kept whatever screens are open.
        const PANEL_ID hub = type == ZhanChangTraits::kBattleType         ? ZhanChangTraits::kHub
                             : type == KuangYeZhanChangTraits::kBattleType ? KuangYeZhanChangTraits::kHub
                                                                           : PANEL_ID::NONE;
        if (hub == PANEL_ID::NONE || (ui && ui->GetPanelById(hub))) {
            ++it;
            continue;
        }
        plat::Log::Error("pd 1011: a battle record of type " + std::to_string(type) + " with no run hub open, dropped");
        it = pool.battleModels.erase(it);
    }
}

// Hands a finished battle's record to the result screen of type P. It does nothing when the object
// is null, the battle left no record, or the object carries no P component, so callers need no
// checks of their own. P must have a Create that takes the record by reference.
template <class P>
void Fill(plat::GameObject* go, const BattleResultArgs& args) {
    if (auto* panel = go && args.record ? go->GetComponent<P>() : nullptr) panel->Create(*args.record);
}

// What the red dots read of the arena: today's challenges and box.
void CopyJjc(const JjcModel& m) {
    // Called after each arena message and not when the model is made, so the red dots have no
    // arena values from this pool until the first answer arrives.
    auto reads = std::make_shared<HubReads::Jjc>();
    reads->todayAttackTimes = m.todayAttackTimes;
    reads->todayReward = m.todayReward;
    HubReads::Get().jjc = std::move(reads);
}

// Message number of the blood arena's mail. It has to be the number the server sends for
// XueZhanEmailModel, since the route below is bound to it.
constexpr int kXueZhanEmailPd = 1102;

// Gives the panel's time rule a plain function with fixed integer types, whose address can be
// stored in HubReads. The red dots can then ask for a time without knowing the panel class.
int64_t TargetTime(int32_t round, int32_t type) { return XueZhanYaZhuPanel::getTargetTime(round, type); }

// What the red dots read of this server's bracket and the day's race.
void CopyXueZhan(const XueZhanModel& m) {
    using R = HubReads::XueZhan;
    // The bracket is rebuilt from the model in full each time, so a bout that has left the model
    // also disappears from the copy.
    auto reads = std::make_shared<R>();
    reads->todayAttackTimes = m.todayAttackTimes;
    reads->todayReward = m.todayReward;
    // Takes only the bout's index and the two ya values, which keeps the rest of the model out of
    // the hub. Each entry is dereferenced without a test, so the model's lists must not hold empty
    // pointers.
    auto copy = [](const XueZhanModel::Bouts& from, std::vector<R::BiWu>& to) {
        for (const auto& b : from) to.push_back({b->index, b->ya1, b->ya2});
    };
    copy(m.biwu32, reads->biwu32);
    copy(m.biwu16, reads->biwu16);
    copy(m.biwu8, reads->biwu8);
    copy(m.biwu4, reads->biwu4);
    // biwu2 is a single bout behind a pointer, not a list like the four before it. While the model
    // has none, the copy's pointer stays null, and readers have to test it.
    if (m.biwu2) reads->biwu2 = std::make_shared<R::BiWu>(R::BiWu{m.biwu2->index, m.biwu2->ya1, m.biwu2->ya2});
    reads->GetTargetTime = &TargetTime;
    HubReads::Get().xueZhan = std::move(reads);
}

void CopyXueZhanEmail(const XueZhanEmailModel& box) {
    // The copy keeps the order of the mails and, for each, only its reward and whether it was
    // collected. An empty mailbox gives an empty list, not a null pointer, so a reader can tell it
    // from a box that was never filled.
    auto reads = std::make_shared<HubReads::MailBox>();
    for (const auto& mail : box.cells) reads->push_back({mail->reward, mail->getReward});
    HubReads::Get().xueZhanEmail = std::move(reads);
}

// Sends a default-built packet with only operate set. It fits any packet type that has this field;
// the blood arena uses it for three types, each with its own GETALLDATA value.
template <class Packet>
void SendAll(int operate) {
    Packet pkt;
    pkt.operate = operate;
    ScreenKit::Send(pkt);
}

void CopyMoNiZhan(const MoNiZhanModel& m) {
    // These four fields are all that the hub gets of the simulated battle. A red dot that needs
    // another one must have it added to HubReads and filled here, or it will read a default.
    auto reads = std::make_shared<HubReads::MoNiZhan>();
    reads->week = m.week;
    reads->battleTime = m.battleTime;
    reads->yazhuWinNum = m.yazhuWinNum;
    reads->rewardIds = m.rewardIds;
    HubReads::Get().moNiZhan = std::move(reads);
}

// Does for the plane war's betting times what TargetTime does for the blood arena: it offers the
// panel's rule as a plain function that HubReads can point to.
int64_t YaZhuTime(int32_t rank, int32_t type) { return WeiMianZhanYaZhuPanel::GetYaZhuTime(rank, type); }

// What the main screen and the red dots read of the season, copied after each message.
void CopyWeiMianZhan(const WeiMianZhanModel& m) {
    // Gathers values from three places in the model: the season data, the lists of bouts and
    // mails, and the model's own times. Which messages trigger it is decided by the hub flag in
    // the route loop, so a field added here may need its message added there.
    auto r = std::make_shared<HubReads::WeiMian>();
    r->open = m.data.open;
    r->zhenying = m.data.zhenying;
    r->baoming = m.data.baoming;
    r->index = m.data.index;
    r->battleTime = m.data.battleTime;
    r->tiaozhengcishu = m.data.tiaozhengcishu;
    r->jifens = m.data.jifens;
    r->rewards = m.data.rewards;
    for (const auto& b : m.biwuList) r->biwuList.push_back({b->rank, b->ya1, b->ya2, b->roleId1, b->roleId2});
    for (const auto& mail : m.weiMianEmailData.cells) r->email.push_back({mail->reward, mail->getReward});
    r->baomingStartTime = m.baomingStartTime;
    r->day1Time = m.day1Time;
    r->startTime1 = m.startTime1;
    r->endTime1 = m.endTime1;
    // EveningStart counts evenings from 1 and the array counts from 0: evening 1 goes to
    // startTimes[0] and evening 6 to startTimes[5]. The array therefore needs room for six values.
    for (int k = 1; k <= 6; ++k) r->startTimes[k - 1] = m.EveningStart(k);
    r->juezhanDuration = m.juezhanDuration;
    r->GetYaZhuTime = &YaZhuTime;
    // The key is derived from data.index, so it is worked out again on every copy; one kept from
    // an earlier index could point to another line-up.
    r->zhenRongKey = WeiMianZhanUi::ZhenRongKey(m.data.index);
    HubReads::Get().weiMian = std::move(r);
}

void SendWeiMianZhanStart() {
    // Without a GameMain there is no one to send through, and the start request ends quietly.
    // Otherwise the season state is requested first, then the bouts, then the mails.
    GameMain* gm = GameMain::instance;
    if (!gm) return;
    WeiMianZhanDataPacket state;
    gm->Send(state);
    WeiMianZhanBiWuPacket bouts;
    bouts.operate = WeiMianZhanBiWuPacket::GETALLDATA;
    gm->Send(bouts);
    WeiMianZhanEmailPacket mails;
    mails.operate = WeiMianZhanEmailPacket::GETALLDATA;
    gm->Send(mails);
}

// What the main screen and the red dots read of the war, copied after each message that
// changes it.
void CopyZhenYing(const ZhenYingModel& m) {
    const ZhenYingData& d = m.zhenYingData;
    auto r = std::make_shared<HubReads::ZhenYing>();
    r->dataDay = d.day;
    r->startTime = d.startTime;
    r->endTime = d.endTime;
    r->baoming = d.baoming;
    r->road = d.road;
    // Two day values are kept apart: dataDay comes from the war data in the message, day from the
    // model's own field. Readers must pick the one they mean, as the two need not be equal.
    r->day = m.day;
    for (const auto& b : m.biwuList) r->biwuList.push_back({b->rank, b->ya1, b->ya2});
    for (const auto& t : m.taskList) r->taskList.push_back({t->id, t->num, t->hadGetReward});
    for (const auto& mail : m.zhenYingEmailData.cells) r->email.push_back({mail->reward, mail->getReward});
    // Unlike the two betting-time functions above, this one is taken straight from the panel
    // class, as its type already fits.
    r->GetYaZhuTime = &ZhenYingZhanJueZhanMainPanel::GetYaZhuTime;
    HubReads::Get().zhenYing = std::move(r);
}

// The war data after a saved sign-up tells whether it took.
void TellSignUp(ZhenYingModel& m) {
    // baomingSent marks a sign-up that still waits for its answer. It is lowered before the result
    // is checked, so one sign-up gives at most one tip. If the data shows no sign-up, nothing is
    // shown, and a later data message cannot bring up a late success tip.
    if (!m.baomingSent) return;
    m.baomingSent = false;
    if (m.zhenYingData.baoming) ScreenKit::Tip("报名成功");
}

void SendZhenYingStart() {
    // Nothing is sent without a GameMain. The war data is requested before the full data, each
    // with a packet of its own, since operate is fixed when the packet is built.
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
    // Called through a battle-screen hook with the object that is to hold the comments.
    // Instantiate may give no view, and every step up to the early return allows for that.
    plat::GameObject* view = PanelLoader::Instantiate(ZhenYingZhanDanMuView::kTemplate, holder);
    // Instantiating puts the view at the holder's centre; the comments enter at the view's
    // right edge, so the view goes half its width to the right, as on the board.
    const ZhenYingZhanDanMuView* comments = view ? view->GetComponent<ZhenYingZhanDanMuView>() : nullptr;
    // The width is turned into a float before it is halved so that an odd width keeps its half:
    // 901 gives 450.5, where whole-number division would give 450. A view without a widget stays
    // at the holder's centre.
    if (comments && comments->widget) view->SetLocalPosition({float(comments->widget->width()) / 2, 0, 0});
    // The screen is searched for from the holder upwards, because the comments must be placed
    // relative to the panel that contains them. With no view the search is skipped and screen
    // stays null.
    const BasePanel* screen = view ? holder->GetComponentInParent<BasePanel>() : nullptr;
    const int top = screen ? screen->GetMaxDepth() : BasePanel::kNoDepth;
    // One test covers three cases: no view was made, the holder is in no BasePanel, or that panel
    // has no depth to report. The lines below use view without a test and rely on this return.
    if (top == BasePanel::kNoDepth) return;
    // The argument true includes inactive children, so a part that is switched on later already
    // has the right depth. With a highest depth of 20, every panel of the view gets 21, whatever
    // depths its template gave it.
    for (plat::UIPanel* p : view->GetComponentsInChildren<plat::UIPanel>(true)) p->SetDepth(top + 1);
    // The view and all its children take the holder's layer, so they are drawn and hit-tested
    // together with the battle screen around them.
    view->SetLayerRecursively(holder->layer());
}

} // namespace

// Called once per start-up phase; phases other than the two handled here do nothing. The
// Components part runs on shared hooks that belong to no pool, so its lambdas look up
// DataPool::instance when called. The DataPool part works on the pool being set up, and its routes
// are handed that pool as an argument.
void RegisterPvpFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The battlefield and its event copy.
        registry.Register<ZhanChangPanel>();
        // Many battlefield classes come as a pair, one plain and one with the KuangYe prefix, and
        // each of the two needs its own line. Registering only one would leave the other mode's
        // screens without their component.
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
        registry.Register<KuangYeZhanChangBattleResultPanel2>();
        registry.Register<ZhanChangBattleResultPanel>();
        registry.Register<KuangYeZhanChangBattleResultPanel>();
        registry.Register<ZhanChangBattleStartPanel>();
        registry.Register<KuangYeZhanChangBattleStartPanel>();
        registry.Register<ZhanChangBattleLeavePanel>();
        registry.Register<KuangYeZhanChangBattleLeavePanel>();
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
        // The activity hub lists the event battlefield while its window runs.
        ActiveTotalHooks::hooks.kuangYeZhanChangWindow = [] {
            // The pool and the model are looked up on every call because this lambda is stored
            // before either has to exist. With no model the default window is returned instead of
            // times from an earlier one.
            const DataPool* pool = DataPool::instance;
            const KuangYeZhanChangModel* m = pool ? pool->kuangYeZhanChangModel.get() : nullptr;
            return m ? ActiveTotalHooks::Window{m->startTime, m->endTime} : ActiveTotalHooks::Window{};
        };
        // The shop's buy dialog charges and sends battlefield purchases through these.
        ShopHooks::hooks.chuanqibi = [] {
            // Without a battlefield model the balance reads as 0, so the shop sees nothing to
            // spend rather than failing.
            const ZhanChangModel* m = ZhanChangTraits::GetModel();
            return m ? m->chuanqibi : 0;
        };
        ShopHooks::hooks.buyZhanChang = [](int32_t id, int32_t num) {
            // Only sends the request. The balance in the model is not lowered here; it changes
            // when a battlefield message updates the model.
            ZhanChangShopPacket pkt;
            pkt.id = id;
            pkt.num = num;
            ScreenKit::Send(pkt);
        };
        // A reference to the shared hook set, so each assignment through h changes what the battle
        // panel calls, not a local copy.
        BattleResultHooks& h = BattlePanel::resultHooks;
        // The && gives false when there is no model, so the battle screen offers no next battle in
        // that case. The KuangYe version below follows the same rule.
        h.zhanChangCouldNextBattle = [] {
            const ZhanChangModel* m = ZhanChangTraits::GetModel();
            return m && m->GetIfCouldNextBattle();
        };
        h.kuangYeCouldNextBattle = [] {
            const KuangYeZhanChangModel* m = KuangYeZhanChangTraits::GetModel();
            return m && m->GetIfCouldNextBattle();
        };
        h.kuangYeNowWinNum = [] {
            const KuangYeZhanChangModel* m = KuangYeZhanChangTraits::GetModel();
            return m ? m->nowWinNum : 0;
        };
        // A missing model reads as a lost battle here, since false stands for both.
        h.kuangYeLastWin = [] {
            const KuangYeZhanChangModel* m = KuangYeZhanChangTraits::GetModel();
            return m && m->GetLastResult();
        };
        // What another feature put there first keeps its own screens.
        h.fillPanel = [other = h.fillPanel.Current()](PANEL_ID id, plat::GameObject* go, const std::string& call,
                                                      const BattleResultArgs& args) {
            // First of four handlers that this phase stacks in the fillPanel slot. Each captures
            // the handler found there before it replaces it, and passes on what it does not know.
            // A call is therefore offered to the simulated battle first, then the blood arena, the
            // ranked arena and last the battlefield. This handler goes by the panel id alone and
            // ignores call.
            switch (id) {
            case PANEL_ID::ZhanChangNextBattlePanel: Fill<ZhanChangNextBattlePanel>(go, args); return;
            case PANEL_ID::ZhanChangBattleResultPanel: Fill<ZhanChangBattleResultPanel>(go, args); return;
            case PANEL_ID::KuangYeZhanChangNextBattlePanel: Fill<KuangYeZhanChangNextBattlePanel>(go, args); return;
            case PANEL_ID::KuangYeZhanChangBattleResultPanel: Fill<KuangYeZhanChangBattleResultPanel>(go, args); return;
            case PANEL_ID::KuangYeZhanChangBattleResultPanel2: Fill<KuangYeZhanChangBattleResultPanel2>(go, args); return;
            // Ids that are not battlefield screens go to the handler that was in the slot before
            // this phase. If there was none, the call ends here without effect.
            default:
                if (other) other(id, go, call, args);
            }
        };

        // The ranked arena.
        DailyHooks::hooks.jjcTodayAttackTimes = [] {
            // Reads the current model at call time and counts 0 attacks while there is none. The
            // cast brings the model's counter to the int the hook returns.
            const JjcModel* m = JjcModel::Current();
            return m ? int(m->todayAttackTimes) : 0;
        };
        registry.Register<PVPPanel>();
        registry.Register<PVPChallengeBar>();
        registry.Register<PVPPlayerInfoPanel>();
        registry.Register<PVPDuanWeiInfoPanel>();
        registry.Register<DuanWeiCell>();
        registry.Register<PVPResultPanel>();
        registry.Register<PVPSeasonResultPanel>();
        // The battle result of an arena record: the heroes of the attacking side and who won.
        // What another feature put in the slot first is kept for its own screens.
        BattlePanel::resultHooks.fillPanel = [other = BattlePanel::resultHooks.fillPanel.Current()](
                                                 PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                                 const BattleResultArgs& args) {
            // Both the id and the method name must match. A call of "Create" for PVPResultPanel,
            // for example, is passed down to the battlefield handler, which does not know the id
            // and passes it on again.
            if (id == PANEL_ID::PVPResultPanel && call == "ShowInfo") {
                // The result is shown even when there is no record: the role is passed on and the
                // winner is nullopt, meaning unknown. With a record, winCamp 1 gives true and any
                // other value false.
                if (auto* result = panel ? panel->GetComponent<PVPResultPanel>() : nullptr)
                    result->ShowInfo(args.role, args.record ? std::optional<bool>(args.record->winCamp == 1) : std::nullopt);
            } else if (other) {
                other(id, panel, call, args);
            }
        };

        // The blood arena.
        BattlePanel2Hooks::hooks.xueZhanNowBattleType = [] { return XueZhanJJCPanel::NowBattleType; };
        // The paradise's hero picker leaves out heroes standing in a blood-arena line-up, of either race.
        HeroCraftHooks::hooks.inXueZhan = [](int32_t heroIndex) {
            // Answers for one hero at a time by searching the stored line-ups, so it follows each
            // change of line-up without a list of its own to keep up to date. With no pool, no
            // hero counts as taken.
            const DataPool* pool = DataPool::instance;
            if (!pool) return false;
            // Either model may be missing without hiding the other: a null one is skipped and the
            // search goes on.
            for (const XueZhanModel* m : {pool->xueZhanModel.get(), pool->xuezhanQuanMingModel.get()}) {
                if (!m) continue;
                // All three lists of a model are searched, as a hero may stand in just one of
                // them. The first match ends the whole search.
                for (const std::vector<int32_t>* lineUp : {&m->zhenrong, &m->qianpai, &m->houpai})
                    if (std::find(lineUp->begin(), lineUp->end(), heroIndex) != lineUp->end()) return true;
            }
            return false;
        };
        registry.Register<XueZhanJJCPanel>();
        registry.Register<XueZhanResultPanel>();
        registry.Register<XueZhanRulePanel>();
        registry.Register<XueZhanYaZhuCell>();
        registry.Register<XueZhanYaZhu32Cell>();
        registry.Register<XueZhanYaZhu4Cell>();
        registry.Register<XueZhanYaZhu2Cell>();
        registry.Register<XueZhanYaZhuMiniCell>();
        registry.Register<XueZhanYaZhuMiniCell2>();
        registry.Register<XueZhanZongLanPanel>();
        registry.Register<XueZhanZongLanSmallPanel>();
        registry.Register<XueZhanYaZhuPanel>();
        registry.Register<XueZhanRewardPanel>();
        registry.Register<XueZhanRewardBar>();
        registry.Register<XueZhanBuZhenPanel>();
        registry.Register<XueZhanBuZhenCellIcon>();
        registry.Register<XueZhanBuZhenBar>();
        registry.Register<XueZhanBuZhenCell>();
        // The end of a blood-arena replay hands its record to the result; what another feature
        // put in the slot first keeps its own screens.
        BattlePanel::resultHooks.fillPanel = [other = BattlePanel::resultHooks.fillPanel.Current()](
                                                 PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                                 const BattleResultArgs& args) {
            // Placed on top of the ranked arena's handler, which it keeps in other. Only a
            // "Create" call for its own panel stops here; anything else goes down the stack
            // unchanged.
            if (id == PANEL_ID::XueZhanResultPanel && call == "Create") {
                auto* result = panel ? panel->GetComponent<XueZhanResultPanel>() : nullptr;
                // Needs both the component and a record. If one is missing, the call still counts
                // as handled and is not offered to the handlers below.
                if (result && args.record) result->Create(*args.record);
            } else if (other) {
                other(id, panel, call, args);
            }
        };

        // The simulated battle.
        // The activity hub shows the simulated battle in its weeks.
        ActiveTotalHooks::hooks.moNiZhanWeek = [] {
            // Week 0 is the answer while there is no model, the same as for a model whose week is
            // 0.
            const DataPool* pool = DataPool::instance;
            const MoNiZhanModel* m = pool ? pool->moNiZhanModel.get() : nullptr;
            return m ? m->week : 0;
        };
        registry.Register<MoNiZhanPanel>();
        registry.Register<BaoXianRemindPanel>();
        registry.Register<MoNiZhanResultPanel>();
        registry.Register<MoNiZhanRewardPanel>();
        registry.Register<MoNiZhanRewardBar>();
        registry.Register<MoNiZhanRewardBox>();
        // The end of a simulated match hands its record to the result; what another feature put
        // in the slot first keeps its own screens.
        BattlePanel::resultHooks.fillPanel = [other = BattlePanel::resultHooks.fillPanel.Current()](
                                                 PANEL_ID id, plat::GameObject* panel, const std::string& call,
                                                 const BattleResultArgs& args) {
            // Last of the four handlers to be set in this function, so it sees a call before the
            // other three. Replacing the slot without keeping other would cut off the result
            // screens of all the modes set up above it.
            if (id == PANEL_ID::MoNiZhanResultPanel && call == "Create") {
                auto* result = panel ? panel->GetComponent<MoNiZhanResultPanel>() : nullptr;
                if (result && args.record) result->Create(*args.record);
            } else if (other) {
                other(id, panel, call, args);
            }
        };

        // The plane war.
        registry.Register<WeiMianZhanBaoMingPanel>();
        registry.Register<WeiMianZhanBaoMingFirstPanel>();
        registry.Register<WeiMianZhanBuZhenPanel>();
        registry.Register<WeiMianZhanBuZhenCellIcon>();
        registry.Register<WeiMianZhanHeroSelectPanel>();
        registry.Register<WeiMianZhanBuZhenHeroBar>();
        registry.Register<WeiMianZhanBuZhenCell>();
        registry.Register<WeiMianHeroDetailPanel>();
        registry.Register<WeiMianHeroDetailListPanel>();
        registry.Register<WeiMianHeroDetailListBar>();
        registry.Register<WeiMianHeroDetailListCell>();
        // The selection rounds.
        registry.Register<WeiMianZhanXuanBaPanel>();
        registry.Register<WeiMianZhanXuanBaBar>();
        registry.Register<WeiMianZhanXuanBaBox>();
        registry.Register<WeiMianZhanVSBar>();
        registry.Register<WeiMianZhanVSPanel>();
        registry.Register<WeiMianZhanXuanBaVSPanel>();
        registry.Register<WeiMianZhanXuanBaVSBar>();
        registry.Register<WeiMianZhanXuanBaVSInfoPanel>();
        registry.Register<WeiMianZhanTiaoZhanPanel>();
        registry.Register<WeiMianZhanTiaoZhanCellIcon>();
        registry.Register<WeiMianZhanTiaoZhanZhengRongChangePanel>();
        registry.Register<WeiMianZhanTiaoZhanHeroSelectPanel>();
        registry.Register<WeiMianZhanTiaoZhanHeroBar>();
        registry.Register<WeiMianZhanTiaoZhanCell>();
        registry.Register<WeiMianZhanProcessResultPanel>();
        registry.Register<WeiMianZhanResultPanel>();
        registry.Register<WeiMianJiFenZhanKuangPanel>();
        registry.Register<WeiMianShangCiZhanKuangPanel>();
        // The finals and their bets.
        registry.Register<WeiMianZhanJueZhanPanel>();
        registry.Register<WeiMianZhanJueZhanBar>();
        registry.Register<WeiMianZhanZuiJiaPanel>();
        registry.Register<WeiMianZhanYaZhuPanel>();
        registry.Register<WeiMianZhanYaZhuInfoPanel>();
        registry.Register<WeiMianZhanYaZhuInfoBar>();
        registry.Register<WeiMianZhanEmailRewardPanel>();
        // The season's rankings, titles and hall of fame.
        registry.Register<WeiMianZhanBenFuRankPanel>();
        registry.Register<WeiMianZhanChengHaoBar>();
        registry.Register<WeiMianZhanChengHaoPanel>();
        registry.Register<WeiMianZhanChengHaoUpgradePanel>();
        registry.Register<WeiMianZhanMingRenTangBar>();
        registry.Register<WeiMianZhanMingRenTangHeroBar>();
        registry.Register<WeiMianZhanMingRenTangHistoryBar>();
        registry.Register<WeiMianZhanMingRenTangPanel>();
        registry.Register<WeiMianZhanRankRewardPanel>();
        registry.Register<WeiMianZhanRankingBar>();
        registry.Register<WeiMianZhanRankingPanel>();
        // The chat stands below the plane war: its camp tags show while the war's window runs.
        ChatHooks::hooks.planeWarOpen = [](int64_t now) {
            // Both limits are offsets added to day1Time, and both ends are left out. With day1Time
            // 1000, endTime1 200 and endTime 900 the tags show for now from 1201 to 1899. Without
            // a model the answer is false.
            const WeiMianZhanModel* m = DataPool::instance ? DataPool::instance->weiMianZhanModel.get() : nullptr;
            return m && m->day1Time + m->endTime1 < now && now < m->day1Time + m->endTime;
        };
        RoundResultPanel::FillFromBattle(PANEL_ID::WeiMianZhanProcessResultPanel);

        // The camp war.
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
            // Takes the window from the war data on each call, so a new window sent by the server
            // shows up without setting the hook again. No model gives the default window.
            const DataPool* pool = DataPool::instance;
            const ZhenYingModel* m = pool ? pool->zhenYingModel.get() : nullptr;
            return m ? ActiveTotalHooks::Window{m->zhenYingData.startTime, m->zhenYingData.endTime} : ActiveTotalHooks::Window{};
        };
        RoundResultPanel::FillFromBattle(PANEL_ID::ZhenYingZhanResultPanel);
        break;
    }
    case FeaturePhase::DataPool: {
        // Everything below is set on this pool: factories say how a model is made, routes say
        // which model a message number feeds, and start requests say what is asked of the server
        // and in which place.
        DataPool& pool = FeatureDataPool();
        // The battlefield and its event copy.
        pool.factories.zhanChangModel = [] { return MakeOwnedService<ZhanChangModel>(); };
        pool.factories.kuangYeZhanChangModel = [] { return MakeOwnedService<KuangYeZhanChangModel>(); };
        pool.factories.zhanChang12WinModel = [] { return MakeOwnedService<ZhanChang12WinModel>(); };
        pool.factories.kuangYeZhanChang12WinModel = [] { return MakeOwnedService<KuangYeZhanChang12WinModel>(); };
        pool.SetRoute(ZhanChang12WinModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            // The win ticker's messages are ignored while its model is missing. Nothing is copied
            // to HubReads here, as neither ticker has values there.
            if (p.zhanChang12WinModel) p.zhanChang12WinModel->Update(m);
        });
        pool.SetRoute(KuangYeZhanChang12WinModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (p.kuangYeZhanChang12WinModel) p.kuangYeZhanChang12WinModel->Update(m);
        });
        pool.SetRoute(ZhanChangModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.zhanChangModel) return;
            // Update has to come before the copy; the other way round the hub would always be one
            // message behind.
            p.zhanChangModel->Update(m);
            CopyZhanChang(*p.zhanChangModel);
        });
        pool.SetRoute(KuangYeZhanChangModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.kuangYeZhanChangModel) return;
            p.kuangYeZhanChangModel->Update(m);
            CopyKuangYe(*p.kuangYeZhanChangModel);
        });
        // The sweep needs nothing from the message, so it has a route of its own next to whatever
        // else listens to this number. The same number appears in the text it logs.
        pool.AddRoute(1011, &DropOrphanRecords);
        // The place number sets the order, not the order of these lines: the ranked arena has 30,
        // the blood arena 40, the camp war 50, the plane war 60 and the battlefield 70. pool is
        // itself a reference, so the lambda refers to the pool object and not to a local that ends
        // with this function; the pool has to outlive the request.
        pool.AddStartRequest({.place = 70, .send = [&pool] { SendZhanChangStart(pool); }}); // after the plane war; it gates itself

        // The ranked arena.
        pool.factories.jjcModel = [] { return MakeOwnedService<JjcModel>(); };
        // The report is reached through static functions and belongs to no pool, so what it holds
        // from an earlier one is cleared while the new one is set up.
        JjcBuyReport::Clear();
        pool.SetRoute(JjcModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.jjcModel) return;
            p.jjcModel->Update(m);
            CopyJjc(*p.jjcModel);
        });
        // The count is read from roleVo, not from the message, so this relies on roleVo having
        // taken in the same message before this handler runs.
        pool.AddRoute(1001, [](DataPool& p, const nlohmann::json&) { JjcBuyReport::OnRole(p.roleVo.buyJjcTimes); });
        // Right after the event bosses' state.
        pool.AddStartRequest({.place = 30, .send = [] {
            // Asks for the arena data with no gate, so it is sent at every start.
            JjcPacket pkt(JjcPacket::JJC_DATA);
            ScreenKit::Send(pkt);
        }});

        // The blood arena.
        pool.factories.xueZhanModel = [] {
            // The new model is copied to HubReads at once. Values of an earlier model are thereby
            // replaced before the first message comes, and readers find a filled-in copy with the
            // bet-time function already set.
            auto m = MakeOwnedService<XueZhanModel>();
            CopyXueZhan(*m);
            return m;
        };
        pool.factories.xuezhanQuanMingModel = [] {
            // The second bracket uses the same class as this server's one and is told apart by
            // xueZhanType 1. It is not copied to HubReads, whose xueZhan entry holds this server's
            // bracket; copying it there would overwrite that one.
            auto m = MakeOwnedService<XueZhanModel>();
            m->xueZhanType = 1;
            return m;
        };
        pool.factories.xueZhanEmail = [] {
            // As with the bracket, the empty mailbox is copied straight away, so mails of an
            // earlier model no longer show as rewards to collect.
            auto m = MakeOwnedService<XueZhanEmailModel>();
            CopyXueZhanEmail(*m);
            return m;
        };
        // Like the purchase report above, this one is shared by all pools, so a bet still noted
        // from an earlier pool must not be matched with an answer meant for the new one.
        XueZhanBetReport::Clear();
        using Op = void (XueZhanModel::*)(const nlohmann::json&);
        // Binds a message number to one update method of this server's model and adds the steps
        // the three routes share: skip when there is no model, update, then copy. op is captured
        // by value because the route is called long after own is gone, and the route uses the pool
        // it is handed, p.
        auto own = [&pool](int pd, Op op) {
            pool.SetRoute(pd, [op](DataPool& p, const nlohmann::json& msg) {
                if (!p.xueZhanModel) return;
                (p.xueZhanModel.get()->*op)(msg);
                CopyXueZhan(*p.xueZhanModel);
            });
        };
        // All three messages change the same model, and each ends in a full copy. The handler for
        // the bracket must be the one with kPdBiWu, as the second bracket has its own number
        // below.
        own(XueZhanModel::kPdBuZhen, &XueZhanModel::UpdateBuZhen);
        own(XueZhanModel::kPd, &XueZhanModel::Update);
        own(XueZhanModel::kPdBiWu, &XueZhanModel::UpdateBiWu);
        // A second listener on the number just bound by own. It tells the bet report that a
        // bracket has arrived, and needs neither the model nor the message for that.
        pool.AddRoute(XueZhanModel::kPdBiWu, [](DataPool&, const nlohmann::json&) { XueZhanBetReport::OnBracket(); });
        // Uses the same update method as this server's bracket but on the other model, and leaves
        // out the copy for the reason given at its factory.
        pool.SetRoute(XueZhanModel::kPdQuanMing, [](DataPool& p, const nlohmann::json& msg) {
            if (p.xuezhanQuanMingModel) p.xuezhanQuanMingModel->UpdateBiWu(msg);
        });
        pool.SetRoute(kXueZhanEmailPd, [](DataPool& p, const nlohmann::json& msg) {
            if (!p.xueZhanEmail) return;
            p.xueZhanEmail->Update(msg);
            CopyXueZhanEmail(*p.xueZhanEmail);
        });
        // The request id is taken from tipData and not from the message, so tipData must already
        // hold this answer. The id lets the report tell the answer to a bet from answers to other
        // requests.
        pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) { XueZhanBetReport::OnResult(p.tipData.requestId); });
        // After the ranked arena, once the blood arena is open.
        pool.AddStartRequest({.place = 40, .gate = [](const StartProgress& p) { return p.Past(400); }, .send = [] {
            // Mails are requested first, then this server's bracket, then the second one. The
            // types matter as much as the value: each packet class is answered for its own model,
            // so one cannot stand in for another.
            SendAll<XueZhanEmailPacket>(XueZhanEmailPacket::GETALLDATA);
            SendAll<XueZhanBiWuPacket>(XueZhanBiWuPacket::GETALLDATA);
            SendAll<XueZhanQuanMingPacket>(XueZhanQuanMingPacket::GETALLDATA);
        }});

        // The simulated battle.
        pool.factories.moNiZhanModel = [] {
            // Copies the fresh model for the same reason as the blood arena: the hub must not go
            // on showing the week or rewards of an earlier one.
            auto m = MakeOwnedService<MoNiZhanModel>();
            CopyMoNiZhan(*m);
            return m;
        };
        pool.SetRoute(MoNiZhanModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (!p.moNiZhanModel) return;
            p.moNiZhanModel->Update(msg);
            CopyMoNiZhan(*p.moNiZhanModel);
        });

        // The plane war.
        pool.factories.weiMianZhanModel = [] { return MakeOwnedService<WeiMianZhanModel>(); };
        // After the camp war, once the plane war is open.
        pool.AddStartRequest({.place = 60, .gate = [](const StartProgress& p) { return p.Past(600); }, .send = &SendWeiMianZhanStart});
        using WM = WeiMianZhanModel;
        // Each row pairs a message number with the method that reads it, so a new plane war
        // message takes one row here. If it changes something that CopyWeiMianZhan copies, it has
        // to be added to the hub test below as well.
        const std::pair<int, void (WM::*)(const nlohmann::json&)> weiMianRoutes[] = {
            {WM::kPdBattle, &WM::UpdateBattle}, {WM::kPdEmail, &WM::UpdateEmail},         {WM::kPdBiWu, &WM::UpdateBiWu},
            {WM::kPdData, &WM::UpdateData},     {WM::kPdMingRenTang, &WM::UpdateMingRenTang}, {WM::kPdIndexTime, &WM::UpdateIndexTime},
            {WM::kPdLogs, &WM::UpdateLogs}};
        for (const auto& route : weiMianRoutes) {
            // named copies: a lambda cannot capture a structured binding on every compiler we build with
            const int pd = route.first;
            const auto op = route.second;
            // Only the season data, bout and mail messages refresh the hub's copy. The other four
            // (battle, hall of fame, index time and logs) update the model alone, which saves
            // rebuilding all the lists for each of them.
            const bool hub = pd == WM::kPdData || pd == WM::kPdBiWu || pd == WM::kPdEmail;
            // The handler already on this number is fetched before SetRoute takes its place, and
            // is called last, so it finds the model and the hub's copy up to date. With no plane
            // war model the route returns at once, and the earlier handler is not called either.
            pool.SetRoute(pd, [then = pool.RouteOf(pd), op, hub](DataPool& p, const nlohmann::json& msg) {
                if (!p.weiMianZhanModel) return;
                (p.weiMianZhanModel.get()->*op)(msg);
                if (hub) CopyWeiMianZhan(*p.weiMianZhanModel);
                if (then) (*then)(p, msg);
            });
        }

        // The camp war.
        pool.factories.zhenYingModel = [] {
            // A fresh copy at creation replaces the war window, tasks and mails left by an earlier
            // model, so the main screen does not act on them while the first answer is on its way.
            auto m = MakeOwnedService<ZhenYingModel>();
            CopyZhenYing(*m);
            return m;
        };
        pool.AddStartRequest({.place = 50, .send = &SendZhenYingStart}); // after the arenas, whatever the progress
        using ZY = ZhenYingModel;
        // Works like the plane war's table, with eight messages. The row order has no effect,
        // because each number gets its own route.
        const std::pair<int, void (ZY::*)(const nlohmann::json&)> zhenYingRoutes[] = {
            {ZY::kPdBattle, &ZY::UpdateBattle}, {ZY::kPdEmail, &ZY::UpdateEmail},   {ZY::kPdBiWu, &ZY::UpdateBiWu},
            {ZY::kPdData, &ZY::UpdateData},     {ZY::kPdBuZhen, &ZY::UpdateBuZhen}, {ZY::kPdTask, &ZY::UpdateTask},
            {ZY::kPdDanMu, &ZY::UpdateDanMu},   {ZY::kPdLog, &ZY::UpdateLog}};
        for (const auto& route : zhenYingRoutes) {
            // named copies: a lambda cannot capture a structured binding on every compiler we build with
            const int pd = route.first;
            const auto op = route.second;
            // Four messages refresh the hub's copy. Tasks are among them, unlike in the plane war,
            // because CopyZhenYing also copies the task list; battle, line-up, comment and log
            // messages leave the copy as it is.
            const bool hub = pd == ZY::kPdData || pd == ZY::kPdBiWu || pd == ZY::kPdEmail || pd == ZY::kPdTask;
            // All three captures are copies, because the loop's variables are gone when a message
            // arrives. pd is kept as well so that the route can recognise the war data message.
            pool.SetRoute(pd, [pd, op, hub](DataPool& p, const nlohmann::json& msg) {
                if (!p.zhenYingModel) return;
                (p.zhenYingModel.get()->*op)(msg);
                if (hub) CopyZhenYing(*p.zhenYingModel);
                // Has to follow the update, as the tip depends on the baoming value this very
                // message brought. Only the war data message may call it: another one would lower
                // the flag before the answer to the sign-up is there, and the tip would be lost.
                if (pd == ZY::kPdData) TellSignUp(*p.zhenYingModel);
            });
        }
        break;
    }
    }
}
