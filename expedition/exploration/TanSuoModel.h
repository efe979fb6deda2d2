#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "expedition/exploration/TanSuoVo.h"

// What a squad brings: experience for each of its heroes and gold.
struct TanSuoYield {
    int64_t exp = 0;
    int64_t gold = 0;
    bool operator==(const TanSuoYield&) const = default;
};

// The inputs of the yield besides the power: the table's per-hour rates, the talent's gold
// percent, the returning-player experience bonus in percent, and the double event.
struct TanSuoRates {
    float exp = 0, gold = 0;
    int32_t talentPercent = 0;
    int32_t addExp = 0;
    bool doubled = false;
    // The player's current rates (table row, talents, bonus, event); zero without them.
    static TanSuoRates Current();
};

// The three exploration squads (pd 1091) and the collection the server just paid out.
class TanSuoModel {
public:
    static constexpr int kPd = 1091;

    // Throws MessageError (nothing changed) on a missing or mistyped top-level key; a squad
    // entry that does not read is skipped and logged.
    void Update(const nlohmann::json& msg);
    TanSuoVo* GetVo(int32_t id);
    const TanSuoVo* GetVo(int32_t id) const;
    // Whether any squad lists the hero, at home or away: such a hero is busy elsewhere.
    bool HaveHero(int32_t heroIndex) const;
    // The current model, or null before the player data exists.
    static TanSuoModel* Current();

    // Twelve hours' worth for power `p` (an idle squad's preview, or a finished run).
    static TanSuoYield FullYield(const TanSuoRates& r, int64_t p);
    // What `minutes` away have earned so far at power `p`.
    static TanSuoYield RunningYield(const TanSuoRates& r, int64_t p, int64_t minutes);
    // What an away squad shows at `now`: the running yield, or the full one once over.
    static TanSuoYield Yield(const TanSuoRates& r, const TanSuoVo& vo, int64_t now);

    std::vector<TanSuoVo> cells;
    std::string reward;
    int32_t exp = 0;
    std::vector<int32_t> heroIndexs;
    int64_t lastTanSuoTime = 0;
};
