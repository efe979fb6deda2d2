/*
 * Connects the chat, friend, mail and quiz code to the rest of the program in two phases. The
 * component phase registers the view types and fills the hooks that the main screen, the big chat
 * and the activity hub call. The data pool phase sets the model factories and one route per server
 * message. A route hands the JSON to its model and, for friend applications, mail and the quiz,
 * then copies the result into HubReads. The stored lambdas run later and look up their model at
 * that moment, so they work with whichever model exists then.
 */
#include "social/SocialFeature.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "campaign/level/ChatMaxPanelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "ui/panels/args/EquipInfoArgs.h"
#include "hub/MainPanelHooks.h"
#include "hub/HubReads.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "social/chat/BiaoQingBar.h"
#include "social/chat/BiaoQingCell.h"
#include "social/chat/BiaoQingModel.h"
#include "social/chat/BiaoQingPanel.h"
#include "social/chat/BtnSaveChatLog.h"
#include "social/chat/ChatBar.h"
#include "social/chat/ChatBarView.h"
#include "social/chat/ChatChannelBar.h"
#include "social/chat/ChatChannelChoosePanel.h"
#include "social/chat/ChatDescSorter.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatLog.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "social/chat/ChatSubListPanel.h"
#include "social/chat/CreateChatStrip.h"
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
#include "social/mail/EmailCell.h"
#include "social/mail/EmailInfoPanel.h"
#include "social/mail/EmailModel.h"
#include "social/mail/EmailPanel.h"
#include "social/quiz/BuyDaTiTimePanel.h"
#include "social/quiz/ChatDaTiModel.h"
#include "social/quiz/ChatTestPanel.h"
#include "social/quiz/DaTiBox.h"
#include "social/quiz/DaTiModel.h"
#include "social/quiz/DaTiPanel.h"
#include "social/quiz/DaTiRankingBar.h"
#include "social/quiz/DaTiRankingPanel.h"
#include "social/quiz/DaTiResultPanel.h"
#include "social/quiz/YaoCaoChoosePanel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/EquipInfoArgs.h"
#include "ui/widgets/ScreenKit.h"

// Storage for the static hook table; its openPlayerMenu entry is filled in the component phase
// below.
ChatHooks ChatHooks::hooks;

namespace {

// The strip ends this far below its list's bottom anchor; the big chat's button row stands this
// high above its bottom anchor, and its list starts this far below its top one: under the
// resource bar and the close button's band beneath it.
constexpr float kStripBelowList = 55;
constexpr float kButtonRow = 118;
constexpr float kResBarHeight = 150;

// Height of an object above the screen's origin, in the screen's units.
float YIn(const plat::GameObject* go, const plat::GameObject* screen) {
    // Adds local y values up to, but not including, the screen: a point at 20 inside a parent at
    // -100 gives -80. Null gives 0. Scale and rotation are not counted, and if the screen is no
    // ancestor, the walk goes on to the topmost object.
    float y = 0;
    for (; go && go != screen; go = go->parent()) y += go->localPosition().y;
    return y;
}

// The big chat shows the strip at its full height: above the screen's buttons, the list up to
// below its resource bar. The anchors are the screen's top and bottom points.
void StretchToScreen(plat::GameObject* strip, const plat::GameObject* topPoint, const plat::GameObject* btmPoint) {
    auto* chat = strip ? strip->GetComponent<ChatPanel>() : nullptr;
    const BasePanel* screen = strip && strip->parent() ? strip->parent()->GetComponentInParent<BasePanel>() : nullptr;
    // Everything is checked before anything moves, so a strip with a missing anchor keeps the
    // place it was created in.
    if (!chat || !screen || !topPoint || !btmPoint || !chat->topPoint || !chat->btmPoint) return;
    const plat::GameObject* root = screen->gameObject();
    const float holderY = YIn(strip->parent(), root);
    // The strip's lower edge in its own units. With the list's bottom anchor at -100 this is -155.
    const float stripBottom = YIn(chat->btmPoint.Get(), strip) - kStripBelowList;
    // Height the strip's origin needs on the screen for its lower edge to rest on the button row.
    // With the screen's bottom point at -600 and the edge at -155, it is -600 + 118 + 155 = -327,
    // which puts the edge at -482, or 118 above the point.
    const float stripY = YIn(btmPoint, root) + kButtonRow - stripBottom;
    // stripY is measured from the screen, but a local position counts from the holder, so the
    // holder's height comes off: with the holder at -200, -327 becomes -127.
    strip->SetLocalPosition({strip->localPosition().x, stripY - holderY, 0});
    plat::Vec3 top = chat->topPoint->localPosition();
    // Turns the wanted screen height into the anchor's local one by taking off the strip's new
    // height and that of the anchor's parent within the strip. With the screen's top point at 600
    // and the parent at 0 this gives 600 - 150 + 327 = 777. It must use the new stripY, not the
    // position the strip had before the move.
    top.y = YIn(topPoint, root) - kResBarHeight - stripY - YIn(chat->topPoint->parent(), strip);
    chat->topPoint->SetLocalPosition(top);
}

// Puts a new flag in place instead of writing into the old one, so whoever still holds the earlier
// pointer keeps the value it had.
void CopyEmailTip(const EmailModel& m) { HubReads::Get().emailTip = std::make_shared<bool>(m.tip); }

// The copy is filled completely before it replaces the earlier one, so HubReads never points to a
// half-written record. A field added to HubReads::DaTi also has to be copied here, or the hub sees
// its default.
void CopyDaTi(const DaTiModel& m) {
    auto reads = std::make_shared<HubReads::DaTi>();
    reads->startTime = m.startTime;
    reads->endTime = m.endTime;
    reads->jifen = m.jifen;
    reads->canDaTiTimes = m.canDaTiTimes;
    // Both reward arrays must hold at least these five entries.
    for (int k = 0; k < 5; ++k) reads->reward[k] = m.reward[k];
    HubReads::Get().daTi = std::move(reads);
}

} // namespace

void RegisterSocialFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The chat, and its strip in the screens that hold it.
        registry.Register<ChatDescSorter>();
        registry.Register<ChatBarView>();
        registry.Register<ChatBar>();
        registry.Register<ChatPanel>();
        registry.Register<ChatChannelChoosePanel>();
        registry.Register<ChatChannelBar>();
        registry.Register<BiaoQingPanel>();
        registry.Register<BiaoQingBar>();
        registry.Register<BiaoQingCell>();
        registry.Register<ChatLog>();
        registry.Register<BtnSaveChatLog>();
        // The main screen takes the strip as created; only the big chat's hook below stretches it.
        MainPanelHooks::hooks.createChatPanel = [](plat::GameObject* holder) { return CreateChatStrip(holder); };
        ChatMaxPanelHooks::hooks.createChatPanel = [](plat::GameObject* holder, plat::GameObject* topPoint,
                                                      plat::GameObject* btmPoint) {
            // The strip is returned even when StretchToScreen gave up, so the caller gets whatever
            // CreateChatStrip made, null included.
            plat::GameObject* strip = CreateChatStrip(holder);
            StretchToScreen(strip, topPoint, btmPoint);
            return strip;
        };

        // The friend lists.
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
        ChatHooks::hooks.openPlayerMenu = [](const std::shared_ptr<ChatVo>& vo, plat::Vec3 at) {
            plat::GameObject* go = ScreenKit::Open(PANEL_ID::ChatSubListPanel);
            // If the panel did not open, or has no ChatSubListPanel on it, the tap on the player
            // has no further effect.
            if (auto* menu = go ? go->GetComponent<ChatSubListPanel>() : nullptr) menu->Create(vo, at);
        };

        // The mailbox.
        registry.Register<EmailPanel>();
        registry.Register<EmailCell>();
        registry.Register<EmailInfoPanel>();

        // The quiz event and the chat verification quiz.
        registry.Register<DaTiBox>();
        registry.Register<DaTiPanel>();
        registry.Register<DaTiResultPanel>();
        registry.Register<DaTiRankingBar>();
        registry.Register<DaTiRankingPanel>();
        registry.Register<BuyDaTiTimePanel>();
        registry.Register<YaoCaoChoosePanel>();
        registry.Register<ChatTestPanel>();
        // The activity hub shows the quiz's button only inside its window.
        ActiveTotalHooks::hooks.daTiWindow = [] {
            // The window is read from the current model on each call, so new times from the server
            // show without setting the hook again. With no pool or no quiz model the hub gets a
            // default Window.
            const DataPool* pool = DataPool::instance;
            const DaTiModel* m = pool ? pool->datiModel.get() : nullptr;
            return m ? ActiveTotalHooks::Window{m->startTime, m->endTime} : ActiveTotalHooks::Window{};
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The chat and its emotes.
        pool.factories.chatModel = [] { return MakeOwnedService<ChatModel>(); };
        // Routes stay set whether or not the model exists. A message that comes while there is
        // none is dropped, not kept for later.
        pool.SetRoute(ChatModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (p.chatModel) p.chatModel->Update(m);
        });
        pool.SetRoute(ChatModel::kGongGaoPd, [](DataPool& p, const nlohmann::json& m) {
            if (p.chatModel) p.chatModel->UpdateGongGao(m);
        });
        pool.SetRoute(ChatModel::kEquipPd, [](DataPool& p, const nlohmann::json& m) {
            if (!p.chatModel) return;
            // The update comes first because the panel opened next is given the equipVo it leaves
            // in the model. The early return above also keeps the panel shut when there is no
            // model.
            p.chatModel->UpdateEquipInfo(m);
            ScreenKit::Open(EquipInfoArgs{p.chatModel->equipVo, true});
        });
        pool.factories.biaoQingModel = [] { return MakeOwnedService<BiaoQingModel>(); };
        pool.SetRoute(BiaoQingModel::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (p.biaoQingModel) p.biaoQingModel->Update(m);
        });
        // This hook gets no pool as an argument, unlike the routes, so it goes through
        // DataPool::instance and checks both the pool and the model.
        pool.hooks.initPivateChat = [] {
            if (DataPool::instance && DataPool::instance->chatModel) DataPool::instance->chatModel->InitPivateChat();
        };

        // The friend lists and the other roles' details.
        pool.factories.friendModel = [] { return MakeOwnedService<FriendModel>(); };
        pool.factories.otherRoleInfo = [] { return MakeOwnedService<OtherRoleInfo>(); };
        pool.SetRoute(FriendModel::kPdInfo, [](DataPool& p, const nlohmann::json& m) {
            if (!p.friendModel) return;
            // Runs first because the copy below takes its length from applyIds: three applicants
            // give three zeros, none gives an empty list. The zeros are not role ids, so a reader
            // may use only the count.
            p.friendModel->Update(m);
            // The hub's dot only asks whether anyone applied.
            HubReads::Get().friendApplyIds = std::make_shared<std::vector<int32_t>>(p.friendModel->applyIds.size(), 0);
        });
        // This route and the next two leave the hub's copy alone; a change to applyIds made
        // through them would not reach the dot until the next kPdInfo message.
        pool.SetRoute(FriendModel::kPdTuiJian, [](DataPool& p, const nlohmann::json& m) {
            if (p.friendModel) p.friendModel->UpdateTuiJian(m);
        });
        pool.SetRoute(FriendModel::kPdFind, [](DataPool& p, const nlohmann::json& m) {
            if (p.friendModel) p.friendModel->UpdateRoleInfo(m);
        });
        pool.SetRoute(OtherRoleInfo::kPd, [](DataPool& p, const nlohmann::json& m) {
            if (p.otherRoleInfo) p.otherRoleInfo->Update(m);
        });

        // The mailbox and the mail red dot's read.
        pool.factories.emailModel = [] {
            auto m = MakeOwnedService<EmailModel>();
            // Copying at creation replaces the flag an earlier model may have left, so the hub
            // does not wait for the first mail message to be in step.
            CopyEmailTip(*m);
            return m;
        };
        pool.SetRoute(Opcodes::RESPONSE_EMAIL, [](DataPool& p, const nlohmann::json& msg) {
            if (!p.emailModel) return;
            p.emailModel->Update(msg);
            // If Update throws, this line is skipped and the hub keeps the previous flag.
            CopyEmailTip(*p.emailModel);
        });

        // The quiz event and the chat verification quiz.
        pool.factories.datiModel = [] {
            auto m = MakeOwnedService<DaTiModel>();
            // As with mail, a new model's starting values replace what an earlier one left in
            // HubReads.
            CopyDaTi(*m);
            return m;
        };
        // The chat verification quiz has no copy in HubReads, so neither its factory nor its route
        // refreshes one.
        pool.factories.chatDaTiModel = [] { return MakeOwnedService<ChatDaTiModel>(); };
        pool.SetRoute(DaTiModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (!p.datiModel) return;
            p.datiModel->Update(msg);
            // Without this the hub would go on showing the times, score and rewards from before
            // the message.
            CopyDaTi(*p.datiModel);
        });
        pool.SetRoute(ChatDaTiModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (p.chatDaTiModel) p.chatDaTiModel->Update(msg);
        });
        break;
    }
    }
}
