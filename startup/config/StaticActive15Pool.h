#pragma once
#include "startup/config/StaticPoolBase.h"
#include "startup/config/TableLookup.h"

#include <cstdint>
#include <string>
#include <vector>

// One task of the 15-day event or of the anniversary word-collect event.
struct StaticActive15Vo {
    int32_t id = 0;
    int32_t activeType = 0;
    int32_t param1 = 0;
    int32_t targetNum = 0;
    std::string reward;
    std::string desc;
    int32_t jifen = 0;
    std::string icon;
    int32_t openDay = 0;

    StaticActive15Vo() = default;
    explicit StaticActive15Vo(const TableCells& cells);
};

// The event task lookups, shared by the 7-day and the 15-day pools.
template <class Vo>
class StaticActiveDayPool : public StaticRowPool<Vo> {
public:
    const Vo* GetStaticDataVo(int32_t id) const {
        return TableLookup::FirstMatch(this->datapool, [&](const Vo& r) { return r.id == id; });
    }
    // The day's tasks; the reward-chest rows (kind 21) are shown apart.
    std::vector<const Vo*> GetStaticDataArrayByDay(int32_t day) const {
        return TableLookup::AllMatches(this->datapool, [&](const Vo& r) { return r.openDay == day && r.activeType != 21; });
    }
    std::vector<const Vo*> GetStaticDataArrayByType(int32_t type) const {
        return TableLookup::AllMatches(this->datapool, [&](const Vo& r) { return r.activeType == type; });
    }
};

// Two instances: the 15-day event and the anniversary word-collect tasks, never sharing rows.
class StaticActive15Pool : public StaticActiveDayPool<StaticActive15Vo> {};
