/*
 * Decodes a seven-cell row by position, rank first and the five prices last, and looks rows up by
 * rank; a shorter row throws TableCellError.
 */
#include "startup/config/StaticXueZhanYaZhuPool.h"

#include "startup/config/TableLookup.h"

StaticXueZhanYaZhuVo::StaticXueZhanYaZhuVo(const TableCells& c) {
    rank = c.Int(0);
    reward = c.Text(1);
    price1 = c.Int(2);
    price2 = c.Int(3);
    price3 = c.Int(4);
    price4 = c.Int(5);
    price5 = c.Int(6);
}

const StaticXueZhanYaZhuVo* StaticXueZhanYaZhuPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticXueZhanYaZhuVo& r) { return r.rank == id; });
}
