/*
 * Shows a text and closes itself once destroyTime has run from Start. The timer calls CloseLater,
 * which dispatches RemovePanel; OnDestroyed withdraws the timer if the panel goes sooner.
 */
#include "ui/panels/PublicTipPanel.h"

#include "core/TimeLine.h"
#include "ui/panels/UIManager.h"

void PublicTipPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("destroyTime", destroyTime);
}

void PublicTipPanel::Create(const std::string& str) {
    if (txtDesc) txtDesc->SetText(str);
}

void PublicTipPanel::Start() {
    TimeLine* tl = TimeLine::GetInstance();
    if (!tl) return;
    // Removing first leaves one pending close when Start runs again, counted from the latest call.
    tl->RemoveTimeEvent(TimeLineCall(this, &PublicTipPanel::CloseLater));
    tl->AddTimeEvent(TimeLineCall(this, &PublicTipPanel::CloseLater), destroyTime, {}, plat::ObjRef(gameObject()));
}

void PublicTipPanel::CloseLater(const EventParam&) {
    Dispatch("RemovePanel", [this] { RemovePanel(); });
}

void PublicTipPanel::RemovePanel() {
    UIManager* ui = UIManager::instance;
    // Another object may hold this id by now, and it must not be closed in this one's place.
    if (ui && ui->GetPanelById(panelId) == gameObject()) ui->Destroy(panelId);
}

void PublicTipPanel::OnDestroyed() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &PublicTipPanel::CloseLater));
    BasePanel::OnDestroyed();
}
