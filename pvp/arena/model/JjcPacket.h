/*
 * Describes a request whose operate number picks the action, so all of them travel under one
 * packet id. The target stays empty unless the caller gives one.
 */
#pragma once
#include <string>

#include "core/BasePacket.h"

// The one request of every ranked-arena action; only a challenge names its target.
class JjcPacket : public BasePacket {
public:
    static constexpr int kPktId = 7;
    static constexpr int BUY_JJCTIME = 1;
    static constexpr int JJC_BATTLE = 2;
    static constexpr int JJC_REWARD = 3;
    static constexpr int JJC_DATA = 4;
    static constexpr int JJC_FORCE_FLASH = 5;
    static constexpr int JJC_DAILY_REWARD = 6;

    JjcPacket() { pktId = kPktId; }
    // Delegating to the default constructor sets pktId here too.
    explicit JjcPacket(int op, std::string target = "") : JjcPacket() {
        operate = op;
        roleId = std::move(target);
    }
    nlohmann::ordered_json GetData() override;

    std::string roleId;
    int operate = 0;
};
