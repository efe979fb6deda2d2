/*
 * Plugs the friend feature into the rest of the game. RegisterFriend registers the screens'
 * components, gives the chat a way to open its player menu, and queues RegisterFriendModel for the
 * data pool. That function in turn sets the factories of the two models and routes four server
 * messages to them. From there the models' contents reach the panels, and the number of applicants
 * reaches the hub's red dot.
 */
#include "social/friend/RegisterFriend.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatSubListPanel.h"
#include "social/friend/BaseFriendBar.h"
#include "social/friend/FriendApplyCell.h"
#include "social/friend/FriendApplyPanel.h"
#include "social/friend/FriendBattleBar.h"
#include "social/friend/FriendBattlePanel.h"
#include "social/friend/FriendBeiZhuPanel.h"
#include "social/friend/FriendBlackListCell.h"
#include "social/friend/FriendBlackListPanel.h"
#include "social/friend/FriendEquipCell.h"
#include "social/friend/FriendEquipComparePanel.h"
#include "social/friend/FriendFindCell.h"
#include "social/friend/FriendFindPanel.h"
#include "social/friend/FriendInfoPanel.h"
#include "social/friend/FriendListBar.h"
#include "social/friend/FriendListCell.h"
#include "social/friend/FriendListPanel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPanel.h"
#include "social/friend/OtherRoleInfo.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

void RegisterFriendModel(DataPool& pool) {
    // The factories only describe how to make the models; the routes below look them up in the
    // pool at each message.
    pool.factories.friendModel = [] { return MakeOwnedService<FriendModel>(); };
    pool.factories.otherRoleInfo = [] { return MakeOwnedService<OtherRoleInfo>(); };
    pool.SetRoute(FriendModel::kPdInfo, [](DataPool& p, const nlohmann::json& m) {
        // A message that comes while the pool has no model is dropped, and the red dot keeps its
        // last state.
        if (!p.friendModel) return;
        // Has to run before the dot is set, since the count is taken from the refreshed applyIds:
        // three applicants give a list of three zeros, none gives an empty list.
        p.friendModel->Update(m);
        // The hub's dot only asks whether anyone applied.
        RedPointReads::Get().friendApplyIds = std::make_shared<std::vector<int32_t>>(p.friendModel->applyIds.size(), 0);
    });
    pool.SetRoute(FriendModel::kPdTuiJian, [](DataPool& p, const nlohmann::json& m) {
        if (p.friendModel) p.friendModel->UpdateTuiJian(m);
    });
    pool.SetRoute(FriendModel::kPdFind, [](DataPool& p, const nlohmann::json& m) {
        if (p.friendModel) p.friendModel->UpdateRoleInfo(m);
    });
    // FriendPanel listens to this same id to open the info panel, whose data is what this route
    // stores.
    pool.SetRoute(OtherRoleInfo::kPd, [](DataPool& p, const nlohmann::json& m) {
        if (p.otherRoleInfo) p.otherRoleInfo->Update(m);
    });
}

} // namespace

void RegisterFriend(plat::ComponentRegistry& registry) {
    // The components go into the registry passed in, so this part runs on every call, unlike the
    // pool registration at the end. A component used by these screens needs its own line here.
    registry.Register<BaseFriendBar>();
    registry.Register<FriendListCell>();
    registry.Register<FriendApplyCell>();
    registry.Register<FriendFindCell>();
    registry.Register<FriendBlackListCell>();
    registry.Register<FriendBattleBar>();
    registry.Register<FriendListBar>();
    registry.Register<FriendListPanel>();
    registry.Register<FriendApplyPanel>();
    registry.Register<FriendFindPanel>();
    registry.Register<FriendBlackListPanel>();
    registry.Register<FriendPanel>();
    registry.Register<FriendBattlePanel>();
    registry.Register<FriendBeiZhuPanel>();
    registry.Register<FriendEquipCell>();
    registry.Register<FriendInfoPanel>();
    registry.Register<FriendEquipComparePanel>();
    registry.Register<ChatSubListPanel>();
    // Chat calls through this hook and so needs no knowledge of the panel. Calling RegisterFriend
    // again just sets an equal hook.
    ChatHooks::hooks.openPlayerMenu = [](const std::shared_ptr<ChatVo>& vo, plat::Vec3 at) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ChatSubListPanel);
        // The menu is filled only if the panel opened and carries the component; otherwise the tap
        // has no further effect.
        if (auto* menu = go ? go->GetComponent<ChatSubListPanel>() : nullptr) menu->Create(vo, at);
    };
    // A local static is initialised once per process, so calling RegisterFriend for a second
    // registry does not queue the model registration twice.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterFriendModel);
        return true;
    }();
    (void)once;
}
