/*
 * Reads two fractional rates per row and serves the first row without a key.
 */
#include "startup/config/StaticTanSuoPool.h"

#include "startup/config/TableLookup.h"

StaticTanSuoVo::StaticTanSuoVo(const TableCells& c) {
    exp = c.Float(0);
    gold = c.Float(1);
}

const StaticTanSuoVo* StaticTanSuoPool::GetStaticDataVo() const { return TableLookup::FirstRow(datapool); }
