/*
 * Draws the live battle board from the shared war model and redraws it when new war data or a new
 * ranking arrives. Start asks the server for both, registers the listeners and draws at once with
 * what the model already holds. The replay chain runs beside this: it listens for match records
 * itself and asks for fresh war data after starting one, which comes back here through ShowView.
 * Update only keeps the next-round time current. OnDestroyed has to drop the listeners and stop
 * the chain, since both call back into this object.
 */
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanPanel.h"

#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanMainPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanZhunBeiJuDianCell.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "shop/ranking/RankPacket.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/CreateChatStrip.h"
#include "startup/config/StaticZhenYingListPool.h"
#include "ui/widgets/SelfCheckBox.h"
#include "core/DataPool.h"

namespace {
// Used on both sides: between the left name and its marker, and between the right name and its
// marker.
constexpr float kMarkerGap = 9;

void Split(const plat::Ref<plat::UILabel>& left, const plat::Ref<plat::UILabel>& right, int64_t a, int64_t b) {
    // Both texts come from one Shares call, so the two sides of a split are always worked out from
    // the same pair of scores.
    const auto [l, r] = ZhenYingZhanPanel::Shares(a, b);
    ScreenKit::Text(left, l);
    ScreenKit::Text(right, r);
}

MyDateTime NowUtc8() { return MyDateTime(DataPool::ServerNow() / 1000, 8); }
} // namespace

void ZhenYingZhanHuiZhanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtZhenYing1", txtZhenYing1);
    v.Field("txtZhenYing2", txtZhenYing2);
    v.Field("txtShiLi1", txtShiLi1);
    v.Field("txtShiLi2", txtShiLi2);
    v.Field("txtJiFen1", txtJiFen1);
    v.Field("txtJiFen2", txtJiFen2);
    v.Field("txtR1JiFen1", txtR1JiFen1);
    v.Field("txtR1JiFen2", txtR1JiFen2);
    v.Field("txtR2JiFen1", txtR2JiFen1);
    v.Field("txtR2JiFen2", txtR2JiFen2);
    v.Field("txtRank", txtRank);
    v.Field("txtMyJiFen", txtMyJiFen);
    v.Field("txtWinNum", txtWinNum);
    v.Field("txtLoseNum", txtLoseNum);
    v.Field("txtLianSheng", txtLianSheng);
    v.Field("txtCountDown", txtCountDown);
    v.Field("btnRank", btnRank);
    v.Field("btnVideo", btnVideo);
    v.Field("btnLog", btnLog);
    v.Field("checkDanMu", checkDanMu);
    v.Field("objDanMuContainer", objDanMuContainer);
    v.Field("chatPanel", chatPanel);
    v.Field("cells1_1", cells1_1);
    v.Field("cells1_2", cells1_2);
    v.Field("cells2_1", cells2_1);
    v.Field("cells2_2", cells2_2);
}

std::string ZhenYingZhanHuiZhanPanel::DanMuKey() {
    // Without a GameMain the key is the bare prefix, shared by whoever has no login name yet.
    return "danmuswitch" + (GameMain::instance ? GameMain::instance->loginName : std::string());
}

std::string ZhenYingZhanHuiZhanPanel::CountDownText(int hour, int minute) {
    if (hour != 20) return {};
    // Integer division drops to the last five-minute mark and the sum moves to the next one:
    // minute 3 gives 5, minute 5 already gives 10, and minute 55 gives 60, which lies past the
    // battle hour and returns empty.
    const int m = minute / 5 * 5 + 5;
    if (m >= 60) return {};
    // Only 5 is below 10 here, so the extra zero turns it into "20:05"; 10 gives "20:10".
    return (m < 10 ? "20:0" : "20:") + std::to_string(m);
}

void ZhenYingZhanHuiZhanPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnRank.Get(), btnVideo.Get(), btnLog.Get()})
        if (b) BindClick(b, "BtnClick", &ZhenYingZhanHuiZhanPanel::BtnClick);
    // An account that never touched the switch has no stored "false", so the comments start
    // switched on.
    const bool on = localStorage::getItem(DanMuKey()) != "false";
    if (SelfCheckBox* box = checkDanMu.Get()) {
        box->callback = CallBackFunctionWithInt(this, &ZhenYingZhanHuiZhanPanel::OnDanMuSwitch);
        box->SetSelected(on);
    }
    // Set directly from the stored value, so the container is right even when the prefab has no
    // checkbox.
    ScreenKit::Show(objDanMuContainer, on);
    RankPacket rank(RankPacket::ZHENYING, RankPacket::RANKTYPE_ALL);
    ScreenKit::Send(rank);
    ZhenYingBiWuPacket data(ZhenYingBiWuPacket::GETZHENYINGDATA);
    ScreenKit::Send(data);
    listeners_.Add(ZhenYingModel::kPdData, RefCallback(this, &ZhenYingZhanHuiZhanPanel::ShowView));
    listeners_.Add(Opcodes::RESPONSE_RANK, RefCallback(this, &ZhenYingZhanHuiZhanPanel::ShowRank));
    // The chain registers its own listeners, separate from listeners_, and so needs its own Stop
    // in OnDestroyed.
    chain.Listen();
    nowDt = NowUtc8();
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // The board holds the chat strip, started in the player's camp channel.
    if (chatPanel) {
        // Without a model the camp is -1, and that value goes on as the channel instead of being
        // looked up as a camp.
        const int32_t camp = m ? m->zhenYingData.camp : -1;
        ChatStripStart start;
        start.channel = camp == -1 ? -1 : ChatDefine::GetChannelByZhenYingType(camp);
        CreateChatStrip(chatPanel.Get(), start);
    }
    ShowView();
    ShowRank();
}

void ZhenYingZhanHuiZhanPanel::OnDestroyed() {
    listeners_.RemoveAll();
    chain.Stop();
    BasePanel::OnDestroyed();
}

void ZhenYingZhanHuiZhanPanel::Update() {
    nowDt = NowUtc8();
    const std::string next = CountDownText(nowDt.Hour(), nowDt._minute);
    // The label is hidden rather than blanked outside the battle hour and in its last five
    // minutes.
    ScreenKit::Show(txtCountDown, !next.empty());
    if (!next.empty()) ScreenKit::Text(txtCountDown, next);
}

void ZhenYingZhanHuiZhanPanel::ShowView(const EventParam&) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    const ZhenYingData& d = m->zhenYingData;
    // The false selects the live drawing of the strongholds, without deploy button, arrow or
    // percentage.
    ZhenYingZhanZhunBeiJuDianCell::CreateRoads(d, cells1_1, cells1_2, cells2_1, cells2_2, false);
    Split(txtR1JiFen1, txtR1JiFen2, d.road1Camp1JiFen, d.road1Camp2JiFen);
    Split(txtR2JiFen1, txtR2JiFen2, d.road2Camp1JiFen, d.road2Camp2JiFen);
    const StaticZhenYingListVo* row1 = ZhenYingZhanUi::Camp(d.camp1);
    const StaticZhenYingListVo* row2 = ZhenYingZhanUi::Camp(d.camp2);
    if (row1) ScreenKit::Text(txtZhenYing1, row1->name);
    if (row2) ScreenKit::Text(txtZhenYing2, row2->name);
    // A camp's total is its own score plus what it holds on both roads: 100 with 20 on road 1 and
    // 5 on road 2 makes 125. The split is then taken over the two totals.
    Split(txtJiFen1, txtJiFen2, d.zhenying1jifen + d.road1Camp1JiFen + d.road2Camp1JiFen,
          d.zhenying2jifen + d.road1Camp2JiFen + d.road2Camp2JiFen);
    // Matters only for a signed-up player; both markers stay empty for the others, whatever camp
    // value the data holds.
    const bool first = d.camp == d.camp1;
    ScreenKit::Text(txtShiLi1, !d.baoming ? "" : first ? "（我方）" : "（敌方）");
    ScreenKit::Text(txtShiLi2, !d.baoming ? "" : first ? "（敌方）" : "（我方）");
    // The left marker follows its name; the right name sits left of its marker.
    if (txtShiLi1 && txtZhenYing1) {
        const plat::Vec3 name = txtZhenYing1->gameObject()->localPosition();
        txtZhenYing1->printedSize(); // lays the new name out, so a resizing label has its width
        // With the name at x 100 and a width of 60, the marker lands at 169. This has to come
        // after the name text is set above, or the old name's width would be used.
        txtShiLi1->gameObject()->SetLocalPosition({name.x + float(txtZhenYing1->width()) + kMarkerGap, name.y, name.z});
    }
    if (txtShiLi2 && txtZhenYing2) {
        const plat::Vec3 marker = txtShiLi2->gameObject()->localPosition();
        // Here the marker is the fixed point and the name moves: a marker at x 200 puts the name
        // at 191. No width enters, so the name's length does not change its position.
        txtZhenYing2->gameObject()->SetLocalPosition({marker.x - kMarkerGap, marker.y, marker.z});
    }
    // Personal figures read 0 for a player who has not signed up, even if the data carries other
    // values.
    const auto figure = [&d](int32_t value) { return std::to_string(d.baoming ? value : 0); };
    ScreenKit::Text(txtMyJiFen, figure(d.zhenyingJiFen));
    ScreenKit::Text(txtWinNum, figure(d.winTimes));
    ScreenKit::Text(txtLoseNum, figure(d.loseTimes));
    ScreenKit::Text(txtLianSheng, figure(d.liansheng));
}

void ZhenYingZhanHuiZhanPanel::ShowRank(const EventParam&) { ScreenKit::Text(txtRank, ZhenYingZhanHuiZhanMainPanel::MyRankText()); }

void ZhenYingZhanHuiZhanPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnRank.Get()) ScreenKit::Open(PANEL_ID::ZhenYingZhanRankPanel);
    else if (btn == btnVideo.Get()) ScreenKit::Open(PANEL_ID::ZhenYingZhanHuiZhanVideoPanel);
    else if (btn == btnLog.Get()) ScreenKit::Open(PANEL_ID::ZhenYingZhanHuiZhanLogPanel);
}

void ZhenYingZhanHuiZhanPanel::OnDanMuSwitch(int) {
    // The argument is ignored and the box itself is read, so the container and the stored setting
    // follow the same state. Start compares against exactly the "false" written below.
    const bool on = checkDanMu && checkDanMu->Selected();
    ScreenKit::Show(objDanMuContainer, on);
    localStorage::setItem(DanMuKey(), on ? "true" : "false");
}
