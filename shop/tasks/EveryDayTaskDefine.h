/*
 * Numbers the daily task kinds from 1 to 22 as compile-time constants, usable as case labels
 * without an instance.
 */
#pragma once

// The daily task kinds as the server names them; the client's task logic goes by task id.
struct EveryDayTaskDefine {
    // These are kinds, not task ids: EverydayTaskBar::kShareTask is task id 10, while 10 here is
    // BATTLE_SHENGWANG_NUM.
    static constexpr int ROLE_LEVEL = 1;
    static constexpr int ROLE_SCORE = 2;
    static constexpr int FRIEND_NUM = 3;
    static constexpr int BATTLE_WIN_FIRST = 4;
    static constexpr int BATTLE_KILL_OTHER = 5;
    static constexpr int HERO_NUM = 6;
    static constexpr int WIN_LINK_THREE = 7;
    static constexpr int BUY_GOLD_TIMES = 8;
    static constexpr int FRIEND_ZENGSONG = 9;
    static constexpr int BATTLE_SHENGWANG_NUM = 10;
    static constexpr int BATTLE_NUM = 11;
    static constexpr int BATTLE_WIN_THREE = 12;
    static constexpr int VIP_LEVEL = 13;
    static constexpr int LOGIN_TIME = 14;
    static constexpr int SHILIAN = 15;
    static constexpr int NORMAL_GAMELEVEL = 16;
    static constexpr int JINGYING_GAMELEVEL = 17;
    static constexpr int SOLIDER_LEVELUP = 18;
    static constexpr int SOLIDER_STARUP = 19;
    static constexpr int JJ_TIMES = 20;
    static constexpr int BUILD_NUM = 21;
    static constexpr int JJ_SCORE = 22;
};
