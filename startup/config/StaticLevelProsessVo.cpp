/*
 * Parses a level's course from two cells: bounds and boss in column 0, "$"-separated monster
 * entries in column 1, each handed to the monster constructor.
 */
#include "startup/config/StaticLevelProsessVo.h"

StaticLevelMonsterVo::StaticLevelMonsterVo(std::string_view entry, size_t column) {
    std::vector<std::string_view> parts;
    TableCodec::Split(entry, '|', parts);
    if (parts.size() < 5) TableCells::Fail(column, "monster entry of " + std::to_string(parts.size()) + " parts");
    flashTime = TableCells::IntOf(parts[0], column);
    monsterId = TableCells::IntOf(parts[1], column);
    px = TableCells::IntOf(parts[2], column);
    py = TableCells::IntOf(parts[3], column);
    // A "0" as fifth part means no drop, so reward stays unset: "5|101|300|0|0" is complete with
    // five parts.
    if (parts[4] == "0") {
        rate = 0;
        return;
    }
    if (parts.size() < 7) TableCells::Fail(column, "monster drop needs type, id and number");
    reward = std::string(parts[4]) + "|" + std::string(parts[5]) + "|" + std::string(parts[6]);
    // Without an eighth part, rate keeps its default of 100.
    if (parts.size() > 7) rate = TableCells::IntOf(parts[7], column);
}

StaticLevelProsessVo::StaticLevelProsessVo(const TableCells& c) {
    CellParts bounds = c.Bar(0);
    plx = bounds.NextInt();
    prx = bounds.NextInt();
    bossId = bounds.NextInt();
    TableCodec::SplitEach(c.At(1), '$', [&](std::string_view entry) { monsters.emplace_back(entry, 1); });
}
