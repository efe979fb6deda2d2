/*
 * Fills one character per line and serves it by id or by position, where the caller's index can
 * cycle through the rows.
 */
#include "startup/config/StaticLoginTalkPool.h"

#include "startup/config/TableLookup.h"

StaticLoginTalkVo::StaticLoginTalkVo(const TableCells& c) {
    id = c.Int(0);
    name = c.Text(1);
    icon = c.Text(2);
    audios = TableCells::TextListOf(c.At(3), '#', false);
    talks = TableCells::TextListOf(c.At(4), '#', false);
    talkMirror = c.FlagTrue(5);
}

const StaticLoginTalkVo* StaticLoginTalkPool::GetStaticDataVoById(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLoginTalkVo& r) { return r.id == id; });
}

const StaticLoginTalkVo* StaticLoginTalkPool::GetStaticDataVoByIndex(int32_t& index) const {
    // With 3 rows, index 3 becomes 0, while 4 and -1 fail the next test. In an empty table 0 stays
    // 0 and still gives null.
    if (index >= 0 && static_cast<size_t>(index) == datapool.size()) index = 0;
    if (index < 0 || static_cast<size_t>(index) >= datapool.size()) return nullptr;
    return &datapool[static_cast<size_t>(index)];
}
