/*
 * Reads a feature's note and passes column 2 to ReadDialog when Has reports it; lookups go by
 * systemId.
 */
#include "startup/config/StaticOpenSystemPool.h"

#include "startup/config/TableLookup.h"

StaticJuQingDialogVo::StaticJuQingDialogVo(const TableCells& c) {
    systemId = c.Int(0);
    panelDesc = c.Text(1);
    if (c.Has(2)) ReadDialog(c.At(2));
}

const StaticJuQingDialogVo* StaticOpenSystemPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJuQingDialogVo& r) { return r.systemId == id; });
}
