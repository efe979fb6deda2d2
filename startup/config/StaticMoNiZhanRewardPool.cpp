/*
 * Reads three reward texts from columns 0 to 2 and serves one row, with no key to search by.
 */
#include "startup/config/StaticMoNiZhanRewardPool.h"

#include "startup/config/TableLookup.h"

StaticMoNiZhanRewardVo::StaticMoNiZhanRewardVo(const TableCells& c) {
    reward1 = c.Text(0);
    reward3 = c.Text(1);
    reward5 = c.Text(2);
}

const StaticMoNiZhanRewardVo* StaticMoNiZhanRewardPool::GetStaticDataVo() const { return TableLookup::FirstRow(datapool); }
