/*
 * Splits the text on "#" and each item on "|" into type and value, so "1|50#2|30" gives two
 * entries in text order.
 */
#include "startup/config/StaticAttributeListVo.h"

#include "startup/config/TableCells.h"

StaticAttributeListVo::StaticAttributeListVo(std::string_view text, size_t column) {
    list.reserve(TableCells::PieceCount(text, '#'));
    TableCodec::SplitEach(text, '#', [&](std::string_view item) {
        CellParts p(item, '|', column);
        StaticAttributeVo att;
        att.type = p.NextInt();
        att.value = p.NextInt();
        list.push_back(att);
    });
}
