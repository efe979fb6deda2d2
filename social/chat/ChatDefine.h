#pragma once
#include <any>
#include <optional>
#include <string>
#include <utility>

// A channel to show and, on the private channel, the partner's role name (empty for none).
using FriendChatArgs = std::pair<int, std::string>;

// The chat's channel and message-type numbers, as the server sends them.
class ChatDefine {
public:
    static constexpr int WORLD = 1;
    static constexpr int PRIVATE = 2;
    static constexpr int GROUP_CHANEL = 3;
    static constexpr int GROUPYQ_CHANEL = 4;
    static constexpr int XueZhan = 5;
    static constexpr int ZHENYING_RENZU = 6;
    static constexpr int ZHENYING_EMOZU = 7;
    static constexpr int ZHENYING_SHOUZU = 8;
    static constexpr int ZHENYING_WANGLINGZU = 9;

    static constexpr int MSG_TYPE_NORMAL = 0;
    static constexpr int MSG_TYPE_EQUIP = 1;
    static constexpr int MSG_TYPE_HERO = 2;

    // The sender name of the server's own lines.
    static constexpr const char* kSystemName = "系统";

    // Empty for a number that is no channel.
    static std::string GetChatChannelName(int channelType);
    // The camp channel of a camp-war camp; the world channel for camps without one.
    static int GetChannelByZhenYingType(int zhenYing);

    // FRIEND_CHAT (1000010) carries the array [int channel, string roleName], as every screen
    // that raises it builds it; anything else reads as none.
    static std::any FriendChatParam(const FriendChatArgs& args);
    static std::optional<FriendChatArgs> ReadFriendChat(const std::any& param);
};
