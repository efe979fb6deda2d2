#pragma once
#include <cstdint>
#include <string>

#include "core/BasePacket.h"

// Starts a configuration from a hero's worn pieces, or stores them into its bound one.
class EquipSaveHeroPacket : public BasePacket {
public:
    static constexpr int ADD = 1;
    static constexpr int UPDATE = 2;
    EquipSaveHeroPacket() { pktId = 261; }
    nlohmann::ordered_json GetData() override;

    int32_t operate = 0;
    int32_t index = 0;
    int32_t heroIndex = 0;
    std::string pageName;
};
