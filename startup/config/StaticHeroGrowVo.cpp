#include "startup/config/StaticHeroGrowVo.h"

StaticHeroGrowVo::StaticHeroGrowVo(const TableCells& c) {
    jieduan = c.Int(0);
    needlevel = c.Int(1);
    soldier = c.Int(2);
    {
        CellParts p = c.Bar(3);
        wuqiId = p.NextInt();
        wuqiNum = p.NextInt();
    }
    wuqiAttribute = StaticAttributeListVo(c.At(4), 4);
    {
        CellParts p = c.Bar(5);
        kaijiaId = p.NextInt();
        kaijiaNum = p.NextInt();
    }
    kaijiaAttribute = StaticAttributeListVo(c.At(6), 6);
    {
        CellParts p = c.Bar(7);
        xieziId = p.NextInt();
        xieziNum = p.NextInt();
    }
    xieziAttribute = StaticAttributeListVo(c.At(8), 8);
    {
        CellParts p = c.Bar(9);
        toukuiId = p.NextInt();
        toukuiNum = p.NextInt();
    }
    toukuiAttribute = StaticAttributeListVo(c.At(10), 10);
    growAttribute = StaticAttributeListVo(c.At(11), 11);
}
