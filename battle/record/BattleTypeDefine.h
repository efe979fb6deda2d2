/*
 * Gives names to the integer battle types of a record. BattleModel stores the type as a plain
 * integer without checking it against this list, so code that switches on it needs a default. The
 * numbering skips 4.
 */
#pragma once

// The battle types of a record; each picks its replay owner and its result.
struct BattleTypeDefine {
    static constexpr int FUBEN = 1;
    static constexpr int EVERYDAY_FUBEN = 2;
    static constexpr int WUJIN = 3;
    static constexpr int JJC = 5;
    static constexpr int BOSS = 6;
    static constexpr int TESHUFUBEN = 7;
    static constexpr int BOSSHUODONG = 8;
    static constexpr int LAXIANGFUBEN = 9;
    static constexpr int QIECUO = 10;
    // BattleModel::ShowTiBu tests 11, 12 and 15 as bare numbers, so a change to these values has
    // to be made there too.
    static constexpr int XUEZHAN = 11;
    static constexpr int XUEZHAN_BIWU = 12;
    static constexpr int ZHUANSHENG = 13;
    static constexpr int YUANZHENG = 14;
    static constexpr int ZHENYINGZHAN = 15;
    static constexpr int MONIZHAN = 16;
    static constexpr int SHUANGMIANBOSS = 17;
    static constexpr int WeiMianZhan = 18;
    static constexpr int WeiMianZhanJueZhan = 19;
    static constexpr int ZhanChang = 20;
    static constexpr int KuangYeZhanChang = 21;
};
