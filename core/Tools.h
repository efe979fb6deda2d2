#pragma once
#include "platform/runtime/Math.h"

#include <string>

class AStarPath;

// Shared helpers of every screen: time texts here; scene-object helpers join them with the
// asset loader.
class Tools {
public:
    // The UTC+8 calendar value as 1970年1月1日 8:0:0 (no leading zeros).
    static std::string SecondsToString(int seconds);
    // Hour 0..23 in UTC+8.
    static int GetHour(int seconds);
    // Countdown text: 1:05, 01:00:00, 10:00:00, 1天1:01:01.
    static std::string GetTimeString(int cd);

    // A walkable point one or more cells diagonally away from hitPoint, on the side of my
    // relative to followEnemy. When none is walkable, the last corner tried (blocked).
    static plat::Vec3 GetCanMovePoint(const AStarPath& astar, const plat::Vec3& hitPoint, const plat::Vec3& my,
                                      const plat::Vec3& followEnemy);
};
