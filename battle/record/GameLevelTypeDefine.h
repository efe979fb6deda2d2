#pragma once

// Kinds of level by line-up size.
struct GameLevelTypeDefine {
    static constexpr int Battle1v5 = 1;
    static constexpr int Battle1v1 = 2;
    static constexpr int Battle2v2 = 3;
    static constexpr int Battle3v3 = 4;
    static constexpr int BattleWuJing = 5;
    static constexpr int BattleFuBen = 6;
};
