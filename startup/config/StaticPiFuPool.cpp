/*
 * Builds hero skins and finds them by skin and hero together, by templateId, or as the list of one
 * hero.
 */
#include "startup/config/StaticPiFuPool.h"

#include "startup/config/TableLookup.h"

StaticPiFuVo::StaticPiFuVo(const TableCells& c) {
    heroId = c.Int(0);
    pifuId = c.Int(1);
    color = c.Int(2);
    icon = c.Text(3);
    price = c.Int(4);
    chenghaoId = c.Int(5);
    templateId = c.Int(6);
    chongzhiId = c.Int(7);
    // When Has(8) is false canBuy keeps its default of true.
    if (c.Has(8)) canBuy = c.IntIs1(8);
    // Otherwise name stays unset, which differs from empty text, so callers must test it before
    // reading it.
    if (c.Has(9)) name = c.Text(9);
}

const StaticPiFuVo* StaticPiFuPool::GetStaticDataVo(int32_t id, int32_t heroId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticPiFuVo& r) { return r.pifuId == id && r.heroId == heroId; });
}

const StaticPiFuVo* StaticPiFuPool::GetStaticDataVoByTemplateId(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticPiFuVo& r) { return r.templateId == id; });
}

std::vector<const StaticPiFuVo*> StaticPiFuPool::GetStaticDataVoArr(int32_t heroId) const {
    return TableLookup::AllMatches(datapool, [&](const StaticPiFuVo& r) { return r.heroId == heroId; });
}
