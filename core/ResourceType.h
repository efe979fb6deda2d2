/*
 * Gives names to several separate sets of integer codes and a few display texts, and declares the
 * lookup from a reward type to its rarity grade. The sets overlap: 1 is DROP_YINGBI, EQUIP_WUQI
 * and EQUIP, so a bare number means something only together with the field it came from.
 * GetResourceRare lists its cases as plain numbers, so changing a constant here does not move its
 * grade.
 */
#pragma once

// Reward and cost type codes used by the reward strings of many messages, with the rarity
// grade that picks the frame of their icons.
class ResourceType {
public:
    static constexpr int DROP_YINGBI = 1; // gold
    static constexpr int DROP_TILI = 2;   // stamina
    static constexpr int DROP_RMB = 3;    // diamonds
    static constexpr int DROP_RONGYU = 4; // honour
    // This code and DROP_EQUIP have no case in GetResourceRare and so get grade 1.
    static constexpr int DROP_COMMONITEM = 5;
    static constexpr int DROP_EQUIP = 6;
    static constexpr int DROP_HERO_EXP = 7;
    static constexpr int DROP_HERO = 8;
    static constexpr int DROP_JJCTIME = 9;
    static constexpr int DROP_HUNLI = 10;
    static constexpr int BOX = 13;
    static constexpr int DROP_ROLE_EXP = 14;
    static constexpr int DROP_BINGFA = 15;
    static constexpr int DROP_GONGXIAN = 16;
    static constexpr int VIP_EXP = 17;
    static constexpr int DROP_JIBANZHI = 18;
    static constexpr int DROP_XUEJING = 19;
    static constexpr int DROP_LIANZHI_EXP = 20;
    static constexpr int ADD_LILIANG = 21;
    static constexpr int ADD_ZHILI = 22;
    static constexpr int ADD_MINGJIE = 23;
    static constexpr int ADD_TIZI = 24;
    static constexpr int ADD_RENGXING = 25;
    // One switch cannot have cases for both names, as equal case labels do not compile.
    // GetResourceRare gives the shared code grade 3.
    static constexpr int DROP_TIANFU = 25; // the same code as ADD_RENGXING
    static constexpr int DROP_WUJINGBI = 26;
    static constexpr int DROP_TAOZHUANGSUIPIAN = 29;
    static constexpr int DROP_LAXIANGBI = 30;
    static constexpr int DROP_ShenQiSuiPian = 32;
    static constexpr int DROP_PIFU = 33;
    static constexpr int DROP_YUANZHENGBI = 34;
    static constexpr int DROP_YUANZHENGBUFF = 35;
    static constexpr int DROP_ZHUANGBAN = 39;
    static constexpr int DROP_ZHENYINGBI = 40;
    // Outside the run of the codes above, and without a grade of its own, so it counts as 1.
    static constexpr int DROP_CHUANQIBI = 50;

    // Plane-war prizes, four families a hundred apart.
    static constexpr int DROP_WMZ_1 = 41;
    // The first family, 41 to 47, is the graded one: 7, 6, 5, 4, 3, 2 and 2 in that order.
    static constexpr int DROP_WMZ_2 = 42;
    static constexpr int DROP_WMZ_3 = 43;
    static constexpr int DROP_WMZ_4_16 = 44;
    static constexpr int DROP_WMZ_17_32 = 45;
    static constexpr int DROP_WMZ_JUNTUAN = 46;
    static constexpr int DROP_WMZ_TIANXUAN = 47;
    // Each later family adds 100 to the one before, so the first prize runs 41, 141, 241, 341. A
    // new prize needs its code in all four families to keep that step.
    static constexpr int DROP_WMZ_1_2 = 141;
    static constexpr int DROP_WMZ_2_2 = 142;
    static constexpr int DROP_WMZ_3_2 = 143;
    static constexpr int DROP_WMZ_4_16_2 = 144;
    static constexpr int DROP_WMZ_17_32_2 = 145;
    static constexpr int DROP_WMZ_JUNTUAN_2 = 146;
    static constexpr int DROP_WMZ_TIANXUAN_2 = 147;
    static constexpr int DROP_WMZ_1_3 = 241;
    static constexpr int DROP_WMZ_2_3 = 242;
    static constexpr int DROP_WMZ_3_3 = 243;
    static constexpr int DROP_WMZ_4_16_3 = 244;
    static constexpr int DROP_WMZ_17_32_3 = 245;
    static constexpr int DROP_WMZ_JUNTUAN_3 = 246;
    static constexpr int DROP_WMZ_TIANXUAN_3 = 247;
    static constexpr int DROP_WMZ_1_4 = 341;
    static constexpr int DROP_WMZ_2_4 = 342;
    static constexpr int DROP_WMZ_3_4 = 343;
    static constexpr int DROP_WMZ_4_16_4 = 344;
    static constexpr int DROP_WMZ_17_32_4 = 345;
    static constexpr int DROP_WMZ_JUNTUAN_4 = 346;
    static constexpr int DROP_WMZ_TIANXUAN_4 = 347;

    // Equipment slots.
    static constexpr int EQUIP_WUQI = 1;
    // Slot numbers run from 1 to 6 and are unrelated to the reward codes of the same value.
    static constexpr int EQUIP_YIFU = 2;
    static constexpr int EQUIP_TOUKUI = 3;
    static constexpr int EQUIP_XIEZI = 4;
    static constexpr int EQUIP_HUSHOU = 5;
    static constexpr int EQUIP_KUZI = 6;

    // Item kinds and subtypes.
    static constexpr int EQUIP = 1;
    // Not the reward code for such items, which is DROP_COMMONITEM, 5; as a reward code, 2 is
    // DROP_TILI.
    static constexpr int COMMONITEM = 2;
    static constexpr int ITEM_SUBTYPE_NORMAL = 0;
    static constexpr int ITEM_SUBTYPE_JUANZHOU = 1;
    static constexpr int ITEM_SUBTYPE_METARIAL = 2;

    // Texts for the reward types DROP_YINGBI, DROP_RMB, DROP_TILI and DROP_RONGYU. They are
    // pointers, so == on them compares addresses and not the characters.
    static constexpr const char* GOLD_NAME = "金币";
    static constexpr const char* RMB_NAME = "钻石";
    static constexpr const char* TILI_NAME = "体力";
    static constexpr const char* RONGYU_NAME = "荣誉";

    // 1 (plain) to 7; every type outside the graded ones is 1, the higher plane-war families too.
    static int GetResourceRare(int type);
};
