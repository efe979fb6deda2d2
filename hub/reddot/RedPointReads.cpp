/*
 * Holds the one shared RedPointReads object and the lookups on its parts, each with a fixed answer
 * for a missing entry.
 */
#include "hub/reddot/RedPointReads.h"

RedPointReads& RedPointReads::Get() {
    static RedPointReads reads;
    return reads;
}

int32_t RedPointReads::LianZhi::GetLianZhiNonePos(int32_t itemId) const {
    // An installed nonePos replaces the search through the cells entirely.
    if (nonePos) return nonePos(itemId);
    // A slot already refining this item takes more; otherwise the first empty one.
    for (const auto& s : cells)
        if (s.itemId == itemId && !s.tip) return s.id;
    for (const auto& s : cells)
        if (s.itemId == 0) return s.id;
    return -1;
}

int32_t RedPointReads::XinYang::GetLevel(int32_t zhuanshen) const {
    const int32_t k = zhuanshen - 12;
    // The value 12 maps to index 0, so 14 reads levels[2]; 11, 21 or an index past the end gives
    // 0.
    return k >= 0 && k < int32_t(levels.size()) && zhuanshen <= 20 ? levels[k] : 0;
}

const RedPointReads::ZhuZhanVo* RedPointReads::ZhuZhan::GetZuZhan(int32_t templateId) const {
    for (const auto& c : cells)
        if (c.heroTemplateId == templateId) return &c;
    return nullptr;
}

int32_t RedPointReads::ShopData::HadBuyNum(int32_t recordId) const {
    for (const auto& [id, n] : bought)
        if (id == recordId) return n;
    return 0;
}

const int32_t* RedPointReads::TianFu::GetSkillLevel(int32_t id) const {
    // Returns the address of the stored level, so null tells a missing id from a level of 0.
    for (const auto& entry : tianfus)
        if (entry.first == id) return &entry.second;
    return nullptr;
}
