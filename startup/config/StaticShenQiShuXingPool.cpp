/*
 * Reads a slot's bonus with its attribute requirements and returns the rows for an artifact and
 * slot, which may be several.
 */
#include "startup/config/StaticShenQiShuXingPool.h"

#include "startup/config/SkillAttributeList.h"
#include "startup/config/TableLookup.h"

StaticShenQiShuXingVo::StaticShenQiShuXingVo(const TableCells& c) {
    templateId = c.Int(0);
    TableCodec::SplitEach(c.At(1), '#', [&](std::string_view item) {
        // From "6|3#0|0" just "6|3" is kept; the comparison is on the exact text.
        if (item != "0|0") needShuXing.emplace_back(item);
    });
    addShuXing = SkillAttributeListOf(c.At(2), 2, false);
    pos = c.Int(3);
}

std::vector<const StaticShenQiShuXingVo*> StaticShenQiShuXingPool::GetStaticDataVo(int32_t templateId, int32_t pos) const {
    return TableLookup::AllMatches(
        datapool, [&](const StaticShenQiShuXingVo& r) { return r.templateId == templateId && r.pos == pos; });
}
