/*
 * Decodes the assist row of a hero and answers questions about it by position or count. Cells 4 to
 * 7 become the attribute lists of positions 1 to 4, while cell 8 fills two lists from the same
 * hero ids, one compact and one indexed by position.
 */
#include "startup/config/StaticZhuZhanPool.h"

#include "startup/config/TableLookup.h"

namespace {

// Unlike TableCells::AttributeListOf, this drops empty items and has no special case for 0|0,
// which is parsed as an ordinary pair. So 1|5##2|7 yields two attributes.
std::vector<AttributeVo> NonEmptyAttributes(std::string_view cell, size_t column) {
    std::vector<AttributeVo> list;
    TableCodec::SplitEach(cell, '#', [&](std::string_view item) {
        if (item.empty()) return;
        CellParts p(item, '|', column);
        AttributeVo att;
        int32_t type = p.NextInt();
        att.ParseValue(type, p.NextFloat());
        list.push_back(att);
    });
    return list;
}

} // namespace

StaticZhuZhanVo::StaticZhuZhanVo(const TableCells& c) {
    templateId = c.Int(0);
    taskid1 = c.Int(1);
    taskid2 = c.Int(2);
    taskid3 = c.Int(3);
    att0 = NonEmptyAttributes(c.At(4), 4);
    att1 = NonEmptyAttributes(c.At(5), 5);
    att2 = NonEmptyAttributes(c.At(6), 6);
    att3 = NonEmptyAttributes(c.At(7), 7);
    // For 101##103 the compact list becomes 101, 103 and the positional list 101, 0, 103.
    TableCodec::SplitEach(c.At(8), '#', [&](std::string_view item) {
        if (!item.empty()) zhuanshuID.push_back(TableCells::IntOf(item, 8));
        // By slot: an empty item is a slot without an exclusive hero, not a gap to close.
        zhuanshuByPos.push_back(item.empty() ? 0 : TableCells::IntOf(item, 8));
    });
    zhuanshuPercent = c.Int(9);
    sssPercent = c.Int(10);
    ssPercent = c.Int(11);
    addPercent_ex2 = c.Int(12);
    addPercent_ex3 = c.Int(13);
    addPercent_ex4 = c.Int(14);
}

// The pointer refers to a member of this row, so it is valid only as long as the row is.
const std::vector<AttributeVo>* StaticZhuZhanVo::GetAttByPos(int32_t pos) const {
    switch (pos) {
    case 1: return &att0;
    case 2: return &att1;
    case 3: return &att2;
    case 4: return &att3;
    default: return nullptr;
    }
}

int32_t StaticZhuZhanVo::GetZhuanShu(int32_t pos) const {
    // The lower bound is tested first, so a zero or negative pos never reaches the unsigned cast;
    // a position past the listed slots gives 0.
    return pos >= 1 && size_t(pos) <= zhuanshuByPos.size() ? zhuanshuByPos[size_t(pos - 1)] : 0;
}

int32_t StaticZhuZhanVo::GetEXAdd(int32_t num) const {
    switch (num) {
    case 1: return 1;
    case 2: return addPercent_ex2;
    case 3: return addPercent_ex3;
    case 4: return addPercent_ex4;
    default: return 0;
    }
}

const StaticZhuZhanVo* StaticZhuZhanPool::GetStaticDataVo(int32_t templateId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhuZhanVo& r) { return r.templateId == templateId; });
}
