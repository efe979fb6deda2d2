/*
 * Turns table rows of pickup formations into member lists with a precomputed width, and finds a
 * formation by id.
 */
#include "startup/config/StaticFeiJiItemSetPool.h"

#include "startup/config/TableLookup.h"

#include <algorithm>

StaticFeiJiItemSetVo::StaticFeiJiItemSetVo(const TableCells& c) {
    id = c.Int(0);
    // Both bounds start at 0, the origin, so members at x 10 and 50 give a width of 50, not 40.
    int32_t minX = 0, maxX = 0;
    TableCodec::SplitEach(c.At(1), '#', [&](std::string_view piece) {
        if (piece.empty()) return;
        CellParts p(piece, '|', 1);
        TempVo member;
        member.id = p.NextInt();
        member.x = p.NextInt();
        member.y = p.NextInt();
        minX = std::min(minX, member.x);
        maxX = std::max(maxX, member.x);
        items.push_back(member);
    });
    // Widened before subtracting, as the span between two int32_t values can exceed int32_t.
    width = static_cast<float>(static_cast<int64_t>(maxX) - minX);
}

const StaticFeiJiItemSetVo* StaticFeiJiItemSetPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiItemSetVo& r) { return r.id == id; });
}
