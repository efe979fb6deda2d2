#pragma once
#include <cstdint>
#include <string>
#include <vector>

class JiaYuanModel;
struct StaticJiaYuanNongTianVo;

// What one field of a home is doing, read from the home model's markers and end times. Every
// field view (farm cell, stage, plant all) asks here so that they never disagree.
namespace FarmField {

enum class State { Locked, Empty, Bred, Growing, Ripe };

constexpr int64_t kGrowMs = 43'200'000;   // a crop grows 12 hours, and stands 12 more at most
constexpr int64_t kSeedlingMs = 21'600'000; // more left than this: still a seedling
// The server marks a bred field with the largest 64-bit value; anything above this counts.
constexpr int64_t kBredAbove = 9'223'372'000'000'000'000;
constexpr int kKinds = 10;

State StateOf(int64_t endTime, int64_t now);
// Field i of the own home, locked once i reaches the dwelling level's field count.
State StateOf(const JiaYuanModel& m, int32_t i, int64_t now);
int32_t FieldCount(const JiaYuanModel& m); // open fields at the dwelling level

// The ten crop kinds in the order of the farm's icons and check boxes.
const std::vector<int32_t>& Kinds();
int32_t GetItemIndex(int32_t kind);              // 0 for an unknown kind
std::string GetNongTianImageName(int32_t kind);  // "" for an unknown kind
int32_t KindOf(const std::string& reward);       // the type before the first "|", -1 when none
// The kinds a level can grow, in row order; entries of weight "0" cannot grow.
std::vector<int32_t> RewardTypes(const StaticJiaYuanNongTianVo& row);
// The picture of a growing crop with `left` ms to go: the seedling until the last six hours.
std::string GrowingPicture(int32_t kind, int64_t left);
// The crop picture of a planted field on the stage views: the seedling, the kind's growing
// picture in the last six hours, its ripe picture once ripe; "" while nothing stands (empty, bred).
std::string StandingPicture(int32_t kind, int64_t endTime, int64_t now);
// Which of the five crop picture groups (group2 .. group9) a field level draws with: 0 to 4.
int32_t Band(int32_t level);

// What a field view reads of field i from a home's three parallel lists; no row when i is past
// the levels or the level has no table row, and the lists' missing tail entries read empty.
struct Plot {
    const StaticJiaYuanNongTianVo* row = nullptr;
    std::string reward;
    int64_t endtime = 0;
};
Plot PlotOf(const std::vector<int32_t>& levels, const std::vector<std::string>& rewards,
            const std::vector<int64_t>& ends, int32_t i);

// "H:MM:SS" of a clock s seconds after midnight.
std::string ClockOfDay(int64_t seconds);
// Time since planting of a growing crop, 0:00:00 at planting.
std::string PlantedClock(int64_t endTime, int64_t now);

struct Harvest {
    int64_t amount = 0;
    int64_t extra = 0; // earned by standing ripe
    std::string clock; // time stood ripe, 12 hours at most
};
// The client's estimate of a harvest: `bonus` is the partner's share (0 without one).
Harvest HarvestPreview(int64_t endTime, int64_t now, int64_t count, float bonus);
// The partner bonus of field i from the level-1 row's factors; 0 without a partner or hero.
float PartnerBonus(const JiaYuanModel& m, int32_t i);

} // namespace FarmField
