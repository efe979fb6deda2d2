#pragma once
#include <deque>
#include <memory>

#include "social/chat/ChatVo.h"

// One chat channel: its last 50 messages and how many it ever stored.
struct ChatChannelVo {
    static constexpr size_t kMaxList = 50;

    int channelType = 0;
    std::deque<std::shared_ptr<ChatVo>> list; // oldest first
    int chatSum = 0;
    // chatSum when a chat screen last drew this channel.
    int lastChatSum = 0;
    bool enable = true;
    bool kuafu = true; // takes messages of other servers
};
