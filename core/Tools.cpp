#include "core/Tools.h"

#include "core/AStarPath.h"
#include "core/MapText.h"
#include "core/MyDateTime.h"

namespace {
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
} // namespace

std::string Tools::SecondsToString(int seconds) {
    const MyDateTime t(seconds, 8);
    return std::to_string(t.Year()) + "年" + std::to_string(t.Month()) + "月" + std::to_string(t.Day()) + "日 " +
           std::to_string(t.Hour()) + ":" + std::to_string(t._minute) + ":" + std::to_string(t._seconds);
}

int Tools::GetHour(int seconds) { return MyDateTime(seconds, 8).Hour(); }

std::string Tools::GetTimeString(int cd) {
    const int s = cd % 60, m = (cd % 3600) / 60, h = cd / 3600;
    if (cd < 3600) return std::to_string(m) + ":" + Two(s);
    if (cd < 36000) return "0" + std::to_string(h) + ":" + Two(m) + ":" + Two(s);
    if (cd < 86400) return std::to_string(h) + ":" + Two(m) + ":" + Two(s);
    return std::to_string(cd / 86400) + "天" + std::to_string(h % 24) + ":" + Two(m) + ":" + Two(s);
}

plat::Vec3 Tools::GetCanMovePoint(const AStarPath& astar, const plat::Vec3& hitPoint, const plat::Vec3& my,
                                  const plat::Vec3& followEnemy) {
    long long hx = MapText::Whole(hitPoint.x), hz = MapText::Whole(hitPoint.z);
    int sx = my.x < followEnemy.x ? -1 : 1;
    int sz = my.z > followEnemy.z ? 1 : -1;
    int first = 1, last = 3;
    if (sx == -1 && sz == -1) {
        first = 2;
        last = 5;
    }
    long long x = hx, z = hz;
    for (int r = first; r <= last; ++r) {
        long long d = static_cast<long long>(r) * astar.cellWid;
        const long long corners[4][2] = {{hx + sx * d, hz + sz * d},
                                         {hx + sx * d, hz - sz * d},
                                         {hx - sx * d, hz + sz * d},
                                         {hx - sx * d, hz - sz * d}};
        for (const auto& c : corners) {
            x = c[0];
            z = c[1];
            if (astar.CanMove(x, z)) return plat::Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
        }
    }
    return plat::Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
}
