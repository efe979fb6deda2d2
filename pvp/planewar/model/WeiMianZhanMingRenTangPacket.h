#pragma once

#include "core/BasePacket.h"

// The hall of fame: a season's record, a past bout's replay, the list of seasons (3).
class WeiMianZhanMingRenTangPacket : public BasePacket {
public:
    static constexpr int GET_DATA = 1, GET_RECODE = 2;

    WeiMianZhanMingRenTangPacket() { pktId = 307; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int index = 0;
    int rank = 0;
};
