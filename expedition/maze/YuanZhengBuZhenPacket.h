#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// The maze roster (operate 1) or its line-up (operate 2); both lists always go, the unused one
// empty. The answer is a pd 1107.
class YuanZhengBuZhenPacket : public BasePacket {
public:
    static constexpr int kPktId = 278;
    static constexpr int OPERATE_HEROS = 1;
    static constexpr int OPERATE_ZHENRONG = 2;

    YuanZhengBuZhenPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    std::vector<int32_t> heroIndexs;
    std::vector<int32_t> zhenrong;
    int operate = 1;
};
