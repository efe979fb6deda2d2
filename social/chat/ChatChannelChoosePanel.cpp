/*
 * Slides the channel chooser in and out and fills its list. Create marks it open, activates it,
 * plays the tween forward and lets ShowView rebuild the rows; the ChatChannelClose event leads to
 * Hide, which plays the tween back. The open flag ties both directions together: the tween's
 * finish callback deactivates the object only while it is false, so reopening during the slide-out
 * keeps the panel active.
 */
#include "social/chat/ChatChannelChoosePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/TweenPosition.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatModel.h"
#include "ui/lists/EndlessScrollView.h"

void ChatChannelChoosePanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("scroller", scroller);
    v.Field("tw", tw);
}

void ChatChannelChoosePanel::Start() {
    if (EventCenter* ec = EventCenter::instance; ec && !listening_) {
        ec->AddListener(GameEventTypeDefine::ChatChannelClose, CallBackFunctionWithObject(this, &ChatChannelChoosePanel::Hide));
        listening_ = true;
    }
    // Out of view it is also out of the screen's layout, which must fit the phone's screen: the
    // template keeps it inactive until the first Create.
    if (tw) {
        // The callback holds a Ref and checks it, so a tween that finishes after the component is
        // gone does nothing.
        plat::Ref<ChatChannelChoosePanel> self(this);
        tw->AddOnFinished([self] {
            if (ChatChannelChoosePanel* c = self.Get(); c && !c->open) c->gameObject()->SetActive(false);
        }, plat::ObjRef(gameObject()));
    }
    // If Create came before Start, the slide-in is already under way, and resetting the tween here
    // would cut it off.
    if (tw && !open) {
        tw->ResetToBeginning();
        tw->Sample(0, false);
        tw->SetEnabled(false);
    }
}

void ChatChannelChoosePanel::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ChatChannelClose, CallBackFunctionWithObject(this, &ChatChannelChoosePanel::Hide));
    listening_ = false;
}

void ChatChannelChoosePanel::Create(int state) {
    // Set before SetActive, because activation can bring on Start, which reads this flag.
    open = true;
    gameObject()->SetActive(true);
    if (tw) tw->PlayForward();
    nowState = state;
    ShowView();
}

void ChatChannelChoosePanel::ShowView(const EventParam&) {
    DataPool* pool = DataPool::instance;
    ChatModel* m = pool ? pool->chatModel.get() : nullptr;
    EndlessScrollView* list = scroller.Get();
    if (!m || !list) return;
    std::vector<FriendChatArgs> entries;
    if (nowState == ChatDefine::PRIVATE) {
        const std::string me = pool->roleVo.roleName;
        std::vector<std::string> seen;
        if (const ChatChannelVo* priv = m->GetChannel(ChatDefine::PRIVATE))
            for (const auto& vo : priv->list) {
                // Lists each partner once, in order of first appearance: senders Ann, me, Bob, Ann
                // give the rows Ann and Bob.
                if (vo->roleName == me || std::find(seen.begin(), seen.end(), vo->roleName) != seen.end()) continue;
                seen.push_back(vo->roleName);
                entries.emplace_back(ChatDefine::PRIVATE, vo->roleName);
            }
    }
    const bool squad = ChatHooks::Squad().id != -1;
    for (const ChatChannelVo& c : m->channels) {
        // The channel being viewed gets no row; on the private channel the partner rows above take
        // its place.
        if (c.channelType == nowState || !c.enable) continue;
        // Without a squad only the squad's own channel drops out; the recruiting channel stays
        // listed.
        if (c.channelType == ChatDefine::GROUP_CHANEL && !squad) continue;
        entries.emplace_back(c.channelType, "");
    }
    list->Remove();
    for (const FriendChatArgs& e : entries) list->AddChild(kBarPath, e);
    list->Init();
    list->MoveToEnd();
}

void ChatChannelChoosePanel::Hide(const EventParam&) {
    // The object stays active here so that the slide-out can be seen; the finish callback from
    // Start deactivates it.
    if (tw) tw->PlayReverse();
    open = false;
}
