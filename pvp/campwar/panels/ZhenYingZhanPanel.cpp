/*
 * Drives the shared view of the camp-war hubs from the camp-war model. Start asks the server for
 * the war data and the ranking, registers for the replies, then draws at once from whatever the
 * model already holds. Each later reply runs ShowView again, which refreshes targetTime, and
 * Update turns that field into the countdown on every tick. The talk bubble runs beside this:
 * OpenTalk schedules OnCloseTalk, and the talking flag keeps a hero tap from starting a new line
 * while one is showing. Model times are in milliseconds, while the countdown works in whole
 * seconds.
 */
#include "pvp/campwar/panels/ZhenYingZhanPanel.h"

#include <cmath>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "ui/widgets/ScreenKit.h"
#include "hub/reddot/RedPointTool.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/TweenScale.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "shop/ranking/RankPacket.h"
#include "ui/text/AITool.h"
#include "startup/config/StaticZhenYingListPool.h"

namespace {
// Offsets of the phase targets from the war's start, by day (0: none).
int64_t TargetOffset(int day) {
    // Milliseconds after the start. Day 2 gives 158100000, which is 43 hours 55 minutes, and days
    // 3 and 4 each add 24 hours. Days 5 and 6 share one target of 140 hours, and days 7 and 8
    // again add 24 hours each.
    switch (day) {
    case 2: return 158100000;
    case 3: return 244500000;
    case 4: return 330900000;
    case 5: case 6: return 504000000;
    case 7: return 590400000;
    case 8: return 676800000;
    default: return 0;
    }
}

// The empty check also keeps Below from being asked for a number out of zero choices. On either
// early return the label keeps the text it had.
void RandomTalk(const StaticZhenYingListVo* row, const plat::Ref<plat::UILabel>& label) {
    if (!row || row->talks.empty()) return;
    ScreenKit::Text(label, row->talks[size_t(plat::Random::Shared().Below(int32_t(row->talks.size())))]);
}
} // namespace

void ZhenYingZhanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("imgZhenYing", imgZhenYing);
    v.Field("imgFlag", imgFlag);
    v.Field("imgHero", imgHero);
    v.Field("txtDay", txtDay);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtJiFenWoFang", txtJiFenWoFang);
    v.Field("txtJiFenDiFang", txtJiFenDiFang);
    v.Field("txtZhenYingBi", txtZhenYingBi);
    v.Field("txtRank", txtRank);
    v.Field("txtTime", txtTime);
    v.Field("txtJieDuan", txtJieDuan);
    v.Field("txtDesc", txtDesc);
    v.Field("btnRank", btnRank);
    v.Field("btnTask", btnTask);
    v.Field("btnShop", btnShop);
    v.Field("btnInfo", btnInfo);
    v.Field("tweenScaleBubble", tweenScaleBubble);
    v.Field("taskPoint", taskPoint);
    v.Field("talkCloseTime", talkCloseTime);
}

int64_t ZhenYingZhanPanel::GetTargetTime() {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return 0;
    const int64_t offset = TargetOffset(m->zhenYingData.day);
    // A day without an offset gives 0 and not the start time. Callers rely on that: Update then
    // sees a negative remainder and writes nothing, and ShowJieDuan finds the target already past.
    return offset ? m->zhenYingData.startTime + offset : 0;
}

const char* ZhenYingZhanPanel::DayText(int day) {
    switch (day) {
    case 2: case 6: return "第一天";
    case 3: case 7: return "第二天";
    case 4: case 8: return "第三天";
    default: return "";
    }
}

std::pair<std::string, std::string> ZhenYingZhanPanel::Shares(int64_t own, int64_t enemy) {
    const int64_t total = own + enemy;
    // Before either camp has scored there is nothing to divide by, so both sides show zero.
    if (total == 0) return {"0%", "0%"};
    const float ownShare = float(own) * 100.0f / float(total);
    const float enemyShare = float(enemy) * 100.0f / float(total);
    // Rounded apart so the two always add up to 100.
    const bool behind = own < enemy;
    // The trailing side is rounded down and the leading side up. With 200 against 100 the shares
    // 66.67 and 33.33 become 67% and 33%; seen from the other camp they are 33% and 67%. A tie
    // gives 50% each, and 999 against 1 reads 100% and 0%.
    const int a = int(behind ? std::floor(ownShare) : std::ceil(ownShare));
    const int b = int(behind ? std::ceil(enemyShare) : std::floor(enemyShare));
    return {std::to_string(a) + "%", std::to_string(b) + "%"};
}

void ZhenYingZhanPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnInfo.Get(), btnRank.Get(), btnTask.Get(), btnShop.Get(), imgHero.Get()})
        if (b) BindClick(b, "BtnClick", &ZhenYingZhanPanel::BtnClick);
    if (plat::TweenScale* bubble = tweenScaleBubble.Get()) BindClick(bubble->gameObject(), "BtnClick", &ZhenYingZhanPanel::BtnClick);
    targetTime = GetTargetTime();
    tm = MyDateTime(DataPool::ServerNow() / 1000, 0);
    ZhenYingBiWuPacket data(ZhenYingBiWuPacket::GETZHENYINGDATA);
    ScreenKit::Send(data);
    RankPacket rank(RankPacket::ZHENYING, RankPacket::RANKTYPE_ALL);
    ScreenKit::Send(rank);
    // ShowView, ShowRank and ShowRoleVo are virtual, so these member pointers reach a hub's
    // override when it has one.
    listeners_.Add(ZhenYingModel::kPdData, RefCallback<ZhenYingZhanPanel>(this, &ZhenYingZhanPanel::ShowView));
    listeners_.Add(Opcodes::RESPONSE_RANK, RefCallback<ZhenYingZhanPanel>(this, &ZhenYingZhanPanel::ShowRank));
    listeners_.Add(ZhenYingModel::kPdTask, RefCallback<ZhenYingZhanPanel>(this, &ZhenYingZhanPanel::UpdateTaskPoint));
    listeners_.Add(Opcodes::RESPONSE_ROLE_INFO, RefCallback<ZhenYingZhanPanel>(this, &ZhenYingZhanPanel::ShowRoleVo));
    // Drawn once per opening and before ShowView reads it, so that later redraws keep picturing
    // the same camp to a player without one.
    randomCamp = plat::Random::Shared().Below(2);
    OpenTalk();
    ShowView();
    UpdateTaskPoint();
    ShowRoleVo();
}

void ZhenYingZhanPanel::OpenTalk() {
    // A close still pending from an earlier bubble would shut the new one too soon, so it is
    // removed before the next is scheduled.
    CancelClose();
    if (plat::TweenScale* bubble = tweenScaleBubble.Get()) bubble->PlayForward();
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &ZhenYingZhanPanel::OnCloseTalk), talkCloseTime, {}, gameObject());
    talking = true;
}

void ZhenYingZhanPanel::CancelClose() {
    // The entry is found by an equal call, so object and method must match the pair that OpenTalk
    // registers.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &ZhenYingZhanPanel::OnCloseTalk));
}

void ZhenYingZhanPanel::OnCloseTalk(const EventParam&) {
    if (plat::TweenScale* bubble = tweenScaleBubble.Get()) bubble->PlayReverse();
    talking = false;
}

void ZhenYingZhanPanel::Update() {
    // Both times are cut to whole seconds before subtracting. Once the target has passed, or when
    // it is 0, the result is negative and the label is left alone; hiding it is the job of
    // ShowJieDuan.
    const int64_t seconds = targetTime / 1000 - DataPool::ServerNow() / 1000;
    if (seconds < 0) return;
    tm = MyDateTime(seconds, 0);
    ScreenKit::Text(txtTime, std::to_string(tm.Hour()) + ":" + AITool::SetNumTo2Lenth(tm._minute) + ":" +
                                AITool::SetNumTo2Lenth(tm._seconds));
}

void ZhenYingZhanPanel::ShowView(const EventParam&) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    const ZhenYingData& d = m->zhenYingData;
    ScreenKit::Text(txtJiFen, std::to_string(d.zhenyingJiFen));
    // A camp's score is the sum of three parts: its own points and its points on each of the two
    // roads.
    const int64_t camp1Score = d.zhenying1jifen + d.road1Camp1JiFen + d.road2Camp1JiFen;
    const int64_t camp2Score = d.zhenying2jifen + d.road1Camp2JiFen + d.road2Camp2JiFen;
    const bool ownIsCamp1 = d.camp == d.camp1;
    // Shares takes the own side first, so the totals are swapped when the player is not in camp1.
    // A player without a camp is shown from the side of camp2.
    const auto [own, enemy] = Shares(ownIsCamp1 ? camp1Score : camp2Score, ownIsCamp1 ? camp2Score : camp1Score);
    ScreenKit::Text(txtJiFenWoFang, own);
    ScreenKit::Text(txtJiFenDiFang, enemy);
    const int32_t randomPick = randomCamp == 0 ? d.camp1 : d.camp2;
    // The player's own camp is pictured only once they have signed up and a camp is assigned; -1
    // means none yet. Until then the random pick stands in.
    const int32_t pictured = d.baoming && d.camp != -1 ? d.camp : randomPick;
    staticZhenYingListVo = ZhenYingZhanUi::Camp(pictured);
    const std::string icon = staticZhenYingListVo ? staticZhenYingListVo->icon : std::string();
    ZhenYingZhanUi::SetPic(imgZhenYing.Get(), d.baoming ? "zhenYing/" + icon + "5" : "zhenYing/weibaoming");
    ZhenYingZhanUi::SetPic(imgFlag.Get(), "zhenYing/" + icon + "7");
    // ShowView runs on every war data reply, so the hero is created only while the holder is
    // empty; otherwise models would pile up. Without an icon nothing is created, which leaves a
    // later reply free to do it.
    if (plat::GameObject* holder = imgHero.Get(); holder && holder->childCount() == 0 && !icon.empty())
        Tools::CreateSceneObject("Effects/zhenyingzhan/" + icon, holder, {0, 0, 0}, {1, 1, 1});
    RandomTalk(staticZhenYingListVo, txtDesc);
    // Update reads only this field, so it must be refreshed whenever the war data, and with it the
    // day, may have changed.
    targetTime = GetTargetTime();
    ShowJieDuan();
    ScreenKit::Text(txtDay, DayText(d.day));
}

void ZhenYingZhanPanel::ShowJieDuan(const EventParam&) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const int day = m ? m->zhenYingData.day : 0;
    // Day 5 has a target in the table, the same as day 6, but it is a truce. It is handled first
    // so that no countdown shows.
    if (day == 5) {
        ScreenKit::Text(txtJieDuan, "休战期");
        ScreenKit::Show(txtTime, false);
        return;
    }
    // Before the target the camps prepare and the countdown is visible; from the target on it is
    // battle and the countdown is hidden. A day without a target, or a missing model, therefore
    // reads as battle.
    const bool preparing = DataPool::ServerNow() < GetTargetTime();
    ScreenKit::Text(txtJieDuan, preparing ? "准备阶段" : "战斗阶段");
    ScreenKit::Show(txtTime, preparing);
}

void ZhenYingZhanPanel::ShowRoleVo(const EventParam&) {
    if (const DataPool* pool = DataPool::instance) ScreenKit::Text(txtZhenYingBi, std::to_string(pool->roleVo.zhengying));
}

void ZhenYingZhanPanel::UpdateTaskPoint(const EventParam&) { ScreenKit::Show(taskPoint, RedPointTool::ZhenYingZhanTask()); }

void ZhenYingZhanPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnRank.Get()) ScreenKit::Open(PANEL_ID::ZhenYingZhanRankPanel);
    else if (btn == btnTask.Get()) ScreenKit::Open(PANEL_ID::ZhenYingZhanTaskPanel);
    else if (btn == btnShop.Get()) ScreenKit::Open(PANEL_ID::ZhenYingZhanShopPanel);
    else if (btn == btnInfo.Get()) ScreenKit::Open(PANEL_ID::ZhenYingZhanInfoPanel);
    else if (btn == imgHero.Get()) {
        // While a bubble is open its line stays; a new one comes only after the timer or a tap on
        // the bubble has closed it.
        if (talking) return;
        RandomTalk(staticZhenYingListVo, txtDesc);
        OpenTalk();
    } else if (tweenScaleBubble && btn == tweenScaleBubble->gameObject()) {
        talking = false;
        // A tap closes the bubble early, so the timer is dropped as well; left in place, it could
        // close a bubble opened soon after.
        CancelClose();
        if (plat::TweenScale* bubble = tweenScaleBubble.Get()) bubble->PlayReverse();
    }
}

void ZhenYingZhanPanel::OnDestroyed() {
    // The timer and the listeners hold calls into this panel, so both go before the base tears it
    // down.
    CancelClose();
    listeners_.RemoveAll();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, EventParam(gameObject()));
    BasePanel::OnDestroyed();
}
