/*
 * Runs the sign-up screen through its phases: a countdown to the war's start, a day of sign-up,
 * then the switch to the battle panel. Start requests the war data, and ShowView redraws when pd
 * 1121 arrives and decides through ifUpdate whether the countdown goes on. Update works out the
 * phase anew from server time on each call. It also refreshes deltaSeconds, by which BtnClick
 * refuses a late sign-up.
 */
#include "pvp/campwar/panels/ZhenYingZhanBaoMingPanel.h"

#include <cmath>

#include "core/DataPool.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "startup/config/StaticZhenYingListPool.h"

namespace {
constexpr int64_t kDaySeconds = 86400;

// A camp without a config row gives an empty string, so the picture name is still built.
std::string Icon(int32_t camp) {
    const StaticZhenYingListVo* row = ZhenYingZhanUi::Camp(camp);
    return row ? row->icon : std::string();
}

// Rounds down where C++ division rounds toward zero: -1 over 86400 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
} // namespace

void ZhenYingZhanBaoMingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("img", img);
    v.Field("txtTime", txtTime);
    v.Field("txtBaoMing", txtBaoMing);
    v.Field("btnBaoMing", btnBaoMing);
    v.Field("btnYiBaoMing", btnYiBaoMing);
    v.Field("btnInfo", btnInfo);
}

void ZhenYingZhanBaoMingPanel::Start() {
    BasePanel::Start();
    ZhenYingBiWuPacket data(ZhenYingBiWuPacket::GETZHENYINGDATA);
    ScreenKit::Send(data);
    for (plat::GameObject* b : {btnBaoMing.Get(), btnYiBaoMing.Get(), btnInfo.Get()})
        if (b) BindClick(b, "BtnClick", &ZhenYingZhanBaoMingPanel::BtnClick);
    listeners_.Add(ZhenYingModel::kPdData, RefCallback(this, &ZhenYingZhanBaoMingPanel::ShowView));
    ScreenKit::Show(btnBaoMing, false);
    ScreenKit::Show(btnYiBaoMing, false);
    // A war already known from the start-up data draws at once; the fresh one redraws.
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // A startTime of 0 means no war data has arrived yet.
    if (m && m->zhenYingData.startTime != 0) ShowView();
    else ScreenKit::Text(txtTime, "");
}

void ZhenYingZhanBaoMingPanel::OnDestroyed() {
    // Ends the pd 1121 subscription before the base teardown, so later war data no longer redraws
    // this panel.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ZhenYingZhanBaoMingPanel::ShowButtons() {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const bool baoming = m && m->zhenYingData.baoming;
    ScreenKit::Show(btnBaoMing, !baoming);
    ScreenKit::Show(btnYiBaoMing, baoming);
}

void ZhenYingZhanBaoMingPanel::ShowView(const EventParam&) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    const ZhenYingData& d = m->zhenYingData;
    const int64_t now = DataPool::ServerNow();
    ShowButtons();
    ZhenYingZhanUi::SetPic(img.Get(), "zhenying/" + Icon(d.camp1) + "vs" + Icon(d.camp2));
    // Seconds until sign-up closes, one day after the start. With a start at 10000 ms and now at
    // 4000 ms this is 10 - 4 + 86400 = 86406.
    deltaSeconds = d.startTime / 1000 - now / 1000 + kDaySeconds;
    // True while at least one millisecond of the sign-up day is left, so war data arriving later
    // does not restart the countdown.
    ifUpdate = d.startTime + ZhenYingZhanUi::kDayMs - now >= 1;
}

// Takes seconds. 180000 is 2 days and 7200 seconds over, giving "还有2天2小时"; exactly 172800 drops
// the hours part, and less than a day is shown as a clock.
std::string ZhenYingZhanBaoMingPanel::StartText(int64_t b) {
    const int64_t days = FloorDiv(b, kDaySeconds);
    if (days < 1) return ZhenYingZhanUi::ClockText(b);
    const int64_t hours = FloorDiv(b - kDaySeconds * days, 3600);
    return "还有" + std::to_string(days) + "天" + (hours ? std::to_string(hours) + "小时" : std::string());
}

void ZhenYingZhanBaoMingPanel::Update() {
    ZhenYingModel* m = ZhenYingZhanUi::Model();
    // Until the war's times arrive there is nothing to count down to.
    if (!m || m->zhenYingData.startTime == 0) return;
    if (!ifUpdate) {
        deltaSeconds = 0;
        return;
    }
    ZhenYingData& d = m->zhenYingData;
    const int64_t now = DataPool::ServerNow();
    deltaSeconds = d.startTime / 1000 - now / 1000 + kDaySeconds;
    // Division drops the fraction, so b is already 0 when 999 ms remain and the sign-up phase
    // begins.
    const int64_t b = (d.startTime - now) / 1000;
    if (b >= 1) {
        ScreenKit::Text(txtTime, StartText(b));
        ScreenKit::Show(btnBaoMing, false);
        ScreenKit::Show(btnYiBaoMing, false);
        ScreenKit::Text(txtBaoMing, "开启倒计时");
        return;
    }
    // b is zero or negative from here on: an hour after the start it is -3600, which leaves r at
    // 82800 seconds of sign-up.
    const int64_t r = b + kDaySeconds;
    ScreenKit::Text(txtTime, ZhenYingZhanUi::ClockText(r));
    // The start can pass while the panel is open and the last message still says day 0, so the
    // shared model is raised here.
    if (d.day < 1) d.day = 1; // the squad editor edits only on day 1
    ShowButtons();
    ScreenKit::Text(txtBaoMing, "报名倒计时");
    if (r < 0) {
        // Cleared before the switch so that a further Update call does not open the battle panel
        // again.
        ifUpdate = false;
        ScreenKit::Open(PANEL_ID::ZhenYingZhanHuiZhanMainPanel);
        ScreenKit::Close(PANEL_ID::ZhenYingZhanBaoMingPanel);
    }
}

void ZhenYingZhanBaoMingPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const bool baoming = m && m->zhenYingData.baoming;
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::ZhenYingZhanInfoPanel);
    } else if (btn == btnYiBaoMing.Get()) {
        ScreenKit::Tip("您已报名本次阵营战");
    } else if (btn == btnBaoMing.Get()) {
        const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
        // A rebirth count above 0 waives the level rule. Without player data the level counts as
        // 0.
        if (level < kMinLevel && ZhuanShenModel::Count() == 0) return ScreenKit::Tip("主角等级达到50开放报名");
        if (baoming) return ScreenKit::Tip("您已报名本次阵营战");
        // deltaSeconds is as fresh as the last Update or ShowView, and Update sets it to 0 once
        // the countdown has stopped.
        if (deltaSeconds < 1) return ScreenKit::Tip("报名已结束");
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhenYingZhanBuZhenPanel);
        // The slide is skipped when the panel did not open or carries no editor component.
        if (auto* editor = go ? go->GetComponent<ZhenYingZhanBuZhenPanel>() : nullptr) editor->PlayTween(kEditorSlide);
    }
}
