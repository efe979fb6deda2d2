/*
 * Opens the preparation map or the live board from two buttons, depending on whether the server
 * clock is before or after the target time. The base hub does its part first in the lifecycle,
 * drawing and click overrides, and this class adds its own on top. Update sets the battle marker
 * from day and hour, while the preparation marker changes only when ShowView runs. The rank label
 * is built by static methods, so the live board can show the same text without an instance.
 */
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanMainPanel.h"

#include "core/DataPool.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "shop/ranking/RankModel.h"

void ZhenYingZhanHuiZhanMainPanel::Fields(plat::FieldVisitor& v) {
    ZhenYingZhanPanel::Fields(v);
    v.Field("btnStart", btnStart);
    v.Field("btnZhunBei", btnZhunBei);
    v.Field("zhunbeiPoint", zhunbeiPoint);
    v.Field("battlePoint", battlePoint);
}

std::string ZhenYingZhanHuiZhanMainPanel::RankText(bool baoming, int rank) {
    // Rank 0 is also what MyRankText passes when no ranking has arrived. For a signed-up player 32
    // gives "32", 33 gives "前100", 101 gives "前300" and 301 gives "未上榜".
    if (!baoming || rank < 1 || rank > 300) return "未上榜";
    if (rank <= 32) return std::to_string(rank);
    return rank <= 100 ? "前100" : "前300";
}

void ZhenYingZhanHuiZhanMainPanel::Start() {
    ZhenYingZhanPanel::Start();
    for (plat::GameObject* b : {btnStart.Get(), btnZhunBei.Get()})
        if (b) BindClick(b, "BtnClick", &ZhenYingZhanHuiZhanMainPanel::BtnClick);
    listeners_.Add(ZhenYingModel::kPdBiWu, RefCallback<ZhenYingZhanHuiZhanMainPanel>(this, &ZhenYingZhanHuiZhanMainPanel::ShowView));
    ZhenYingBiWuPacket log(ZhenYingBiWuPacket::GETLOG);
    ScreenKit::Send(log);
    ShowRank();
}

void ZhenYingZhanHuiZhanMainPanel::Update() {
    ZhenYingZhanPanel::Update();
    // The battle hour by UTC+8, as the main screen's camp-war dot marks it.
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const int day = m ? m->zhenYingData.day : 0;
    // ServerNow counts milliseconds and MyDateTime takes seconds. The test holds from 20:00:00
    // through 20:59:59.
    const bool hour = MyDateTime(DataPool::ServerNow() / 1000, 8).Hour() == 20;
    ScreenKit::Show(battlePoint, day >= 2 && day <= 4 && hour);
}

void ZhenYingZhanHuiZhanMainPanel::ShowView(const EventParam& e) {
    ZhenYingZhanPanel::ShowView(e);
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // Road 0 means no road chosen yet, so the marker goes away once the player has picked one or
    // the target time is reached.
    const bool waiting = m && DataPool::ServerNow() < targetTime && m->zhenYingData.baoming && m->zhenYingData.road == 0;
    ScreenKit::Show(zhunbeiPoint, waiting);
}

std::string ZhenYingZhanHuiZhanMainPanel::MyRankText() {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const DataPool* pool = DataPool::instance;
    const RankModel* ranks = pool ? pool->rankModel.get() : nullptr;
    const int rank = ranks && ranks->meRank ? ranks->meRank->rank : 0;
    return RankText(m && m->zhenYingData.baoming, rank);
}

void ZhenYingZhanHuiZhanMainPanel::ShowRank(const EventParam& e) {
    ZhenYingZhanPanel::ShowRank(e);
    // Written after the base call, so this label is the one that stays in txtRank.
    ScreenKit::Text(txtRank, MyRankText());
}

void ZhenYingZhanHuiZhanMainPanel::BtnClick(plat::GameObject* btn) {
    ZhenYingZhanPanel::BtnClick(btn);
    if (!btn) return;
    const int64_t now = DataPool::ServerNow();
    if (btn == btnZhunBei.Get()) {
        if (now < GetTargetTime()) ScreenKit::Open(PANEL_ID::ZhenYingZhanZhunBeiPanel);
        else ScreenKit::Tip("会战期间每日0-20点为准备时间");
    } else if (btn == btnStart.Get()) {
        if (GetTargetTime() < now) ScreenKit::Open(PANEL_ID::ZhenYingZhanHuiZhanPanel);
        else ScreenKit::Tip("会战未开始");
    }
}
