#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

namespace plat {
class UIInput;
class UILabel;
class Widget;
} // namespace plat
class ChatChannelChoosePanel;
class ChatDescSorter;
class EndlessScrollView;
struct ChatVo;

// The chat strip placed inside other screens: the messages of the shown channel, the channel
// button and its chooser, the input with send and emoji buttons, and a tip counting messages
// that arrived while the player reads older ones. The shown channel is shared by every strip.
class ChatPanel : public plat::Component {
public:
    PLAT_COMPONENT(ChatPanel)
    static constexpr const char* kTemplate = "UI/ChatPanel/ChatPanel";

    static int nowChatType;
    static std::string nowChatRole;
    static int lastReadPrivateMsg;

    // The send chain's limits: seconds between two messages after ChatModel::LastSpeakTime (the
    // squads' invite shares them), and the measured heights a message and an emoji insertion may
    // reach.
    static constexpr float kSpeakInterval = 10;
    static constexpr float kMaxSendHeight = 160;
    static constexpr float kMaxEmojiHeight = 110;
    // Where the chat log's save button shows, the list ends below its row, so that no line lies
    // over the button.
    static constexpr float kSaveRow = 44;

    // The row template of a size class (1..4).
    static const char* BarPath(int barType);
    // The size class of a measured content height.
    static int BarType(float height);
    // "channelInfo" under the login name and own server id.
    static std::string ChannelKey();

    void Fields(plat::FieldVisitor& v) override;
    void ChangeChannelBeforeStart(int channel, const std::string& roleName);
    void ShowView(const EventParam& obj = {});
    void channelChange(int channel, const std::string& roleName);
    void FriendChat(const EventParam& obj);
    void OnScrollerMoveToEnd();
    void AddScrollBar(const std::shared_ptr<ChatVo>& chatVo);
    void BtnClick(plat::GameObject* goObj);
    void UpdateChatMsg(const std::string& text);
    // The checks and filters between the input and the request; a refusal tips and keeps the input.
    void SendMsg();
    // The picker's choice (`const StaticBiaoQingVo*`): its code appended when the message fits.
    void AddBiaoQing(const EventParam& obj);
    void BiaoQingClose() {}

    plat::Ref<EndlessScrollView> myScroller;
    plat::Ref<plat::GameObject> btnChannel, btnSend, btnBiaoQing;
    plat::Ref<plat::UIInput> txtMsg;
    plat::Ref<plat::GameObject> groupTip;
    plat::Ref<plat::UILabel> carNum, txtChannel;
    plat::Ref<plat::GameObject> imgChannelBg, chatInputGroup;
    plat::Ref<ChatChannelChoosePanel> chatChannel;
    plat::Ref<plat::GameObject> topPoint, btmPoint;
    plat::Ref<plat::Widget> fitBg;
    plat::Ref<ChatDescSorter> tempSorter;

    int unreadNum = 0;
    std::string chatRole;
    bool ifInitChat = false;
    bool ifScrollUp = false;
    plat::Vec2 lastOffset{};
    int lastIndex = 0;
    int topHeight = 0;
    int changeChannel = -1;
    std::string changeRoleName;
    // Set by a holding screen that keeps the strip folded (the squad drawer): run when the player
    // reaches for the input, the channel or the send button, before their own work.
    std::function<void()> onExpand;

protected:
    void Start() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;

private:
    void Layout();
    void ScrollToEnd();
    void OpenBiaoQing(plat::GameObject* button);
    bool listening_ = false;
    bool biaoQingOpen_ = false; // this strip's picker is open
};
