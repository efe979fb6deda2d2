/*
 * Splits a cell into attributes; with the marker flag, "0|0#3|1|2" gives an empty list although a
 * full item follows.
 */
#include "startup/config/SkillAttributeList.h"

#include "startup/config/TableCells.h"

// Without a "#" the whole cell is the first item.
std::string_view FirstHashItem(std::string_view cell) { return cell.substr(0, cell.find('#')); }

std::vector<SkillAttributeVo> SkillAttributeListOf(std::string_view cell, size_t column, bool firstItemMarker) {
    std::vector<SkillAttributeVo> list;
    if (firstItemMarker && FirstHashItem(cell) == "0|0") return list;
    list.reserve(TableCells::PieceCount(cell, '#'));
    TableCodec::SplitEach(cell, '#', [&](std::string_view item) { list.emplace_back(item, column); });
    return list;
}
