/*
 * Builds talent records and finds them by id, by opened skill or by type. The prerequisite cell is
 * kept as text and also split into two parallel lists. Its text still matters later, because the
 * lookup by type filters on it.
 */
#include "startup/config/StaticTianFuPool.h"

#include "startup/config/SkillAttributeList.h"
#include "startup/config/TableLookup.h"

StaticHeroTianFuVo::StaticHeroTianFuVo(const TableCells& c) {
    id = c.Int(0);
    type = c.Int(1);
    name = c.Text(2);
    desc = c.Text(3);
    icon = c.Text(4);
    c.IntPair(5, openLevel, openSkillId);
    skillAttributes = SkillAttributeListOf(c.At(6), 6, true);
    qianzStr = c.Text(7);
    // Taken from the stored text, so qianzStr must be filled first and stay unchanged while its
    // items are read.
    std::string_view first = FirstHashItem(qianzStr);
    // With either marker in front, both lists stay empty.
    if (first != "0|0" && first != "-1|-1") {
        TableCodec::SplitEach(qianzStr, '#', [&](std::string_view item) {
            // "12|3#15|1" gives ids 12, 15 and levels 3, 1; equal indexes belong together.
            CellParts p(item, '|', 7);
            qianzId.push_back(p.NextInt());
            qianzLevel.push_back(p.NextInt());
        });
    }
    maxLevel = c.Int(8);
    levelUpId = c.Int(9);
    openHeroLevel = c.Int(10);
    zhuansheng = c.Int(12);
}

const StaticHeroTianFuVo* StaticTianFuPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticHeroTianFuVo& r) { return r.id == id; });
}

const StaticHeroTianFuVo* StaticTianFuPool::GetStaticDataVoBySkillId(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticHeroTianFuVo& r) { return r.openSkillId == id; });
}

std::vector<const StaticHeroTianFuVo*> StaticTianFuPool::GetStaticDataVoByType(int32_t type) const {
    return TableLookup::AllMatches(
        datapool, [&](const StaticHeroTianFuVo& r) { return r.type == type && r.qianzStr != "-1|-1"; });
}
