/*
 * Reads an artifact record from JSON and answers questions about its four components by position.
 */
#include "herocraft/artifact/ShenQiVo.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"

bool ShenQiVo::Update(const nlohmann::json& element) {
    if (!element.is_object()) return false;
    // Values are read into a separate record, so a failure halfway leaves this one untouched.
    ShenQiVo next;
    int32_t* fields[] = {&next.id,     &next.level1,   &next.attType1, &next.level2, &next.attType2, &next.level3,
                         &next.attType3, &next.level4, &next.attType4, &next.level,  &next.exp};
    // The key letter advances with each entry, so the array order is the message format: the fifth
    // entry, attType2, reads "e". Reordering it would swap values silently.
    char key[2] = {'a', 0};
    for (int32_t* f : fields) {
        if (!plat::GetInt32(element, key, *f)) return false;
        ++key[0];
    }
    *this = next;
    return true;
}

int32_t ShenQiVo::GetTypeByPos(int32_t pos) const {
    switch (pos) {
    case 1: return attType1;
    case 2: return attType2;
    case 3: return attType3;
    case 4: return attType4;
    default: return 0;
    }
}

int32_t ShenQiVo::GetLevelByPos(int32_t pos) const {
    switch (pos) {
    case 1: return level1;
    case 2: return level2;
    case 3: return level3;
    case 4: return level4;
    default: return 0;
    }
}

// With types 2, 2, 5, 2 and levels 3, 1, 4, 6, asking for type 2 at level 3 counts positions 1 and
// 4, so a target of 2 holds and 3 does not.
bool ShenQiVo::IfShuXingAdd(int32_t type, int32_t level, int32_t target) const {
    int32_t count = 0;
    for (int32_t pos = 1; pos <= 4; ++pos)
        if (GetTypeByPos(pos) == type && GetLevelByPos(pos) >= level) ++count;
    return count >= target;
}
