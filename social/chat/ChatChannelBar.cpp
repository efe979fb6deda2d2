/*
 * Draws one row of the channel chooser and turns a tap into a channel switch. Create unpacks the
 * channel and partner name, and Show derives label, colour and unread tip from the squad and the
 * chat model. BtnClick checks squad progress first, then sends FRIEND_CHAT with the choice,
 * destroys the chooser if UIManager holds it, and finally sends ChatChannelClose.
 */
#include "social/chat/ChatChannelBar.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/text/Utf.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"

namespace {
// The campaign progress and the rebirth count that open the squad channels.
struct Progress {
    // A missing DataPool or unset hook counts as 0, which leaves the squad channels locked.
    static int GuaJi() { return DataPool::instance && DataPool::instance->hooks.guajiLevel ? DataPool::instance->hooks.guajiLevel() : 0; }
    static int ZhuanShen() { return DataPool::instance && DataPool::instance->hooks.zhuanshen ? DataPool::instance->hooks.zhuanshen() : 0; }
};
} // namespace

void ChatChannelBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("imgBg", imgBg);
    v.Field("tip", tip);
}

void ChatChannelBar::Create(const std::any& data) {
    const auto* args = std::any_cast<FriendChatArgs>(&data);
    chatType = args ? args->first : 0;
    roleName = args ? args->second : std::string();
    Show();
}

void ChatChannelBar::Show() {
    // Rows are reused, so colour and tip go back to neutral before the branches below set them.
    if (imgBg) imgBg->SetColor(plat::Color::White());
    if (tip) tip->SetActive(false);
    std::string name = ChatDefine::GetChatChannelName(chatType);
    DataPool* pool = DataPool::instance;
    ChatModel* m = pool ? pool->chatModel.get() : nullptr;
    const ChatChannelVo* priv = m ? m->GetChannel(ChatDefine::PRIVATE) : nullptr;
    if (chatType == ChatDefine::GROUP_CHANEL) name = ChatHooks::Squad().name;
    if (chatType == ChatDefine::PRIVATE && !roleName.empty()) {
        name = roleName;
        // Only the sender of the newest private message is tinted: after Ann, Bob, Ann the row for
        // Ann turns green and Bob's stays white.
        const bool newest = priv && !priv->list.empty() && priv->list.back()->roleName == roleName;
        if (imgBg && newest) imgBg->SetColor(plat::Color::FromBytes(0x5C, 0xE0, 0x5C));
    } else if (chatType == ChatDefine::PRIVATE && tip && priv) {
        // Compares the running total, not the list's length: the list is capped at 50, so its
        // length stops changing while chatSum goes on counting.
        tip->SetActive(priv->chatSum != ChatPanel::lastReadPrivateMsg);
    }
    if (txtName) {
        txtName->SetSupportEncoding(false);
        txtName->SetText(name);
    }
}

void ChatChannelBar::BtnClick(plat::GameObject*) {
    // Either condition opens the squad channels: progress must exceed kSquadProgress, so 1100 is
    // still locked and 1101 is not, while any rebirth count other than 0 is enough by itself.
    if ((chatType == ChatDefine::GROUP_CHANEL || chatType == ChatDefine::GROUPYQ_CHANEL) &&
        !(Progress::GuaJi() > kSquadProgress || Progress::ZhuanShen() != 0)) {
        if (UIManager::instance) UIManager::instance->CreateTipsPanel("6-100解锁小队招募");
        return;
    }
    const std::string name = roleName; // the redraw below may rebind this row
    if (EventCenter* ec = EventCenter::instance) ec->CallEvent(GameEventTypeDefine::FRIEND_CHAT, ChatDefine::FriendChatParam({chatType, name}));
    if (UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::ChatChannelChoosePanel))
        UIManager::instance->Destroy(PANEL_ID::ChatChannelChoosePanel);
    if (EventCenter* ec = EventCenter::instance) ec->CallEvent(GameEventTypeDefine::ChatChannelClose, name);
}
