#pragma once

// The slot kinds: the values of the equipment table's wareType.
struct EquipDefine {
    static constexpr int TOUKUI = 1;     // helmet
    static constexpr int YIFU = 2;       // body armour
    static constexpr int JIANBAN = 3;    // shoulders
    static constexpr int XIEZI = 4;      // shoes
    static constexpr int XIANGLIAN = 5;  // necklace
    static constexpr int JIEZHI = 6;     // ring
    static constexpr int ZHUSHOU = 7;    // main hand
    static constexpr int FUSHOU = 8;     // off hand
    static constexpr int SHUANGSHOU = 9; // two-handed weapon
};
