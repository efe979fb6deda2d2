/*
 * One packet shape serves the hall's requests: operate tells them apart, and fields a request does
 * not set go out as zero or an empty list.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// A request of the synthesis hall.
class HeroHeChengPacket : public BasePacket {
public:
    static constexpr int kPktId = 112;
    static constexpr int32_t HECHENG = 1;
    static constexpr int32_t LINGQU = 2;
    static constexpr int32_t CHONGZHI = 3;
    static constexpr int32_t CHANGE = 4;
    HeroHeChengPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t id = 0; // 1 for a synthesis
    int32_t operate = 0;
    int32_t pos = 0;
    int32_t heroTemplateId = 0;
    std::vector<int32_t> heros;
};
