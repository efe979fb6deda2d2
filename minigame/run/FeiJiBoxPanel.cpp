/*
 * Offers the distance boxes reached by a run one after another, claiming each as it is shown.
 * StartChain empties the shared list of shown boxes, then OpenNext picks the first one due and has
 * Create show it, record it and send the claim. Leaving closes the panel and calls OpenNext again
 * with the same distance, until nothing is due. Role updates that arrive while a panel is open are
 * passed on as a box update, so the distance bar can redraw its markers.
 */
#include "minigame/run/FeiJiBoxPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiBoxPacket.h"
#include "minigame/data/FeiJiDataPool.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiBoxPool.h"
#include "ui/widgets/ScreenKit.h"

using namespace FeiJiUi;

// Static, because each box may get a new panel and the chain's memory has to outlive it.
std::vector<int> FeiJiBoxPanel::shownInChain_;

namespace {
bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
} // namespace

void FeiJiBoxPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDistance", txtDistance);
    v.Field("txtReward", txtReward);
    v.Field("btnLeave", btnLeave);
    v.Field("btnShare", btnShare);
    v.Field("txtShare", txtShare);
}

void FeiJiBoxPanel::Start() {
    BasePanel::Start();
    BindClick(btnLeave.Get(), "OnBtnClick", &FeiJiBoxPanel::OnBtnClick);
    BindClick(btnShare.Get(), "OnBtnClick", &FeiJiBoxPanel::OnBtnClick);
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateRole, RefCallback(this, &FeiJiBoxPanel::OnRoleUpdate));
}

void FeiJiBoxPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

std::vector<const StaticFeiJiBoxVo*> FeiJiBoxPanel::DueBoxes(float distance) {
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticFeiJiBoxPool) return {};
    std::vector<const StaticFeiJiBoxVo*> rows = t->staticFeiJiBoxPool->GetStaticDataVo(distance);
    // A lasting empty list for the reference below to bind to when there is no role data; nothing
    // then counts as claimed.
    static const std::vector<int> none;
    const std::vector<int>& claimed = FeiJiDataPool::instance ? FeiJiDataPool::instance->feiJiroleVo.boxList : none;
    // With rows 1000 and 2000 for a distance of 2500, a claimed 1000 leaves 2000. Once 2000 has
    // been shown the result is empty, even if the claimed list has not caught up yet.
    std::erase_if(rows, [&](const StaticFeiJiBoxVo* r) {
        return Contains(claimed, r->distance) || Contains(shownInChain_, r->distance);
    });
    return rows;
}

void FeiJiBoxPanel::StartChain() { shownInChain_.clear(); }

bool FeiJiBoxPanel::OpenNext(float distance) {
    const std::vector<const StaticFeiJiBoxVo*> due = DueBoxes(distance);
    if (due.empty()) return false;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::FeiJiBoxPanel);
    FeiJiBoxPanel* panel = go ? go->GetComponent<FeiJiBoxPanel>() : nullptr;
    // Create has not run at this point, so the box is not marked as shown and a later call can
    // still offer it.
    if (!panel) return false;
    panel->Create(due.front(), distance);
    return true;
}

void FeiJiBoxPanel::Create(const StaticFeiJiBoxVo* row, float dis) {
    // Only the pointer is kept, so the table row must stay alive as long as the panel.
    staticVo = row;
    distance = dis;
    if (!row) return;
    // Recorded when shown and not when the claim is answered; otherwise leaving before the answer
    // arrives would open the same box again.
    shownInChain_.push_back(row->distance);
    ScreenKit::Text(txtDistance, std::to_string(row->distance) + "M");
    ScreenKit::Text(txtReward, LineBreaks(row->desc));
    FeiJiBoxPacket pkt;
    pkt.distance = float(row->distance);
    ScreenKit::Send(pkt);
}

void FeiJiBoxPanel::ClickCloseBg(plat::GameObject*) { OnBtnClick(btnLeave.Get()); }

void FeiJiBoxPanel::OnBtnClick(plat::GameObject* control) {
    Anniu();
    if (!control) return;
    if (control->name() == "btnLeave") {
        // Closing can free this panel at once: the next box opens from a copy of the distance.
        const float dis = distance;
        ScreenKit::Close(PANEL_ID::FeiJiBoxPanel);
        // When nothing more is due this opens no panel, and the chain ends here.
        OpenNext(dis);
    } else if (control->name() == "btnShare" && staticVo) {
        // The share claims the same box once more, as the server expects; never more than once.
        if (shared) {
            plat::Log::Info("FeiJiBoxPanel: box " + std::to_string(staticVo->distance) + " already shared");
            return;
        }
        shared = true;
        plat::Log::Info("FeiJiBoxPanel: box " + std::to_string(staticVo->distance) + " claimed again by sharing");
        FeiJiBoxPacket pkt;
        pkt.distance = float(staticVo->distance);
        ScreenKit::Send(pkt);
    }
}

void FeiJiBoxPanel::OnRoleUpdate(const EventParam&) {
    // FeiJiBattleStateView answers this event by rebuilding its markers from the role's claimed
    // list.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::FeiJiUpdateBox, EventParam(gameObject()));
}
