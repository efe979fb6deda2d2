/*
 * Loads wax figures from table cells, parsing their attribute cells into objects, and finds a
 * figure by template id or by item id.
 */
#include "startup/config/StaticLaXiangPool.h"

#include "startup/config/TableLookup.h"

StaticLaXiangVo::StaticLaXiangVo(const TableCells& c) {
    templateId = c.Int(0);
    icon = c.Text(1);
    name = c.Text(2);
    c.IntPair(3, startLevel, addLevel);
    // The second argument repeats the column number the text came from; change both together.
    maxStarAtt = SkillAttributeVo(c.At(4), 4);
    maxJieAtt = SkillAttributeVo(c.At(5), 5);
    levelUpAtt.reserve(TableCells::PieceCount(c.At(6), '#'));
    // Empty pieces are dropped, so a blank cell leaves the list empty and a trailing "#" adds
    // nothing. Indexes therefore count the entries kept, not the pieces.
    TableCodec::SplitEach(c.At(6), '#', [&](std::string_view item) {
        if (!item.empty()) levelUpAtt.emplace_back(item, 6);
    });
    tupoAtt.reserve(TableCells::PieceCount(c.At(7), '#'));
    TableCodec::SplitEach(c.At(7), '#', [&](std::string_view item) {
        if (!item.empty()) tupoAtt.emplace_back(item, 7);
    });
    levelUpId = c.Int(8);
    itemId = c.Int(9);
    exchangePrice = c.Int(10);
}

const StaticLaXiangVo* StaticLaXiangPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLaXiangVo& r) { return r.templateId == id; });
}

const StaticLaXiangVo* StaticLaXiangPool::GetStaticDataVoByItemId(int32_t itemId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLaXiangVo& r) { return r.itemId == itemId; });
}
