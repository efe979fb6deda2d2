#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// Six equipment positions by piece index (-1 until filled) and a summary no step fills.
class EquipPage {
public:
    int32_t pos1EquipIndex = -1;
    int32_t pos2EquipIndex = -1;
    int32_t pos3EquipIndex = -1;
    int32_t pos4EquipIndex = -1;
    int32_t pos5EquipIndex = -1;
    int32_t pos6EquipIndex = -1;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t hp = 0;
    int32_t cri = 0;
    int32_t bati = 0;
    bool taozhuang = false;

    // "p1" ... "p6"; a key missing or not a 32-bit integer leaves its position as it was.
    void Update(const nlohmann::json& obj);
    // The index at position 1 to 6; 0 for any other position.
    int32_t GetIndex(int ind) const;
    // The first position from 1 to 6 holding an index below 1; 0 when all six are filled.
    int GetNullIndex() const;
};
