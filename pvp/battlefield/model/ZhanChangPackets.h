#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// The run's requests. Each mode has the same three (state, line-up, answer to a state) under
// its own pktIds; the event copy adds its title and run-box claims.

// The run's state codes: the values of `nowState` and the `operate` of the answer request.
struct ZhanChangState {
    static constexpr int32_t START = 0;
    static constexpr int32_t SHIJIAN = 1;
    static constexpr int32_t ZHAOMU = 2;
    static constexpr int32_t JUEXING = 3;
    static constexpr int32_t BUFF = 4;
    static constexpr int32_t LIANXI = 98;
    static constexpr int32_t START_BATTLE = 99;
    static constexpr int32_t CHUSHI_1 = 101;
    static constexpr int32_t CHUSHI_7 = 107;
    static constexpr int32_t QUANXUAN_1 = 1001;
    static constexpr int32_t QUANXUAN_2 = 1002;
    static constexpr int32_t QUANXUAN_3 = 1003;
    static bool IsChuShi(int32_t s) { return s >= CHUSHI_1 && s <= CHUSHI_7; }
};

// The state request: "serverId".
template <int Pkt>
class ZhanChangDataPacketT : public BasePacket {
public:
    ZhanChangDataPacketT() { pktId = Pkt; }
    nlohmann::ordered_json GetData() override;
    int serverId = 0;
};
class ZhanChangDataPacket : public ZhanChangDataPacketT<313> {};
class KuangYeZhanChangDataPacket : public ZhanChangDataPacketT<320> {};

// The line-up to fight with: six template ids by position.
template <int Pkt>
class ZhanChangBuZhenPacketT : public BasePacket {
public:
    ZhanChangBuZhenPacketT() { pktId = Pkt; }
    nlohmann::ordered_json GetData() override;
    std::vector<int32_t> duiwu;
};
class ZhanChangBuZhenPacket : public ZhanChangBuZhenPacketT<314> {};
class KuangYeZhanChangBuZhenPacket : public ZhanChangBuZhenPacketT<321> {};

// The answer to the current state: "operate" the state code, "id" the choice.
template <int Pkt>
class ZhanChangPacketT : public BasePacket, public ZhanChangState {
public:
    ZhanChangPacketT() { pktId = Pkt; }
    nlohmann::ordered_json GetData() override;
    int32_t operate = 0;
    int32_t id = 0;
};
class ZhanChangPacket : public ZhanChangPacketT<315> {};
class KuangYeZhanChangPacket : public ZhanChangPacketT<322> {};

// The event copy's title claim (base fields only).
class KuangYeZhanChangChengHaoPacket : public BasePacket {
public:
    KuangYeZhanChangChengHaoPacket() { pktId = 326; }
};

// A run box claim: "rewardId" 1 to 3.
class KuangYeZhanChangRewardPacket : public BasePacket {
public:
    KuangYeZhanChangRewardPacket() { pktId = 327; }
    nlohmann::ordered_json GetData() override;
    int32_t rewardId = 0;
};
