/*
 * Fills one event task from its table row; column 2 carries both param1 and targetNum.
 */
#include "startup/config/StaticActive15Pool.h"

StaticActive15Vo::StaticActive15Vo(const TableCells& c) {
    id = c.Int(0);
    activeType = c.Int(1);
    c.IntPair(2, param1, targetNum);
    reward = c.Text(3);
    desc = c.Text(4);
    jifen = c.Int(5);
    icon = c.Text(6);
    openDay = c.Int(7);
}

