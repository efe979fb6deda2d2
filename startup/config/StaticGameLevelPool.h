#pragma once
#include "startup/config/StaticEnemyConfigVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One wave or the boss of a campaign level, for one reincarnation count.
struct StaticGameLevelVo {
    int32_t id = 0;
    int32_t chapterId = 0;
    int32_t danci = 0;  // wave number; 4 is the boss
    int32_t outRate = 0;
    std::vector<std::optional<StaticEnemyConfigVo>> enemys;  // always six slots; empty slots hold none
    std::string icon;
    std::string name;
    std::string desc;
    std::string dropData;
    std::string guajiDrop;
    std::string juqing;  // "null" for none
    int32_t zhuanshen = 0;
    std::string dropGold = "0";
    std::string dropExp = "0";

    StaticGameLevelVo() = default;
    explicit StaticGameLevelVo(const TableCells& cells);
};

// Level rows grouped by level id, each level's rows in the order they were added. Pointers handed
// out stay valid until the next server row for the same level.
class StaticGameLevelPool : public StaticPoolBase {
public:
    std::map<int32_t, std::vector<StaticGameLevelVo>> datapool;

    void AddData(const std::vector<std::string_view>& lineArray) override;
    // A row pushed by the server: replaces the row of the same key (keeping its story) at the end.
    void UpdateStaticGameLevelVo(StaticGameLevelVo row);
    // Whether the table or the server gave this level rows of its own.
    bool HasLevel(int32_t id) const { return datapool.count(id) != 0; }
    // The level's boss row for the player's reincarnation count, else its count-0 boss row; a
    // level without rows gives level 1's first row.
    const StaticGameLevelVo* GetStaticDataVo(int32_t id) const;
    // The level's wave rows for the player's reincarnation count.
    std::vector<const StaticGameLevelVo*> GetStaticDataVoRate(int32_t id) const;
    static std::string GetLevelName(int32_t chapterId);
};
