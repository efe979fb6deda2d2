/*
 * Maps cells 1 to 7 of a set row onto the bonuses for 2 to 8 pieces, and lists the present ones
 * through the same pointer array.
 */
#include "startup/config/StaticEquipTaoZhuangPool.h"

#include "startup/config/TableLookup.h"

StaticEquipTaoZhuangVo::StaticEquipTaoZhuangVo(const TableCells& c) {
    id = c.Int(0);
    auto lists = Bonuses();
    // Column col holds the bonus for col + 1 pieces, so column 3 fills att4. The two zero markers
    // leave the bonus absent.
    for (size_t col = 1; col <= 7; ++col)
        if (std::string_view cell = c.At(col); cell != "0|0" && cell != "0#0") *lists[col - 1] = TableCells::AttributeListOf(cell, col);
    taozhuangName = c.Text(8);
    // The highest present count wins: bonuses for 2, 4 and 6 pieces give 6, and none gives 0.
    for (int32_t n = 2; n <= 8; ++n)
        if (lists[n - 2]->has_value()) taozhuangMaxNum = n;
}

std::vector<TaozhuangAttributeVo> StaticEquipTaoZhuangVo::GetAttribute() const {
    std::vector<TaozhuangAttributeVo> out;
    auto lists = Bonuses();
    for (int32_t n = 2; n <= 8; ++n) {
        const Bonus& bonus = *lists[n - 2];
        if (!bonus) continue;
        TaozhuangAttributeVo entry;
        // A present list is never empty: an empty cell or item is a format error of the row.
        entry.ParseValue(n, bonus->front());
        out.push_back(entry);
    }
    return out;
}

const StaticEquipTaoZhuangVo* StaticEquipTaoZhuangPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticEquipTaoZhuangVo& r) { return r.id == id; });
}
