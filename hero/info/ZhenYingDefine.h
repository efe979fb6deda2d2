#pragma once
#include <string>

// The eight races of the heroes, which are also the camps of the camp war. Name and background
// come from the hero panels' race table, so the two never drift apart.
class ZhenYingDefine {
public:
    static constexpr int RenZu = 0;
    static constexpr int ShouZu = 1;
    static constexpr int TianShiZu = 2;
    static constexpr int EMoZu = 3;
    static constexpr int WangLingZu = 4;
    static constexpr int LongZu = 5;
    static constexpr int JingLingZu = 6;
    static constexpr int XiYiZu = 7;

    // Any id outside 0..7 reads as the human race's pictures under the name "未知".
    static std::string GetZhongZuName(int race);
    static std::string GetZhongZuIcon(int race);
    static std::string GetZhongZuBg(int race);
};
