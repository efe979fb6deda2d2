/*
 * Fills a hall record from table cells by fixed column position and finds a hall by its id.
 */
#include "startup/config/StaticHeroTuJianPool.h"

#include "startup/config/TableLookup.h"

StaticHeroTuJianVo::StaticHeroTuJianVo(const TableCells& c) {
    id = c.Int(0);
    att1 = c.AttributeList(1);
    att2 = c.AttributeList(2);
    att3 = c.AttributeList(3);
    att4 = c.AttributeList(4);
    att5 = c.AttributeList(5);
    att6 = c.AttributeList(6);
    heroId1 = c.Int(7);
    heroId2 = c.Int(8);
    heroId3 = c.Int(9);
    heroId4 = c.Int(10);
    heroId5 = c.Int(11);
    heroId6 = c.Int(12);
    kaicao4 = c.Int(13);
    kaicao5 = c.Int(14);
    kaicao6 = c.Int(15);
    tujianname = c.Text(16);
    // From here on a column may be absent: when Has says no, the field keeps its in-class default
    // of 0, false or empty text. Columns 0 to 16 are read without that test.
    if (c.Has(17)) fangda2 = c.Int(17);
    if (c.Has(18)) fangda4 = c.Int(18);
    if (c.Has(19)) fangda6 = c.Int(19);
    if (c.Has(20)) ifGaoJi = c.FlagNot0(20);
    if (c.Has(21)) icon = c.Text(21);
}

const StaticHeroTuJianVo* StaticHeroTuJianPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticHeroTuJianVo& r) { return r.id == id; });
}
