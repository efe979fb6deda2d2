/*
 * Turns a table's first data row into one record of four text cells.
 */
#include "startup/config/StaticShouChongPool.h"

StaticShouChongVo::StaticShouChongVo(const TableCells& c) {
    shouchong = c.Text(0);
    yueka = c.Text(1);
    jika = c.Text(2);
    zska = c.Text(3);
}

void StaticShouChongPool::AddData(const std::vector<std::string_view>& lineArray) {
    ForEachRow(lineArray, [this](const TableCells& c) {
        // Once filled, the record stays: later rows and later AddData calls change nothing.
        if (!datapool) datapool.emplace(c);
    });
}
