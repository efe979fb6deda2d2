#pragma once
#include <cstdint>
#include <string>

#include "core/BasePacket.h"
#include "core/Opcodes.h"

// Request 275: the home province and city; the server answers with pd 1104.
class CitySetPacket : public BasePacket {
public:
    static constexpr int REQUEST_CITYSET = Opcodes::REQUEST_CITYSET;

    CitySetPacket() { pktId = REQUEST_CITYSET; }
    nlohmann::ordered_json GetData() override;

    std::string name1; // province
    std::string name2; // city
};
