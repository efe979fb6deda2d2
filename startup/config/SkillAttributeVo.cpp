/*
 * Reads the parts in their fixed order: "3|10|0.5" gives type 3, start 10, growth 0.5.
 */
#include "startup/config/SkillAttributeVo.h"

#include "startup/config/TableCells.h"

SkillAttributeVo::SkillAttributeVo(std::string_view item, size_t column) {
    CellParts parts(item, '|', column);
    type = parts.NextInt();
    startValue = parts.NextFloat();
    growValue = parts.NextFloat();
}
