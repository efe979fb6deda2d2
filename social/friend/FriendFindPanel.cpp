/*
 * Lists recommended roles, or the one role found by a name search, in the same scroll list. Find
 * and Flesh only send requests; the rows change when the answers arrive through the events bound
 * in Listen. Flesh also starts a countdown that Update runs frame by frame, with ifFrame as its
 * switch and the end time kept in DataPool.
 */
#include "social/friend/FriendFindPanel.h"

#include <cmath>

#include "core/DataPool.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// Without a runtime the clock reads 0, so callers need no check of their own.
double RealTime() {
    const plat::Runtime* rt = plat::Runtime::Current();
    return rt ? rt->clock().realtimeSinceStartup : 0;
}
} // namespace

void FriendFindPanel::Fields(plat::FieldVisitor& v) {
    FriendTabView::Fields(v);
    v.Field("btnFlesh", btnFlesh);
    v.Field("btnFind", btnFind);
    v.Field("txtRoleName", txtRoleName);
    v.Field("txtTime", txtTime);
    v.Field("box", box);
}

void FriendFindPanel::Start() {
    BindTap(this, btnFind.Get(), "Find", &FriendFindPanel::Find);
    BindTap(this, btnFlesh.Get(), "Flesh", &FriendFindPanel::Flesh);
    SetRefreshable(true);
}

void FriendFindPanel::OnOpen() {
    ifFrame = false;
    SetRefreshable(true);
}

int FriendFindPanel::Request() const { return FriendPacket::TUIJIAN_DATA; }

void FriendFindPanel::Listen(BusListeners& on) {
    on.Add(FriendModel::kPdTuiJian, RefCallback<FriendTabView>(this, &FriendTabView::ShowView));
    // A search answer goes to FindInfo, which replaces the recommendations with a single row.
    on.Add(FriendModel::kPdFind, RefCallback(this, &FriendFindPanel::FindInfo));
}

void FriendFindPanel::Draw(EndlessScrollView& list) {
    const FriendModel* m = FriendModel::Current();
    if (!m) return;
    list.Remove();
    size_t shown = 0;
    for (const std::string& id : m->tuijians) {
        // Counts rows drawn, not ids read, so an id without a record does not use up a place. With
        // eight ids and no record for the second, the rows are ids 1 and 3 to 7, which makes six.
        if (shown == kShown) break;
        if (std::shared_ptr<FriendVo> vo = m->GetTuiJianRoleById(id)) {
            list.AddChild(kBarPath, vo);
            ++shown;
        }
    }
    list.Init();
}

void FriendFindPanel::FindInfo(const EventParam&) {
    const FriendModel* m = FriendModel::Current();
    EndlessScrollView* list = scroller.Get();
    if (!init || !m || !list) return;
    list->Remove();
    // Handed over as shared_ptr<FriendVo>, the same type Draw passes for this cell path, although
    // roleInfo is declared for a found role.
    list->AddChild(kBarPath, std::shared_ptr<FriendVo>(m->roleInfo));
    list->Init();
}

void FriendFindPanel::Find() {
    const plat::UIInput* input = txtRoleName.Get();
    // The name goes as typed: a trailing space may be part of it.
    if (!input || input->value().empty()) return;
    FriendUi::SendFriend(FriendPacket::FIND_FRINED, input->value());
}

void FriendFindPanel::Flesh() {
    if (ifFrame) return;
    FriendUi::SendFriend(FriendPacket::TUIJIAN_DATA, "");
    // The end time is stored, not the seconds left, so the countdown does not depend on the frame
    // rate.
    if (DataPool::instance) DataPool::instance->lastFriendFindTime = float(RealTime() + kRefreshSeconds);
    SetRefreshable(false);
    ifFrame = true;
    // Called directly so the label shows the new count at once instead of its old text. It needs
    // the end time and ifFrame set first, or it would return early or end the countdown.
    Update();
}

void FriendFindPanel::Update() {
    if (!ifFrame) return;
    const double until = DataPool::instance ? DataPool::instance->lastFriendFindTime : 0;
    // Rounded down to whole seconds: 3.7 seconds left shows 3, and anything under 1 second gives
    // 0, which ends the countdown and frees the button.
    const int64_t left = int64_t(std::floor(until - RealTime()));
    if (left <= 0) {
        ifFrame = false;
        SetRefreshable(true);
        return;
    }
    if (plat::UILabel* t = txtTime.Get()) t->SetText(std::to_string(left));
}

// The collider, the button's tint and the time label change together: while refreshing is blocked
// the collider is off and the label is visible, and the other way round.
void FriendFindPanel::SetRefreshable(bool on) {
    if (plat::BoxCollider* b = box.Get()) b->SetEnabled(on);
    ScreenKit::Tint(btnFlesh.Get(), on);
    if (plat::UILabel* t = txtTime.Get()) t->gameObject()->SetActive(!on);
}
