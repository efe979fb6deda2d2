/*
 * Lays out a row and a grid of buttons, sizes the background to them and slides their container
 * between two positions derived from that size. Start wires the taps and events and runs Fit,
 * which sets the ends of the tween that Open plays forward and Close plays in reverse. DelayClose
 * books a timed Close on TimeLine and DelayCloseOff cancels it.
 */
#include "hub/MainPanelBtnFit.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/Widget.h"
#include "ui/widgets/BindTap.h"

void MainPanelBtnFit::Fields(plat::FieldVisitor& v) {
    v.Field("container", container);
    v.Field("container1", container1);
    v.Field("container2", container2);
    v.Field("bg", bg);
    v.Field("btns1", btns1);
    v.Field("btns2", btns2);
    v.Field("btnOpen", btnOpen);
    v.Field("btnClose", btnClose);
    v.Field("tw", tw);
    v.Field("ptContainer", ptContainer);
    v.Field("pt", pt);
    v.Field("ifOpen", ifOpen);
}

void MainPanelBtnFit::Start() {
    for (plat::GameObject* b : {btnOpen.Get(), btnClose.Get()})
        if (b)
            BindTap(this, b, "BtnClick", &MainPanelBtnFit::BtnClick);
    if (EventCenter* ec = EventCenter::instance) {
        // Neither event moves the group at once: CloseMainBtns starts the countdown to Close, and
        // OpenMainBtns just cancels it.
        ec->AddListener(GameEventTypeDefine::CloseMainBtns, CallBackFunctionWithObject(this, &MainPanelBtnFit::DelayClose));
        ec->AddListener(GameEventTypeDefine::OpenMainBtns, CallBackFunctionWithObject(this, &MainPanelBtnFit::DelayCloseOff));
        listening_ = true;
    }
    Fit();
}

void MainPanelBtnFit::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::CloseMainBtns, CallBackFunctionWithObject(this, &MainPanelBtnFit::DelayClose));
        EventCenter::instance->RemoveListener(GameEventTypeDefine::OpenMainBtns, CallBackFunctionWithObject(this, &MainPanelBtnFit::DelayCloseOff));
    }
    listening_ = false;
    // A pending timed Close targets this component, so it is cancelled here too.
    DelayCloseOff();
}

void MainPanelBtnFit::Open(const EventParam&) {
    if (ptContainer) ptContainer->SetActive(false);
    if (tw) tw->PlayForward();
    if (btnClose) btnClose->SetActive(true);
    if (btnOpen) btnOpen->SetActive(false);
    ifOpen = true;
}

void MainPanelBtnFit::Close(const EventParam&) {
    if (ptContainer) ptContainer->SetActive(true);
    // Closing by hand drops the pending timed Close, so it cannot cut short a later opening.
    DelayCloseOff();
    if (tw) tw->PlayReverse();
    if (btnOpen) btnOpen->SetActive(true);
    if (btnClose) btnClose->SetActive(false);
    ifOpen = false;
}

void MainPanelBtnFit::DelayClose(const EventParam&) {
    if (TimeLine* t = TimeLine::GetInstance())
        t->AddTimeEvent(TimeLineCall(this, &MainPanelBtnFit::Close), kCloseDelay, {}, gameObject());
}

void MainPanelBtnFit::DelayCloseOff(const EventParam&) {
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEvent(TimeLineCall(this, &MainPanelBtnFit::Close));
}

void MainPanelBtnFit::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    // Taps are told apart by object name, so renaming either object in the scene makes its tap do
    // nothing.
    if (btn->name() == "btnOpen") {
        Open();
        DelayClose();
    } else if (btn->name() == "btnClose") {
        Close();
    }
}

void MainPanelBtnFit::Init() {
    DelayCloseOff();
    // Rewinds to the closed end so that the slide plays in full even if the group was already
    // open.
    if (tw) tw->ResetToBeginning();
    Open();
    DelayClose();
    if (btnOpen) btnOpen->SetActive(false);
    if (btnClose) btnClose->SetActive(true);
}

void MainPanelBtnFit::Fit() {
    int s = 0;
    for (const auto& w : btns1) {
        // Hidden buttons take no slot, so a change in which buttons are active needs another Fit
        // to close or open the gaps.
        if (!w || !w->gameObject()->activeSelf()) continue;
        plat::GameObject* go = w->gameObject();
        const plat::Vec3 p = go->localPosition();
        go->SetLocalPosition({float(s), p.y, p.z});
        s += w->width();
    }
    if (container1) container1->SetWidth(s);
    int m = 0;
    for (const auto& w : btns2) {
        if (!w || !w->gameObject()->activeSelf()) continue;
        // Six 100-wide columns with rows 120 apart: the eighth active button (m = 7) lands at
        // (100, -120).
        w->gameObject()->SetLocalPosition({float((m % 6) * 100), float(-120 * (m / 6)), 0});
        ++m;
    }
    if (container2) container2->SetWidth(m < 6 ? m * 100 : 600);
    int w = 0;
    if (bg) {
        // Rounds up to whole rows: 7 buttons give 2 rows and a height of 340, none gives 100.
        bg->SetHeight((m + 5) / 6 * 120 + 100);
        bg->SetWidth(s + 97);
        w = bg->width();
        plat::GameObject* go = bg->gameObject();
        const plat::Vec3 p = go->localPosition();
        go->SetLocalPosition({float(w), p.y, p.z});
    }
    if (container) {
        container->SetWidth(w);
        plat::GameObject* go = container->gameObject();
        const float y = go->localPosition().y;
        if (tw) {
            // The closed position depends on the background width: w = 497 puts it at x = -787,
            // while the open end stays at -360.
            tw->from = {-290.0f - float(w), y, 0};
            tw->to = {-360.0f, y, 0};
        }
        // An open container is left where the tween put it.
        if (!ifOpen) go->SetLocalPosition({-290.0f - float(w), y, 0});
    }
}
