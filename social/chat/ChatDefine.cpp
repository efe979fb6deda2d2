/*
 * Translates channel types into labels and camp races into channels, and carries a channel and
 * name pair through an untyped event parameter. FriendChatParam packs the pair and ReadFriendChat
 * unpacks it, so the two must agree on order and element types.
 */
#include "social/chat/ChatDefine.h"

#include <cstdint>
#include <vector>

std::string ChatDefine::GetChatChannelName(int channelType) {
    switch (channelType) {
    case WORLD: return "世界";
    case PRIVATE: return "私聊";
    case GROUP_CHANEL: return "小队";
    case GROUPYQ_CHANEL: return "小队招募";
    case XueZhan: return "血战";
    case ZHENYING_RENZU: return "人族";
    case ZHENYING_EMOZU: return "恶魔族";
    case ZHENYING_SHOUZU: return "兽族";
    case ZHENYING_WANGLINGZU: return "亡灵族";
    default: return "";
    }
}

int ChatDefine::GetChannelByZhenYingType(int zhenYing) {
    // The camp-war races: RenZu 0, ShouZu 1, EMoZu 3, WangLingZu 4; the others have no channel.
    switch (zhenYing) {
    case 0: return ZHENYING_RENZU;
    case 3: return ZHENYING_EMOZU;
    case 1: return ZHENYING_SHOUZU;
    case 4: return ZHENYING_WANGLINGZU;
    default: return WORLD;
    }
}

std::any ChatDefine::FriendChatParam(const FriendChatArgs& args) {
    // any_cast accepts only the exact stored type, so the channel has to go in as int32_t for
    // ReadFriendChat to find it.
    return std::vector<std::any>{int32_t(args.first), args.second};
}

std::optional<FriendChatArgs> ChatDefine::ReadFriendChat(const std::any& param) {
    const auto* array = std::any_cast<std::vector<std::any>>(&param);
    // Elements after the second are ignored. The pointer form of any_cast yields null on a
    // mismatch, so a wrong parameter ends in nullopt and not in an exception.
    if (!array || array->size() < 2) return std::nullopt;
    const auto* channel = std::any_cast<int32_t>(&(*array)[0]);
    const auto* name = std::any_cast<std::string>(&(*array)[1]);
    if (!channel || !name) return std::nullopt;
    return FriendChatArgs{*channel, *name};
}
