/*
 * Looks a player up by name and shows the answer in an embedded sparring row. Create sends the
 * search and the kPdFind event leads to ShowView. The info button sends a second request, whose
 * own event opens the info panel and closes this one.
 */
#include "social/friend/FriendBattlePanel.h"

#include "platform/runtime/FieldVisitor.h"
#include "social/friend/FriendBattleBar.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "social/friend/OtherRoleInfo.h"
#include "ui/panels/UIManager.h"

void FriendBattlePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("friendBattleBar", friendBattleBar);
    v.Field("btnInfo", btnInfo);
}

void FriendBattlePanel::Start() {
    BasePanel::Start();
    // The row stays hidden until ShowView has a result to put in it.
    if (FriendBattleBar* bar = friendBattleBar.Get()) bar->gameObject()->SetActive(false);
    BindTap(this, btnInfo.Get(), "ClickInfo", [](FriendBattlePanel& p) {
        if (!p.friendVo) return;
        OtherRoleInfoPacket pkt;
        pkt.roleName = p.friendVo->name;
        ScreenKit::Send(pkt);
    });
    listeners_.Add(FriendModel::kPdFind, RefCallback(this, &FriendBattlePanel::ShowView));
    listeners_.Add(OtherRoleInfo::kPd, RefCallback(this, &FriendBattlePanel::OpenFriendInfo));
}

void FriendBattlePanel::OnDestroyed() {
    // Matches the two listeners added in Start; they go before the base teardown so that no event
    // calls into a panel being destroyed.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void FriendBattlePanel::Create(const std::shared_ptr<FriendVo>& vo) {
    friendVo = vo;
    if (vo) FriendUi::SendFriend(FriendPacket::FIND_FRINED, vo->name);
}

// The event's parameter is ignored and the role is read from the model, so the model must be
// updated before kPdFind is raised.
void FriendBattlePanel::ShowView(const EventParam&) {
    const FriendModel* m = FriendModel::Current();
    FriendBattleBar* bar = friendBattleBar.Get();
    if (!m || !bar) return;
    bar->gameObject()->SetActive(true);
    bar->Create(m->roleInfo);
}

void FriendBattlePanel::OpenFriendInfo(const EventParam&) {
    if (!UIManager::instance) return;
    ScreenKit::Open(PANEL_ID::FriendInfoPanel);
    UIManager::instance->Destroy(PANEL_ID::FriendBattlePanel);
}
