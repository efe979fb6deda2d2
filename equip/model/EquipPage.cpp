/*
 * Reads six keyed values into named fields and finds a free position. GetNullIndex goes through
 * GetIndex, so both use the same numbering from 1.
 */
#include "equip/model/EquipPage.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"

void EquipPage::Update(const nlohmann::json& obj) {
    int32_t* slots[] = {&pos1EquipIndex, &pos2EquipIndex, &pos3EquipIndex,
                        &pos4EquipIndex, &pos5EquipIndex, &pos6EquipIndex};
    // i counts from 0 but the keys from 1: i = 2 reads "p3" into pos3EquipIndex.
    for (int i = 0; i < 6; ++i) plat::GetInt32(obj, "p" + std::to_string(i + 1), *slots[i]);
}

int32_t EquipPage::GetIndex(int ind) const {
    switch (ind) {
    case 1: return pos1EquipIndex;
    case 2: return pos2EquipIndex;
    case 3: return pos3EquipIndex;
    case 4: return pos4EquipIndex;
    case 5: return pos5EquipIndex;
    case 6: return pos6EquipIndex;
    default: return 0;
    }
}

int EquipPage::GetNullIndex() const {
    for (int i = 1; i <= 6; ++i)
        if (GetIndex(i) < 1) return i;
    return 0;
}
