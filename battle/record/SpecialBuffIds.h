/*
 * Names single buff ids as constants without logic. Names that differ only in their last digit
 * have consecutive ids, such as 54 to 56 for Zdjk1 to Zdjk3.
 */
#pragma once

// Buff ids with a meaning of their own.
struct SpecialBuffIds {
    static constexpr int Zdjk1 = 54;
    static constexpr int Zdjk2 = 55;
    static constexpr int Zdjk3 = 56;
    // The ids between the groups, such as 57 and 66 to 68, have no name here, so the groups cannot
    // be tested as one range.
    static constexpr int Dxpf1 = 58;
    static constexpr int Dxpf2 = 59;
    static constexpr int Dxpf3 = 60;
    static constexpr int Dc1 = 61;
    static constexpr int Dc2 = 62;
    static constexpr int Dc3 = 63;
    static constexpr int Jdzq1 = 64;
    static constexpr int Jdzq2 = 65;
    static constexpr int ShouHuZhiMi1 = 69;
    static constexpr int ShouHuZhiMi2 = 70;
    static constexpr int ShouHuZhiMi3 = 71;
    static constexpr int HanShuangHuJia1 = 128;
    static constexpr int HanShuangHuJia2 = 129;
    static constexpr int HanShuangHuJia3 = 130;
    static constexpr int HanShuangFengYin1 = 131;
    static constexpr int HanShuangFengYin2 = 132;
    static constexpr int HanShuangFengYin3 = 133;
    static constexpr int KuanBao = 142;
};
