/*
 * Parses one effect: "5|1.5|20" gives eftType 5, param {5, 1.5, 20} and lastOne 20.
 */
#include "startup/config/SkillEffectVo.h"

#include "startup/config/TableCells.h"

SkillEffectVo::SkillEffectVo(std::string_view item, size_t column) {
    param.reserve(TableCells::PieceCount(item, '|'));
    bool first = true;
    TableCodec::SplitEach(item, '|', [&](std::string_view part) {
        if (first) eftType = TableCells::IntOf(part, column);
        first = false;
        param.push_back(TableCells::FloatOf(part, column));
    });
    // For an effect with a type alone, this is the type itself.
    lastOne = param.back();
}
