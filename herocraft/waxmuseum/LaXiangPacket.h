#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// A wax museum request; "id", "operate", "items" and "nums" always go out, the lists as
// arrays (empty unless the sender filled them). Operates: 0 activate, 1 level up, 2 one
// break-through step, 4 reset the lottery board, 5 draw the rest of it, 6 feed copies to the
// super museum (items and nums index for index), 7 toggle a figure's lock.
class LaXiangPacket : public BasePacket {
public:
    static constexpr int kPktId = 263;
    static constexpr int OPERATE_JIHUO = 0;
    static constexpr int OPERATE_LEVELUP = 1;
    static constexpr int OPERATE_TUPO = 2;
    static constexpr int OPERATE_RESET = 4;
    static constexpr int OPERATE_CHOUJIANG = 5;
    static constexpr int OPERATE_XIANJI = 6;
    static constexpr int OPERATE_SUO = 7;

    LaXiangPacket() { pktId = kPktId; }
    LaXiangPacket(int op, int32_t figureId) : LaXiangPacket() {
        operate = op;
        id = figureId;
    }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int32_t id = 0;
    std::vector<int32_t> items;
    std::vector<int32_t> nums;
};
