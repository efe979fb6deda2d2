/*
 * Reads statue rows with a list of attributes and finds them by zhuanSheng and level.
 */
#include "startup/config/StaticXinYangShenXiangPool.h"

#include "startup/config/TableLookup.h"

StaticXinYangShenXiangVo::StaticXinYangShenXiangVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
    zhuanSheng = c.Int(2);
    TableCodec::SplitEach(c.At(3), '#', [&](std::string_view item) {  // no empty marker: every item counts
        CellParts p(item, '|', 3);
        AttributeVo att;
        // Read in its own statement because C++ does not fix the order in which arguments are
        // evaluated; inside the call, the value could be taken before the type.
        int32_t type = p.NextInt();
        att.ParseValue(type, p.NextFloat());
        atts.push_back(att);
    });
    jinbi = c.Long(4);
    zuanshi = c.Int(5);
    caoyao = c.Int(6);
    heroId = c.Int(7);
}

// Takes zhuanSheng first, although the row stores level before it; swapped arguments would still
// compile.
const StaticXinYangShenXiangVo* StaticXinYangShenXiangPool::GetStaticDataVo(int32_t zhuanSheng, int32_t level) const {
    return TableLookup::FirstMatch(
        datapool, [&](const StaticXinYangShenXiangVo& r) { return r.zhuanSheng == zhuanSheng && r.level == level; });
}
