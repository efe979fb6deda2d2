/*
 * Defines the one request that carries every friend action: the sender sets an action code and the
 * role it is aimed at, and the packet goes out under id 11.
 */
#pragma once
#include <string>

#include "core/BasePacket.h"

// Every friend action; the server answers with the friend messages.
class FriendPacket : public BasePacket {
public:
    static constexpr int TUIJIAN_DATA = 1;
    static constexpr int ADD_FRIEND = 2;
    static constexpr int DELETE_FRIEND = 3;
    static constexpr int AGREE_APPLY_FRIEND = 4;
    static constexpr int REFUSE_APPLY_FRIEND = 5;
    static constexpr int ZENGSONG_TILI = 6;
    static constexpr int LINGQU_TILI = 7;
    static constexpr int QIECUO_BATTLE = 8;
    static constexpr int ADD_BLACK = 9;
    static constexpr int CLEAR_APPLY_LIST = 10;
    static constexpr int FIND_FRINED = 11;
    static constexpr int GET_ALL_DATA = 12;
    static constexpr int REMOVE_BLACK = 13;

    FriendPacket() { pktId = 11; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    // Stays empty when no single role is meant, as when a tab asks for its list.
    std::string roleId;
};
