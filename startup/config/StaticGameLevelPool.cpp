/*
 * Keeps campaign levels as lists of rows grouped by level id; id, wave and reincarnation count
 * together form a row's key. Table rows enter through AddData, and server rows through
 * UpdateStaticGameLevelVo, which replaces a row of the same key. The lookups choose among a
 * level's rows by the player's current reincarnation count, so their results can change while the
 * pool does not.
 */
#include "startup/config/StaticGameLevelPool.h"

#include "startup/config/ConfigGameState.h"
#include "startup/config/EnemySlot.h"

namespace {

bool SameKey(const StaticGameLevelVo& a, const StaticGameLevelVo& b) {
    return a.id == b.id && a.danci == b.danci && a.zhuanshen == b.zhuanshen;
}

} // namespace

StaticGameLevelVo::StaticGameLevelVo(const TableCells& c) {
    id = c.Int(0);
    chapterId = c.Int(1);
    danci = c.Int(2);
    outRate = c.Int(3);
    enemys.resize(6);
    // Slot n comes from column 4 + n, and an empty one keeps its place, so an index is also a
    // position.
    for (size_t slot = 0; slot < 6; ++slot) enemys[slot] = EnemySlotOf(c.At(4 + slot), 4 + slot, static_cast<int32_t>(slot));
    icon = c.Text(10);
    name = c.Text(11);
    desc = c.Text(12);
    dropData = c.Text(13);
    guajiDrop = c.Text(14);
    juqing = TableCodec::DollarToLineBreak(c.At(16));
    // Rows that end before column 18 keep a count of 0.
    if (c.Count() >= 19) zhuanshen = c.Int(18);
    if (!guajiDrop.empty()) {
        std::vector<std::string_view> parts;
        // A cell of "1|0|500#14|0|80" gives dropGold "500" and dropExp "80"; a later entry of the
        // same kind overwrites an earlier one.
        TableCodec::SplitEach(guajiDrop, '#', [&](std::string_view entry) {
            TableCodec::Split(entry, '|', parts);
            if (parts.size() < 3) return;
            if (parts[0] == "1") dropGold = parts[2];
            if (parts[0] == "14") dropExp = parts[2];
        });
    }
}

void StaticGameLevelPool::AddData(const std::vector<std::string_view>& lineArray) {
    ForEachRow(lineArray, [this](const TableCells& c) {
        StaticGameLevelVo row(c);
        std::vector<StaticGameLevelVo>& rows = datapool[row.id];
        for (const StaticGameLevelVo& old : rows)
            if (SameKey(old, row)) return;  // the first row of a key stays
        rows.push_back(std::move(row));
    });
}

void StaticGameLevelPool::UpdateStaticGameLevelVo(StaticGameLevelVo row) {
    std::vector<StaticGameLevelVo>& rows = datapool[row.id];
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (!SameKey(*it, row)) continue;
        // Must come before the erase, which destroys the old row.
        row.juqing = it->juqing;  // the story text never comes from the server
        rows.erase(it);
        break;
    }
    rows.push_back(std::move(row));
}

const StaticGameLevelVo* StaticGameLevelPool::GetStaticDataVo(int32_t id) const {
    auto level = datapool.find(id);
    if (level == datapool.end()) {
        auto first = datapool.find(1);
        return first == datapool.end() || first->second.empty() ? nullptr : &first->second.front();
    }
    const int32_t zhuanshen = ConfigGameState::ZhuanShen();
    const StaticGameLevelVo* own = nullptr;
    const StaticGameLevelVo* base = nullptr;
    for (const StaticGameLevelVo& r : level->second) {
        if (r.danci != 4) continue;
        if (r.zhuanshen == zhuanshen) own = &r;
        if (r.zhuanshen == 0) base = &r;
    }
    // Null when the level has rows but no boss row for either count.
    return own ? own : base;
}

std::vector<const StaticGameLevelVo*> StaticGameLevelPool::GetStaticDataVoRate(int32_t id) const {
    auto level = datapool.find(id);
    if (level == datapool.end()) level = datapool.find(1);
    if (level == datapool.end()) return {};
    const int32_t zhuanshen = ConfigGameState::ZhuanShen();
    std::vector<const StaticGameLevelVo*> rows;
    for (const StaticGameLevelVo& r : level->second)
        if (r.zhuanshen == zhuanshen) rows.push_back(&r);
    // Walks backwards so that an erase does not shift the rows still to be checked. Waves 1, 2, 3
    // and 4 leave 1, 2 and 3, while a boss row that is the only one left stays.
    for (size_t i = rows.size(); i-- > 0;)
        if (rows[i]->danci == 4 && rows.size() > 1) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    // With no row for this count, the level's first row stands in, whatever its wave or count.
    if (rows.empty() && !level->second.empty()) rows.push_back(&level->second.front());
    return rows;
}

std::string StaticGameLevelPool::GetLevelName(int32_t chapterId) {
    return "第" + std::to_string(chapterId) + "章";
}
