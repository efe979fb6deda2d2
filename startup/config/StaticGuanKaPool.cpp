/*
 * Reads the stories of passed levels and finds them by one id or by a range of ids.
 */
#include "startup/config/StaticGuanKaPool.h"

#include "startup/config/TableLookup.h"

StaticGuanKaJuQingVo::StaticGuanKaJuQingVo(const TableCells& c) {
    systemId = c.Int(0);
    ReadDialog(c.At(1));
}

void StaticGuanKaJuQingVo::ReadDialog(std::string_view cell) {
    // A cell of "1|Hi#2|Yes" gives two lines, each still carrying its speaker id.
    if (!cell.empty()) dialog = TableCells::TextListOf(cell, '#', false);
}

const StaticGuanKaJuQingVo* StaticGuanKaPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticGuanKaJuQingVo& r) { return r.systemId == id; });
}

// Differs from GetStaticDataVo only when several rows share the id, where this one takes the last.
const StaticGuanKaJuQingVo* StaticGuanKaPool::GetLastStaticDataVo(int32_t id) const {
    return TableLookup::LastMatch(datapool, [&](const StaticGuanKaJuQingVo& r) { return r.systemId == id; });
}

// A start above the end matches no row.
std::vector<const StaticGuanKaJuQingVo*> StaticGuanKaPool::GetLastStaticDataVoByLevel(int32_t start, int32_t end) const {
    return TableLookup::AllMatches(datapool,
                                   [&](const StaticGuanKaJuQingVo& r) { return start <= r.systemId && r.systemId <= end; });
}
