/*
 * Gives names to the integer attribute kinds of buffs, as constants without logic. The values run
 * from 1 to 27 without a gap and then jump to 60 and 61.
 */
#pragma once

// The attribute kinds of buffs.
struct BuffTypeDefine {
    // The typeBuff codes 1, 2 and 4 in BattleHeroCell::ChangeBuff are add and remove operations,
    // not these kinds.
    static constexpr int ATTACK_PERCENT = 1;
    static constexpr int DEFENCE_PERCENT = 2;
    static constexpr int HP_PERCENT = 3;
    static constexpr int SPEED_PERCENT = 4;
    static constexpr int CRI = 5;
    static constexpr int DODAGE = 6;
    static constexpr int ATTACK_SPEED = 7;
    static constexpr int GEDAN = 8;
    static constexpr int GOLD_RATE = 9;
    static constexpr int SHENGWANG_RATE = 10;
    static constexpr int ATTACK = 11;
    static constexpr int YINSHEN = 12;
    static constexpr int HP = 13;
    static constexpr int DEFENCE_MAX_5 = 14;
    static constexpr int ATTACK_MAX_5 = 15;
    static constexpr int KILLER_DEAD = 16;
    static constexpr int FANTAN_DAMAGE = 17;
    static constexpr int MOMIAN = 18;
    static constexpr int EWAI_DAMAGE = 19;
    static constexpr int XUANYUN = 20;
    static constexpr int SKILL_DEFENCE_PERCENT = 21;
    static constexpr int YUANCHENG_ATTACK_PERCENT = 22;
    static constexpr int JINZHAN_ATTACK_PERCENT = 23;
    static constexpr int DEFENCE = 24;
    static constexpr int KUOSHAN = 25;
    static constexpr int KILL_ONE_HP_LIMIT = 26;
    static constexpr int XIXUE = 27;
    // SpecialBuffIds also holds 60 and 61, but as buff ids; a kind must not be compared with an
    // id.
    static constexpr int BUFF_FUKONG = 60;
    static constexpr int BUFF_GANGWANG = 61;
};
