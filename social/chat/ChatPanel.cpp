/*
 * Runs a chat strip: it lists one channel's messages, tracks unread ones and turns typed text into
 * a ChatPacket. Channel switches go through channelChange, which sets the static channel, builds
 * the button label and calls ShowView; FriendChat wraps it for events and also stores the choice.
 * Model events call ShowView too, which rebuilds the list and decides whether the reader is taken
 * to the end or kept in place. One measurer, tempSorter, sizes text for rows, emoji and sending,
 * so its results belong to the latest AddLabels call. Start subscribes to the events, and
 * OnDestroyed unsubscribes and stores the private chat.
 */
#include "social/chat/ChatPanel.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "core/LoginPacket.h"
#include "core/PlatDefine.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"
#include "platform/text/ParseWhole.h"
#include "platform/text/Utf.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "social/chat/BiaoQingModel.h"
#include "social/chat/BiaoQingPanel.h"
#include "social/chat/ChatBlackList.h"
#include "social/chat/ChatChannelChoosePanel.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatLog.h"
#include "social/chat/ChatDescSorter.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPacket.h"
#include "social/chat/ChatTextRules.h"
#include "social/friend/FriendPacket.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/VisitorLoginArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

int ChatPanel::nowChatType = ChatDefine::WORLD;
std::string ChatPanel::nowChatRole;
// The private channel's chatSum when it was last shown; ShowView compares the two to light the
// mark on the channel button.
int ChatPanel::lastReadPrivateMsg = 0;

namespace {

// Null until the data pool exists, so callers test the result before use.
ChatModel* Model() {
    DataPool* pool = DataPool::instance;
    return pool ? pool->chatModel.get() : nullptr;
}

std::string OwnName() {
    const DataPool* pool = DataPool::instance;
    return pool ? pool->roleVo.roleName : std::string();
}

// Adds the parent's local y to the point's own, one level only. A parent at 100 with a point at
// -30 gives 70. Two points compare correctly only if their parents share one parent and no scaling
// or rotation lies between.
float PointY(const plat::GameObject* p) { return (p->parent() ? p->parent()->localPosition().y : 0.f) + p->localPosition().y; }

} // namespace

// The default covers size class 4 and also -1, the mark of a message that was not measured because
// the strip has no tempSorter.
const char* ChatPanel::BarPath(int barType) {
    switch (barType) {
    case 1: return "UI/ChatPanel/ChatBar";
    case 2: return "UI/ChatPanel/ChatBar1";
    case 3: return "UI/ChatPanel/ChatBar2";
    default: return "UI/ChatPanel/ChatBar3";
    }
}

// The upper bounds are inclusive: 25 is class 1, 25.5 and 49 are class 2, 86 is class 3, and
// anything above is class 4.
int ChatPanel::BarType(float height) {
    if (height <= 25) return 1;
    if (height <= 49) return 2;
    if (height <= 86) return 3;
    return 4;
}

// Login name "anna" on server 12 gives "anna12channelInfo", so accounts and servers keep separate
// choices. Start reads this key and FriendChat writes it; both must build it here.
std::string ChatPanel::ChannelKey() {
    const GameMain* g = GameMain::instance;
    return (g ? g->loginName + std::to_string(g->serverVo.serverId) : std::string()) + "channelInfo";
}

void ChatPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("myScroller", myScroller);
    v.Field("btnChannel", btnChannel);
    v.Field("btnSend", btnSend);
    v.Field("btnBiaoQing", btnBiaoQing);
    v.Field("txtMsg", txtMsg);
    v.Field("groupTip", groupTip);
    v.Field("carNum", carNum);
    v.Field("txtChannel", txtChannel);
    v.Field("imgChannelBg", imgChannelBg);
    v.Field("chatInputGroup", chatInputGroup);
    v.Field("chatChannel", chatChannel);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("fitBg", fitBg);
    v.Field("tempSorter", tempSorter);
}

// Only records the request. Start applies it as its last step, so it wins over the stored channel,
// and a call made after Start changes nothing shown. A channel of -1 means no request.
void ChatPanel::ChangeChannelBeforeStart(int channel, const std::string& roleName) {
    changeChannel = channel;
    changeRoleName = roleName;
}

// Fits the list between topPoint and btmPoint. With 600 between them and the save row shown, the
// list gets 556 and its centre lies 278 above the bottom point, while the background still covers
// the full 600 plus its margin. If a point or the panel is absent, the template's layout stays.
void ChatPanel::Layout() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    EndlessScrollView* list = myScroller.Get();
    plat::UIPanel* panel = list ? list->panel.Get() : nullptr;
    if (!top || !btm || !panel) return;
    const float full = PointY(top) - PointY(btm);
    const float height = full - (ChatLog::Enabled() ? kSaveRow : 0);
    const plat::Vec4 clip = panel->baseClipRegion();
    panel->SetBaseClipRegion({0, 0, clip.z, height});
    plat::Vec3 at = list->gameObject()->localPosition();
    at.y = height / 2 + btm->localPosition().y;
    list->gameObject()->SetLocalPosition(at);
    // Has to follow the new clip region and position, since the list takes its size from them.
    list->Resize();
    if (fitBg) fitBg->SetHeight(int(full) + 61);
}

void ChatPanel::Start() {
    ChatLog::Ensure();
    Layout();
    // The strip is put into its screen at run time, so the screen's template cannot name the
    // channel chooser: the strip tells the screen that back closes the chooser first.
    if (BasePanel* screen = gameObject()->GetComponentInParent<BasePanel>(); screen && chatChannel && btnChannel)
        screen->backTaps.insert(screen->backTaps.begin(), BackTap{plat::Ref<plat::GameObject>(chatChannel->gameObject()), btnChannel});
    // The callbacks below hold this reference instead of a bare pointer, so one that runs after
    // the strip is destroyed finds null and does nothing.
    plat::Ref<ChatPanel> self(this);
    for (plat::GameObject* b : {btnChannel.Get(), btnSend.Get(), groupTip.Get(), btnBiaoQing.Get()})
        if (b)
            BindTap(this, b, "BtnClick", &ChatPanel::BtnClick);
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(ChatModel::kPd, CallBackFunctionWithObject(this, &ChatPanel::ShowView));
        ec->AddListener(GameEventTypeDefine::FRIEND_CHAT, CallBackFunctionWithObject(this, &ChatPanel::FriendChat));
        listening_ = true;
    }
    FriendPacket all;
    all.operate = FriendPacket::GET_ALL_DATA;
    if (GameMain::instance) GameMain::instance->Send(all);
    DataPool* pool = DataPool::instance;
    if (txtMsg) {
        // Puts back the draft that UpdateChatMsg saved, so unsent text survives moving from one
        // screen's strip to another's. It is set before the change handler is attached.
        if (pool && pool->uiData) txtMsg->SetValue(pool->uiData->chatMsg);
        txtMsg->onChange = [self](const std::string& text) {
            if (ChatPanel* p = self.Get()) p->UpdateChatMsg(text);
        };
        txtMsg->onFocus = [self](bool focused) {
            if (ChatPanel* p = self.Get(); p && focused && p->onExpand) p->onExpand();
        };
    }
    if (myScroller)
        myScroller->moveEndCallBack = CallFunction::Keyed(this, 1, [self] {
            if (ChatPanel* p = self.Get()) p->OnScrollerMoveToEnd();
        });
    // Draws the current static channel first. A stored channel or a requested one then redraws
    // through channelChange; with neither, this is the view that stays.
    ShowView();
    const std::string stored = localStorage::getItem(ChannelKey());
    if (!stored.empty()) {
        int channel = 0;
        // Accepts channels 1 to 9 only. A stored "12" is logged and the channel already shown
        // stays. The empty name lets channelChange look up the partner if the channel is the
        // private one.
        if (plat::ParseWhole(stored, channel) && channel >= 1 && channel <= 9)
            FriendChat(ChatDefine::FriendChatParam({channel, ""}));
        else
            plat::Log::Error("chat: stored channel \"" + stored + "\" is no channel; kept the shown one");
    }
    ChatBlackList::Load();
    // Calls channelChange directly, not FriendChat, so a channel requested by the holding screen
    // is shown but does not replace the player's stored choice.
    if (changeChannel != -1) channelChange(changeChannel, changeRoleName);
}

void ChatPanel::OnDestroyed() {
    // The picker belongs to whichever strip opened it; the flag keeps this strip from closing one
    // opened by another.
    if (biaoQingOpen_ && UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::BiaoQingPanel))
        UIManager::instance->Destroy(PANEL_ID::BiaoQingPanel);
    biaoQingOpen_ = false;
    // Removal names the same object and method pairs that Start registered, and listening_ makes
    // it run only if that registration happened.
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::FRIEND_CHAT, CallBackFunctionWithObject(this, &ChatPanel::FriendChat));
        EventCenter::instance->RemoveListener(ChatModel::kPd, CallBackFunctionWithObject(this, &ChatPanel::ShowView));
    }
    listening_ = false;
    if (ChatModel* m = Model()) m->StorePivateChat();
}

// Quitting stores them at once; the closing that follows in the host's teardown finds the same
// messages and writes nothing more.
void ChatPanel::OnApplicationQuit() {
    if (ChatModel* m = Model()) m->StorePivateChat();
}

// Keeps the draft in the shared UI data, from which the next strip's Start refills its input.
void ChatPanel::UpdateChatMsg(const std::string& text) {
    if (DataPool* pool = DataPool::instance; pool && pool->uiData) pool->uiData->chatMsg = text;
}

// Entry for switches that come as events, such as the private chat button of ChatSubListPanel, and
// for the stored channel in Start. Only a channel that was well formed is shown and then stored;
// the partner's name is not stored.
void ChatPanel::FriendChat(const EventParam& obj) {
    // A copy: the event's value may go while the list redraws.
    const std::optional<FriendChatArgs> target = ChatDefine::ReadFriendChat(obj);
    if (!target) {
        plat::Log::Error("chat: a channel switch without [channel, name]; ignored");
        return;
    }
    channelChange(target->first, target->second);
    localStorage::setItem(ChannelKey(), std::to_string(target->first));
}

// The one place that changes the shown channel. nowChatRole keeps the name as passed, possibly
// empty, while chatRole gets the partner actually resolved, which SendMsg uses as the target.
// Other channels leave chatRole as it was, and SendMsg reads it only for the private one.
void ChatPanel::channelChange(int channel, const std::string& roleName) {
    nowChatRole = roleName;
    nowChatType = channel;
    std::string label = ChatDefine::GetChatChannelName(channel);
    if (channel == ChatDefine::GROUP_CHANEL) label = ChatHooks::Squad().name;
    if (channel == ChatDefine::PRIVATE) {
        std::string partner = roleName;
        ChatModel* m = Model();
        const ChatChannelVo* priv = m ? m->GetChannel(ChatDefine::PRIVATE) : nullptr;
        // Without a name, the partner is the sender of the newest message not written by the
        // player: the list is walked from the back. If there is none, the label stays the
        // channel's name and SendMsg refuses to send.
        if (partner.empty() && priv) {
            const std::string me = OwnName();
            for (auto it = priv->list.rbegin(); it != priv->list.rend(); ++it)
                if ((*it)->roleName != me) {
                    partner = (*it)->roleName;
                    break;
                }
        }
        chatRole = partner;
        // Names longer than three UTF-16 units are cut to fit the button: "Alexander" becomes
        // "Ale..", while "Bob" stays whole.
        if (!partner.empty())
            label = plat::Utf::Utf16Length(partner) > 3 ? plat::Utf::Utf16Substring(partner, 0, 3) + ".." : partner;
    }
    if (txtChannel) {
        txtChannel->SetSupportEncoding(false);
        txtChannel->SetText(label);
        // Spreads labels of one or two units with a spacing of 10; longer ones get 0. The vertical
        // spacing is passed back unchanged.
        txtChannel->SetSpacing(plat::Utf::Utf16Length(label) < 3 ? 10 : 0, txtChannel->spacingY());
    }
    // Clearing ifScrollUp before the redraw makes ShowView go to the new channel's end instead of
    // restoring an offset that belonged to the old one.
    unreadNum = 0;
    ifScrollUp = false;
    ShowView();
}

void ChatPanel::ScrollToEnd() {
    if (myScroller) myScroller->MoveToEnd();
    unreadNum = 0;
}

// Redraws the strip, either on a model event (obj holds a value) or on a direct call (obj empty).
// A message for another channel only updates the private mark and then returns, which leaves the
// rows and the scroll position alone. A direct call always goes on to the redraw.
void ChatPanel::ShowView(const EventParam& obj) {
    ChatModel* m = Model();
    if (!m) return;
    ChatChannelVo* priv = m->GetChannel(ChatDefine::PRIVATE);
    // Comes before the early return so that a private message lights the mark while another
    // channel is shown. If the private channel is the shown one, the mark is put out again below.
    if (m->nowChat && m->nowChat->chanel == ChatDefine::PRIVATE && imgChannelBg && priv)
        imgChannelBg->SetActive(priv->chatSum != lastReadPrivateMsg);
    const bool isMessage = obj.has_value();
    if (isMessage && m->nowChat && m->nowChat->chanel != nowChatType) return;
    if (groupTip) groupTip->SetActive(false);
    ChatChannelVo* channel = m->GetChannel(nowChatType);
    if (channel) {
        // Counts one per redraw in which the sum moved, not one per message. Storing the sum
        // afterwards keeps a redraw without news from counting again.
        if (channel->chatSum != channel->lastChatSum && channel->enable) ++unreadNum;
        channel->lastChatSum = channel->chatSum;
    }
    if (nowChatType == ChatDefine::PRIVATE && priv) {
        if (imgChannelBg) imgChannelBg->SetActive(false);
        lastReadPrivateMsg = priv->chatSum;
    }
    EndlessScrollView* list = myScroller.Get();
    if (!list) return;
    // The end test, offset and top index describe the old rows, so they must be read before Remove
    // takes those rows away.
    const bool atEnd = list->CheckEnd();
    lastOffset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    lastIndex = list->datas.empty() ? 0 : list->TopIndex();
    list->Remove();
    // Copies the deque of shared pointers, so the rows and the checks below work on one fixed set
    // of messages.
    const std::deque<std::shared_ptr<ChatVo>> items = channel ? channel->list : std::deque<std::shared_ptr<ChatVo>>{};
    if (channel && channel->enable)
        for (const auto& vo : items) AddScrollBar(vo);
    const int newTop = list->datas.empty() ? 0 : list->datas.front()->Height();
    list->Init();
    bool tip = false;
    // The first draw has no earlier position to keep, so it goes to the end.
    if (!ifInitChat) {
        ScrollToEnd();
        ifInitChat = true;
    } else if (atEnd || !ifScrollUp) {
        // The reader was at the end, or has not scrolled away since the last arrival there, so the
        // view follows new messages.
        ScrollToEnd();
    } else if (!items.empty() && items.back()->roleName == OwnName() && items.back()->serverId == 0) {
        // The player's own message is brought into view even while reading older ones. Server id 0
        // stands for the own server, so a namesake elsewhere does not cause a jump.
        ScrollToEnd();
    } else {
        // Keeps the reader's place. Below the cap, new rows join at the end and the old offset
        // still fits. At the cap, the front row is taken to have dropped out, so the offset moves
        // by that row's height: y -500 with topHeight 40 gives -460. A reader on row 0 is put on
        // the new first row instead.
        if (items.size() < ChatChannelVo::kMaxList) list->MoveToOffset(lastOffset);
        else if (lastIndex != 0) list->MoveToOffset({lastOffset.x, lastOffset.y + float(topHeight)});
        else list->MoveToIndex(0);
        tip = unreadNum != 0;
        if (tip && carNum) carNum->SetText(std::to_string(unreadNum));
    }
    // Saved for the next redraw, and only after the move above, which needs the height of the
    // previous front row.
    topHeight = newTop;
    if (chatInputGroup) chatInputGroup->SetActive(true);
    if (groupTip) groupTip->SetActive(tip);
}

// Runs when a scroll movement ends. Reaching the end clears the unread count and lets ShowView
// follow again; stopping elsewhere sets ifScrollUp, which makes ShowView hold the position.
void ChatPanel::OnScrollerMoveToEnd() {
    if (myScroller && myScroller->CheckEnd()) {
        if (groupTip) groupTip->SetActive(false);
        unreadNum = 0;
        ifScrollUp = false;
    } else {
        ifScrollUp = true;
    }
}

void ChatPanel::AddScrollBar(const std::shared_ptr<ChatVo>& chatVo) {
    if (!chatVo || !myScroller) return;
    // Measures a message once and keeps the class in the shared ChatVo, so later redraws skip the
    // measuring. -1 marks a message not yet measured.
    if (chatVo->barType == -1 && tempSorter) {
        tempSorter->AddLabels(*chatVo);
        chatVo->barType = BarType(tempSorter->GetSize().y);
    }
    myScroller->AddChild(BarPath(chatVo->barType), chatVo);
}

void ChatPanel::BtnClick(plat::GameObject* goObj) {
    // With a null object refused here, a button reference that is unset can't match in the
    // comparisons below.
    if (!goObj) return;
    const std::string& name = goObj->name();
    if (onExpand && (goObj == btnSend.Get() || goObj == btnChannel.Get())) onExpand();
    if (goObj == btnSend.Get()) {
        SendMsg();
    } else if (goObj == btnBiaoQing.Get()) {
        OpenBiaoQing(goObj);
    } else if (goObj == btnChannel.Get()) {
        if (ChatChannelChoosePanel* chooser = chatChannel.Get()) {
            if (!chooser->open) chooser->Create(nowChatType);
            else chooser->Hide();
        }
    } else if (goObj == groupTip.Get()) {
        ScrollToEnd();
        groupTip->SetActive(false);
    } else if (name == "btnFriend") {
        ScreenKit::Open(PANEL_ID::FriendPanel);
    } else if (name == "btnTanSuo") {
        ScreenKit::Open(PANEL_ID::TanSuoPanel);
    } else if (name == "btnBeiBao") {
        ScreenKit::Open(PANEL_ID::PackagePanel);
    } else if (name == "imgLianZhiHui") {
        ScreenKit::Tip("通关1-20开启");
    }
}

// Opens the emoji picker at the button with two callbacks, one for a choice and one for closing.
// biaoQingOpen_ is set before Create and cleared by the closing callback; OnDestroyed relies on
// it.
void ChatPanel::OpenBiaoQing(plat::GameObject* button) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::BiaoQingPanel);
    auto* picker = go ? go->GetComponent<BiaoQingPanel>() : nullptr;
    if (!picker) return;
    plat::Ref<ChatPanel> self(this);
    biaoQingOpen_ = true;
    picker->Create(CallBackFunctionWithObject::Keyed(this, 2,
                                                     [self](const EventParam& obj) {
                                                         if (ChatPanel* p = self.Get()) p->AddBiaoQing(obj);
                                                     }),
                   CallFunction::Keyed(this, 3,
                                       [self] {
                                           if (ChatPanel* p = self.Get()) {
                                               p->biaoQingOpen_ = false;
                                               p->BiaoQingClose();
                                           }
                                       }),
                   button->WorldPosition());
}

void ChatPanel::AddBiaoQing(const EventParam& obj) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The event
    // must hold exactly this const pointer type.
    const auto* picked = std::any_cast<const StaticBiaoQingVo*>(&obj);
    if (!picked || !*picked || !txtMsg || !tempSorter) return;
    const std::string text = txtMsg->value() + (*picked)->chatString;
    ChatVo probe;
    probe.chanel = ChatDefine::WORLD;
    probe.msg = text;
    tempSorter->AddLabels(probe);
    // A height of exactly 110 still fits. A refusal leaves the input untouched, because SetValue
    // comes after the check.
    if (tempSorter->GetSize().y > kMaxEmojiHeight) return ScreenKit::Tip("内容过长");
    txtMsg->SetValue(text);
}

// Checks run from account to waiting time to content to target, and the first failure tips and
// returns. The text is changed step by step, so the order matters: characters are judged as typed,
// then spaces go, then words are masked, then the result is measured and filtered.
void ChatPanel::SendMsg() {
    const GameMain* g = GameMain::instance;
    DataPool* pool = DataPool::instance;
    if (!g || !pool) return;
    // The server names guest accounts; they may not chat until the account is completed.
    if (g->openId.empty() && g->platId != PlatDefine::Plat_Test && LoginPacket::IsGuestName(g->userName) &&
        LoginPacket::IsGuestName(g->loginName)) {
        ScreenKit::Tip("游客账号不允许聊天，请前往完善账号");
        ScreenKit::Open(VisitorLoginArgs{pool->roleVo.platUserId});
        return;
    }
    // With 3.2 seconds passed, 6.8 remain and the tip says 7; rounding up avoids announcing 0
    // while the wait still holds.
    const float waited = GameTimeNow() - ChatModel::LastSpeakTime;
    if (waited < kSpeakInterval) return ScreenKit::Tip(std::to_string(int(std::ceil(kSpeakInterval - waited))) + "秒后可发言");
    std::string text = txtMsg ? txtMsg->value() : std::string();
    // An empty input is refused here already, since IsAllowedText rejects it. The later empty
    // check is for text the filters use up, such as one of only spaces.
    if (!ChatTextRules::IsAllowedText(text)) return ScreenKit::Tip("聊天内容不能输入特殊符号。");
    text = ChatTextRules::RemoveSpaces(text);
    if (g->platId != PlatDefine::Plat_Test) text = ChatTextRules::Shared().Mask(text);
    if (!tempSorter) {
        plat::Log::Error("chat: the strip has no measurer; nothing sent");
        return;
    }
    ChatVo probe;
    probe.chanel = ChatDefine::WORLD;
    probe.msg = text;
    tempSorter->AddLabels(probe);
    const BiaoQingModel* emoji = pool->biaoQingModel.get();
    // Except takes no text: it works on what AddLabels has just parsed, so the two calls belong
    // together. Without an emoji model the list of unlocked ids is empty.
    text = tempSorter->Except(emoji ? emoji->jieSuoList : std::vector<int>{});
    if (tempSorter->GetSize().y > kMaxSendHeight) return ScreenKit::Tip("内容过长");
    if (text.empty()) return ScreenKit::Tip("聊天内容不能为空");
    std::string target;
    if (nowChatType == ChatDefine::PRIVATE) {
        if (chatRole.empty()) return ScreenKit::Tip("没有设置私聊对象");
        target = chatRole;
    } else if (nowChatType == ChatDefine::GROUPYQ_CHANEL) {
        return ScreenKit::Tip("请前往冒险小队系统发送邀请");
    }
    ChatPacket packet;
    packet.chanel = nowChatType;
    packet.msg = text;
    packet.targetRoleName = target;
    // Goes through the instance again because g points to a const GameMain.
    GameMain::instance->Send(packet);
    if (txtMsg) txtMsg->SetValue("");
    // Set only after a real send, so a refused attempt doesn't start the wait anew.
    ChatModel::LastSpeakTime = GameTimeNow();
}
