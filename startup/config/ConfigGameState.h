#pragma once
#include <functional>

// The few facts of the running game that some rows and lookups depend on. The root object and the
// player-data root install them when they start; until then the defaults apply (if18 on,
// reincarnation count 0, no titles owned).
class ConfigGameState {
public:
    std::function<bool()> if18;
    std::function<int()> zhuanshen;
    std::function<bool(int titleId)> ownsChengHao;

    static ConfigGameState& Get();
    static bool If18();
    static int ZhuanShen();
    static bool OwnsChengHao(int titleId);
};
