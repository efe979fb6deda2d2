#pragma once
#include <vector>

#include "core/BasePacket.h"

// The whole blood arena line-up, every row as hero indexes in slot order (0: empty slot).
class XueZhanBuZhenPacket : public BasePacket {
public:
    XueZhanBuZhenPacket() { pktId = 269; }
    nlohmann::ordered_json GetData() override;

    std::vector<int> zhenrong, qianpai, houpai;
};
