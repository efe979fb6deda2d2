/*
 * Draws the entry screen from the bag's counts and the event model, and opens the sub-panels.
 * Start binds buttons and listeners, asks the server for the state and draws at once with what is
 * already known. Each message listened for then runs ShowView, which stores the counts and ends in
 * UpdateRedPoint. The exchange dot also depends on the model's duihuanTip, which BtnClick clears
 * and records for the day.
 */
#include "shop/activity/jizi/JiZiPanel.h"

#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/jizi/JiZiItems.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

std::string Date(int64_t ms) {
    const MyDateTime t(ms / 1000, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日";
}
} // namespace

void JiZiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tsInfo2", tsInfo2);
    v.Field("btnInfo2", btnInfo2);
    v.Field("btnCloseInfo2", btnCloseInfo2);
    v.Field("btnDuiHuan", btnDuiHuan);
    v.Field("btnHeCheng", btnHeCheng);
    v.Field("btnTask", btnTask);
    v.Field("btnRule", btnRule);
    v.Field("txtSuiPian", txtSuiPian);
    v.Field("txtWords", txtWords);
    v.Field("duiHuanPt", duiHuanPt);
    v.Field("heChengPt", heChengPt);
    v.Field("taskPt", taskPt);
    v.Field("txtEndTime", txtEndTime);
}

std::string JiZiPanel::PeriodText(int64_t startMs, int64_t endMs) {
    // One day is 24 × 3600 × 1000 = 86400000 ms. An end at the midnight that opens 8 January
    // therefore prints as 7 January, the last full day.
    return Date(startMs) + "-" + Date(endMs - 86400000);
}

void JiZiPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnDuiHuan.Get(), btnHeCheng.Get(), btnTask.Get(), btnRule.Get(), btnInfo2.Get(),
                                btnCloseInfo2.Get()})
        if (b) BindClick(b, "BtnClick", &JiZiPanel::BtnClick);
    // The listeners go in before the request below, so its answer cannot come in unheard.
    listeners_.Add(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &JiZiPanel::ShowView));
    listeners_.Add(JiZiModel::kPd, CallBackFunctionWithObject(this, &JiZiPanel::ShowView));
    JiZiPacket pkt(JiZiPacket::ALL_DATA);
    ScreenKit::Send(pkt);
    ShowView();
    const DataPool* p = DataPool::instance;
    // The period is written here and not in ShowView, so later messages leave the label as it is.
    if (const ActiveXueJingModel* w = p ? p->activeXueJingModel.get() : nullptr)
        ScreenKit::Text(txtEndTime, PeriodText(w->jiziStartTime, w->jiziEndTime));
    // Rewound and switched off, so the info box rests at its starting scale until btnInfo2 plays
    // it forward.
    if (plat::TweenScale* t = tsInfo2.Get()) {
        t->ResetToBeginning();
        t->SetEnabled(false);
    }
}

void JiZiPanel::OnDestroyed() {
    // The callbacks are bound to this panel, so they are removed before the base class finishes
    // its teardown.
    listeners_.RemoveAll();
    ActivityUi::RaiseCloseMainBtns(gameObject());
    BasePanel::OnDestroyed();
}

void JiZiPanel::ShowView(const EventParam&) {
    // Stored in the member because UpdateRedPoint reads suiPian and does not ask the bag again;
    // the refresh must come before that call.
    suiPian = JiZiItems::Count(JiZiItems::kSuiPian);
    ScreenKit::Text(txtSuiPian, "x" + std::to_string(suiPian));
    for (size_t k = 0; k < 4; ++k) {
        words[k] = JiZiItems::Count(JiZiItems::kWords[k]);
        // The template may list fewer than four labels; the count is stored either way.
        if (k < txtWords.size()) ScreenKit::Text(txtWords[k], "x" + std::to_string(words[k]));
    }
    UpdateRedPoint();
}

void JiZiPanel::UpdateRedPoint(const EventParam&) {
    ScreenKit::Show(heChengPt, suiPian > kHeChengDot);
    const JiZiModel* m = JiZiModel::Current();
    bool task = false;
    if (m)
        for (const Active15Vo& c : m->cells) task = task || c.tip;
    ScreenKit::Show(taskPt, task);
    // Hidden first, so that each early return below leaves the dot off. It comes on only when the
    // day's hint is still due and some row has both exchanges left and enough words.
    ScreenKit::Show(duiHuanPt, false);
    if (!m || !m->duihuanTip) return;
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticJiZiDuiHuanPool) return;
    for (const StaticJiZiDuiHuanVo& row : t->staticJiZiDuiHuanPool->datapool) {
        // A row with limit 5 that was used 5 times has 0 left and cannot light the dot, whatever
        // the bag holds.
        if (m->Remaining(row) <= 0) continue;
        if (JiZiItems::Affordable(row)) {
            ScreenKit::Show(duiHuanPt, true);
            return;
        }
    }
}

void JiZiPanel::BtnClick(plat::GameObject* button) {
    if (!button) return;
    if (button == btnDuiHuan.Get()) {
        ScreenKit::Open(PANEL_ID::JiZiDuiHuanPanel);
        plat::GameObject* dot = duiHuanPt.Get();
        JiZiModel* m = JiZiModel::Current();
        // The hint is used up only if the dot was showing. Opening the exchange with no dot keeps
        // duihuanTip set, so the dot can still appear once a row becomes affordable.
        if (dot && dot->activeSelf() && m) {
            dot->SetActive(false);
            m->duihuanTip = false;
            // Stores the day as text, for example "3", which makes GetDuiHuanTip answer false for
            // the rest of day 3, even after a new login.
            localStorage::setItem(JiZiModel::DuiHuanTipKey(), std::to_string(m->nowDay));
        }
    } else if (button == btnInfo2.Get()) {
        if (plat::TweenScale* t = tsInfo2.Get()) t->PlayForward();
    } else if (button == btnCloseInfo2.Get()) {
        if (plat::TweenScale* t = tsInfo2.Get()) t->PlayReverse();
    } else if (button == btnHeCheng.Get()) {
        ScreenKit::Open(PANEL_ID::JiZiHeChengPanel);
    } else if (button == btnTask.Get()) {
        ScreenKit::Open(PANEL_ID::JiZiTaskPanel);
    } else if (button == btnRule.Get()) {
        ScreenKit::Open(PANEL_ID::JiZiRulePanel);
    }
}
