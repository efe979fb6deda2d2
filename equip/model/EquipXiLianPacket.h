/*
 * Request 267 serves three refining operations told apart by operate, which starts as
 * OPERATE_SET_INDEX; the sender sets it with the piece, hero and line.
 */
#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Refining: choose the line, reset it, or refine once.
class EquipXiLianPacket : public BasePacket {
public:
    static constexpr int OPERATE_SET_INDEX = 1;
    static constexpr int OPERATE_RESET_INDEX = 2;
    static constexpr int OPERATE_XILIAN = 3;
    EquipXiLianPacket() { pktId = 267; }
    nlohmann::ordered_json GetData() override;

    int32_t equipIndex = 0;
    int32_t heroIndex = 0;
    int32_t operate = 1;
    int32_t xilianIndex = 0;
};
