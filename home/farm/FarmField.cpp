/*
 * Works out what a field is doing and how it should look, from end times, reward strings and
 * config rows; it keeps no changing state of its own. The end time carries the state: 0 is empty,
 * a value above kBredAbove is bred, and otherwise the clock decides between growing and ripe.
 * Pictures build on that state and on the crop table, whose order also fixes the icon index. The
 * harvest estimate combines the time past ripeness with the bonus of the partner at work on the
 * field.
 */
#include "home/farm/FarmField.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "home/model/JiaYuanModel.h"
#include "platform/text/Split.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "ui/text/AITool.h"

namespace FarmField {
namespace {

struct Kind {
    int32_t type;
    const char* word;
};
// The position in this table is the icon and check box index, so reordering rows would change
// which icon a kind lights. The word is the stem of the picture name, as in jinbishu2 and
// jinbishu3.
constexpr Kind kTable[kKinds] = {{1, "jinbishu"},     {10, "ronglianshu"}, {18, "jibanshu"},  {26, "wujinshu"},
                                 {30, "laxiangshu"},  {3, "zuanshishu"},   {29, "taozhuangshu"}, {34, "migongshu"},
                                 {32, "shenqishu"},   {19, "xuejingshu"}};

// Accepts a string only if it is a number to its last character, so "12a" and "" fail and leave
// out untouched.
bool ToInt(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

} // namespace

State StateOf(int64_t endTime, int64_t now) {
    if (endTime == 0) return State::Empty;
    // Must be tested before the clock: a bred marker lies far in the future and would otherwise
    // read as growing.
    if (endTime > kBredAbove) return State::Bred;
    return now < endTime ? State::Growing : State::Ripe;
}

int32_t FieldCount(const JiaYuanModel& m) {
    // Missing tables or a missing row give 0 fields, which makes StateOf report any field as
    // locked.
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticJiaYuanZhuWuVo* row = t && t->staticJiaYuanZhuWuPool ? t->staticJiaYuanZhuWuPool->GetStaticDataVo(m.homeLevel) : nullptr;
    return row ? row->nongtianNum : 0;
}

State StateOf(const JiaYuanModel& m, int32_t i, int64_t now) {
    if (i < 0 || i >= FieldCount(m) || size_t(i) >= m.ntEndTimes.size()) return State::Locked;
    return StateOf(m.ntEndTimes[size_t(i)], now);
}

const std::vector<int32_t>& Kinds() {
    static const std::vector<int32_t> kinds = [] {
        std::vector<int32_t> v;
        for (const Kind& k : kTable) v.push_back(k.type);
        return v;
    }();
    return kinds;
}

int32_t GetItemIndex(int32_t kind) {
    for (int32_t i = 0; i < kKinds; ++i)
        if (kTable[i].type == kind) return i;
    return 0;
}

std::string GetNongTianImageName(int32_t kind) {
    for (const Kind& k : kTable)
        if (k.type == kind) return k.word;
    return "";
}

int32_t KindOf(const std::string& reward) {
    int64_t v = 0;
    return ToInt(plat::Split(reward, "|")[0], v) ? int32_t(v) : -1;
}

std::vector<int32_t> RewardTypes(const StaticJiaYuanNongTianVo& row) {
    std::vector<int32_t> out;
    for (const std::string& entry : plat::Split(row.reward, "#")) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = plat::Split(entry, "|");
        int64_t type = 0;
        // The type comes first and the weight fourth: "1|0|5|30#10|0|5|0" gives {1}. Entries with
        // fewer than four parts carry no weight and are kept.
        if (parts.size() >= 4 && parts[3] == "0") continue;
        if (ToInt(parts[0], type)) out.push_back(int32_t(type));
    }
    return out;
}

std::string GrowingPicture(int32_t kind, int64_t left) {
    // At exactly six hours left, 21,600,000 ms, the kind's own picture already shows.
    return left > kSeedlingMs ? "zuowu/zuowu01" : "zuowu/" + GetNongTianImageName(kind) + "2";
}

std::string StandingPicture(int32_t kind, int64_t endTime, int64_t now) {
    switch (StateOf(endTime, now)) {
    case State::Growing: return GrowingPicture(kind, endTime - now);
    case State::Ripe: return "zuowu/" + GetNongTianImageName(kind) + "3";
    default: return "";
    }
}

int32_t Band(int32_t level) {
    if (level < 10) return 0;
    if (level < 20) return 1;
    if (level < 35) return 2;
    if (level < 50) return 3;
    return 4;
}

Plot PlotOf(const std::vector<int32_t>& levels, const std::vector<std::string>& rewards, const std::vector<int64_t>& ends,
            int32_t i) {
    Plot plot;
    if (i < 0 || size_t(i) >= levels.size()) return plot;
    const StaticDataPool* t = StaticDataPool::instance;
    plot.row = t && t->staticJiaYuanNongTianPool ? t->staticJiaYuanNongTianPool->GetStaticDataVo(levels[size_t(i)]) : nullptr;
    if (size_t(i) < rewards.size()) plot.reward = rewards[size_t(i)];
    if (size_t(i) < ends.size()) plot.endtime = ends[size_t(i)];
    return plot;
}

std::string ClockOfDay(int64_t seconds) {
    // The second modulo lifts negative input into the day: -1 becomes 86399, or 23:59:59.
    const int64_t s = ((seconds % 86400) + 86400) % 86400;
    return std::to_string(s / 3600) + ":" + AITool::SetNumTo2Lenth(int(s % 3600 / 60)) + ":" +
           AITool::SetNumTo2Lenth(int(s % 60));
}

std::string PlantedClock(int64_t endTime, int64_t now) {
    // Planting time is endTime less the 12 hours of growth, so a crop with 9 hours left reads
    // 3:00:00.
    return ClockOfDay((now - endTime + kGrowMs) / 1000);
}

Harvest HarvestPreview(int64_t endTime, int64_t now, int64_t count, float bonus) {
    // An unripe crop counts as 0 over, and waiting past 12 hours earns nothing more, so standing
    // ripe at most doubles the harvest. With count 1000, bonus 0.25 and 6 hours over, f is 0.5,
    // amount is 1.25 * 1500 = 1875 and extra is 0.5 * 1250 = 625.
    const int64_t over = std::clamp<int64_t>(now - endTime, 0, kGrowMs);
    const int64_t secs = over / 1000;
    const float m = 1.0f + bonus;
    const float f = float(secs) / 43200.0f;
    Harvest h;
    h.amount = int64_t(std::floor(m * ((f + 1.0f) * float(count))));
    h.extra = int64_t(std::floor(f * (m * float(count))));
    h.clock = std::to_string(secs / 3600) + ":" + AITool::SetNumTo2Lenth(int(secs % 3600 / 60)) + ":" +
              AITool::SetNumTo2Lenth(int(secs % 60));
    return h;
}

float PartnerBonus(const JiaYuanModel& m, int32_t i) {
    const HuoBanVo* partner = m.GetHuoBanVoByIndex(HuoBanVo::kNongTian, i);
    const DataPool* pool = DataPool::instance;
    const StaticDataPool* t = StaticDataPool::instance;
    if (!partner || !pool || !pool->heroModel || !t || !t->staticJiaYuanNongTianPool) return 0;
    const std::shared_ptr<HeroVo> hero = pool->heroModel->GetHero(partner->hbIndex);
    const StaticJiaYuanNongTianVo* first = t->staticJiaYuanNongTianPool->GetStaticDataVo(1);
    if (!hero || !first) return 0;
    // A missing hero row only drops the colour term. The sum is in ten-thousandths: terms of 500,
    // 400 and 300 give a bonus of 0.12.
    const StaticHeroVo* heroRow = t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(partner->templateId) : nullptr;
    const float color = heroRow ? float(heroRow->color) : 0.0f;
    return (first->jieAdd * float(hero->pinjie) + first->levelAdd * float(hero->level) + first->colorAdd * color) / 10000.0f;
}

} // namespace FarmField
