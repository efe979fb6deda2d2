#include "social/chat/RegisterChat.h"

#include <nlohmann/json.hpp>

#include "campaign/level/ChatMaxPanelHooks.h"
#include "core/DataPool.h"
#include "equip/info/EquipInfoArgs.h"
#include "hub/MainPanelHooks.h"
#include "platform/runtime/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIPanel.h"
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
#include "ui/panels/BasePanel.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

ChatHooks ChatHooks::hooks;

namespace {

// The strip ends this far below its list's bottom anchor; the big chat's button row stands this
// high above its bottom anchor, and its list starts this far below its top one: under the
// resource bar and the close button's band beneath it.
constexpr float kStripBelowList = 55;
constexpr float kButtonRow = 118;
constexpr float kResBarHeight = 150;

void RegisterChatModel(DataPool& pool) {
    pool.factories.chatModel = [] { return MakeOwnedService<ChatModel>(); };
    pool.SetRoute(ChatModel::kPd, [](DataPool& p, const nlohmann::json& m) {
        if (p.chatModel) p.chatModel->Update(m);
    });
    pool.SetRoute(ChatModel::kGongGaoPd, [](DataPool& p, const nlohmann::json& m) {
        if (p.chatModel) p.chatModel->UpdateGongGao(m);
    });
    pool.SetRoute(ChatModel::kEquipPd, [](DataPool& p, const nlohmann::json& m) {
        if (!p.chatModel) return;
        p.chatModel->UpdateEquipInfo(m);
        ScreenKit::Open(EquipInfoArgs{p.chatModel->equipVo, true});
    });
    pool.factories.biaoQingModel = [] { return MakeOwnedService<BiaoQingModel>(); };
    pool.SetRoute(BiaoQingModel::kPd, [](DataPool& p, const nlohmann::json& m) {
        if (p.biaoQingModel) p.biaoQingModel->Update(m);
    });
    pool.hooks.initPivateChat = [] {
        if (DataPool::instance && DataPool::instance->chatModel) DataPool::instance->chatModel->InitPivateChat();
    };
}

// Height of an object above the screen's origin, in the screen's units.
float YIn(const plat::GameObject* go, const plat::GameObject* screen) {
    float y = 0;
    for (; go && go != screen; go = go->parent()) y += go->localPosition().y;
    return y;
}

// The big chat shows the strip at its full height: above the screen's buttons, the list up to
// below its resource bar. The anchors are the screen's top and bottom points.
void StretchToScreen(plat::GameObject* strip, const plat::GameObject* topPoint, const plat::GameObject* btmPoint) {
    auto* chat = strip ? strip->GetComponent<ChatPanel>() : nullptr;
    const BasePanel* screen = strip && strip->parent() ? strip->parent()->GetComponentInParent<BasePanel>() : nullptr;
    if (!chat || !screen || !topPoint || !btmPoint || !chat->topPoint || !chat->btmPoint) return;
    const plat::GameObject* root = screen->gameObject();
    const float holderY = YIn(strip->parent(), root);
    const float stripBottom = YIn(chat->btmPoint.Get(), strip) - kStripBelowList;
    const float stripY = YIn(btmPoint, root) + kButtonRow - stripBottom;
    strip->SetLocalPosition({strip->localPosition().x, stripY - holderY, 0});
    plat::Vec3 top = chat->topPoint->localPosition();
    top.y = YIn(topPoint, root) - kResBarHeight - stripY - YIn(chat->topPoint->parent(), strip);
    chat->topPoint->SetLocalPosition(top);
}

} // namespace

plat::GameObject* CreateChatStrip(plat::GameObject* holder, int depthAbove) {
    if (!holder) return nullptr;
    plat::GameObject* strip = PanelLoader::Instantiate(ChatPanel::kTemplate, holder);
    if (!strip) return nullptr;
    // The strip draws above the screen that holds it and the views that screen placed in it,
    // below its upper panels.
    const BasePanel* screen = holder->GetComponentInParent<BasePanel>();
    const plat::UIPanel* own = screen ? screen->gameObject()->GetComponent<plat::UIPanel>() : nullptr;
    if (own)
        for (plat::UIPanel* p : strip->GetComponentsInChildren<plat::UIPanel>(true)) p->SetDepth(own->depth() + depthAbove + p->depth());
    strip->SetLayerRecursively(holder->layer());
    return strip;
}

plat::GameObject* CreateChatStrip(plat::GameObject* holder, const ChatStripStart& start, int depthAbove) {
    plat::GameObject* strip = CreateChatStrip(holder, depthAbove);
    auto* chat = strip ? strip->GetComponent<ChatPanel>() : nullptr;
    if (!chat) return strip;
    if (start.channel >= 0) chat->ChangeChannelBeforeStart(start.channel, "");
    chat->onExpand = start.onExpand;
    return strip;
}

void RegisterChat(plat::ComponentRegistry& registry) {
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
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterChatModel);
        return true;
    }();
    (void)once;
    MainPanelHooks::hooks.createChatPanel = [](plat::GameObject* holder) { return CreateChatStrip(holder); };
    ChatMaxPanelHooks::hooks.createChatPanel = [](plat::GameObject* holder, plat::GameObject* topPoint,
                                                  plat::GameObject* btmPoint) {
        plat::GameObject* strip = CreateChatStrip(holder);
        StretchToScreen(strip, topPoint, btmPoint);
        return strip;
    };
}
