/*
 * Turns the spawn cells of a distance band into a schedule of single spawns, and picks the band
 * that covers a run distance. Both schedule builders expand each cell into its copies, place them
 * with SubBandDistance and sort the result. They share one static random source, and the pickups
 * also need the item table from the global data pool.
 */
#include "startup/config/StaticFeiJiGameLevelPool.h"

#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiItemPool.h"
#include "startup/config/TableLookup.h"

#include <algorithm>
#include <random>

namespace {

std::vector<FeiJiRoleConfigVo> Spawns(std::string_view cell, size_t column) {
    std::vector<FeiJiRoleConfigVo> list;
    TableCodec::SplitEach(cell, '#', [&](std::string_view item) {
        if (!item.empty()) list.emplace_back(item, column);
    });
    return list;
}

float Uniform099() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 0.99f)(engine);
}

// The hook is checked at each draw, so it can be set or cleared between calls.
float Draw() { return StaticFeiJiGameLevelVo::random ? StaticFeiJiGameLevelVo::random() : Uniform099(); }

// The distance of the i-th of n equal sub-bands of [start, end), at a random place within it.
float SubBandDistance(int32_t start, int32_t end, int64_t i, int64_t n) {
    // For the band 100 to 200 with n 4, i 1 starts at 125 and is 25 wide, so a draw of 0.5 gives
    // 137.5. The 64-bit span keeps span * i from overflowing 32 bits. n must not be 0; the
    // callers' loops run only when it is positive.
    const int64_t span = int64_t(end) - start;
    return static_cast<float>(start + span * i / n) + Draw() * static_cast<float>(span / n);
}

void SortByDistance(std::vector<FeiJiRoleDetailVo>& list) {
    // Stable, so spawns at equal distances keep the order they were built in.
    std::stable_sort(list.begin(), list.end(),
                     [](const FeiJiRoleDetailVo& a, const FeiJiRoleDetailVo& b) { return StaticFeiJiGameLevelVo::Sort(a, b) < 0; });
}

} // namespace

std::function<float()> StaticFeiJiGameLevelVo::random;

FeiJiRoleConfigVo::FeiJiRoleConfigVo(std::string_view cell, size_t column) {
    CellParts p(cell, '|', column);
    id = p.NextInt();
    std::string_view n = p.Next();
    // Converted only when there is text, so "7||30" keeps num at 1 and still reads x as 30.
    if (!n.empty()) num = TableCells::IntOf(n, column);
    if (p.HasNext()) x = p.NextInt();
}

StaticFeiJiGameLevelVo::StaticFeiJiGameLevelVo(const TableCells& c) {
    startDis = c.Int(0);
    endDis = c.Int(1);
    enemies = Spawns(c.At(2), 2);
    items = Spawns(c.At(3), 3);
    ifTip = c.FlagTrue(4);
}

std::vector<FeiJiRoleDetailVo> StaticFeiJiGameLevelVo::GetEnemyArr() const {
    std::vector<FeiJiRoleDetailVo> list;
    // Each cell spreads over the whole band by itself, so copies of different cells mix until
    // sorted. A num of 0 or less spawns nothing.
    for (const FeiJiRoleConfigVo& cell : enemies)
        for (int32_t j = 0; j < cell.num; ++j) list.push_back({cell.id, cell.x, SubBandDistance(startDis, endDis, j, cell.num)});
    SortByDistance(list);
    return list;
}

std::vector<FeiJiRoleDetailVo> StaticFeiJiGameLevelVo::GetItemArr() const {
    std::vector<FeiJiRoleDetailVo> list;
    // The copies are all listed first, because the sub-bands are counted over the total and not
    // per cell.
    for (const FeiJiRoleConfigVo& cell : items)
        for (int32_t j = 0; j < cell.num; ++j) list.push_back({cell.id, cell.x, 0});
    const StaticFeiJiItemPool* pickups =
        StaticDataPool::instance ? StaticDataPool::instance->staticFeiJiItemPool.get() : nullptr;
    const int64_t n = static_cast<int64_t>(list.size());
    for (int64_t i = 0; i < n; ++i) {
        float pushed = 0;  // a pickup id without a row pushes nothing
        // Only the entry directly before counts, so heights don't add up along the list. The push
        // can carry a pickup past the next one, hence the sort afterwards.
        if (i > 0 && pickups)
            if (const StaticFeiJiItemVo* before = pickups->GetStaticDataVo(list[size_t(i - 1)].id))
                pushed = static_cast<float>(before->height);
        list[size_t(i)].y = SubBandDistance(startDis, endDis, i, n) + pushed;
    }
    SortByDistance(list);
    return list;
}

int StaticFeiJiGameLevelVo::Sort(const FeiJiRoleDetailVo& o1, const FeiJiRoleDetailVo& o2) {
    if (o1.y < o2.y) return -1;
    return o1.y > o2.y ? 1 : 0;
}

const StaticFeiJiGameLevelVo* StaticFeiJiGameLevelPool::GetStaticDataVo(float dis) const {
    if (datapool.empty()) plat::Log::Info("为空-1");
    auto* row = TableLookup::FirstMatch(datapool, [&](const StaticFeiJiGameLevelVo& r) {
        // With bands 0 to 100 and 100 to 200, a distance of 100 falls in the second.
        return static_cast<float>(r.startDis) <= dis && dis < static_cast<float>(r.endDis);
    });
    if (!row) plat::Log::Info("返回了空");
    return row;
}

StaticFeiJiGameLevelVo StaticFeiJiGameLevelPool::GetEmpty() {
    StaticFeiJiGameLevelVo empty;
    // Equal bounds cover no distance under the test in GetStaticDataVo.
    empty.startDis = -1;
    empty.endDis = -1;
    return empty;
}
