#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "startup/config/AttributeVo.h"

class HeroTuJianGuanModel;
class HeroTuJianVo;
class HeroVo;
struct StaticHeroTuJianVo;
class StaticHeroTuJianPool;

// The sums of the two hall tabs: the attribute totals of the placed heroes and what they add to
// the power of the main line-up. Computed in single precision, as the server's own estimate is.
class TuJianGuanBonus {
public:
    // Ordinary halls: the primaries.
    float liliang = 0, minjie = 0, zhili = 0, tizhi = 0, renxing = 0;
    // Advanced halls: the fighting values.
    float gongji = 0, fagong = 0, shengming = 0, wufang = 0, fafang = 0, sudu = 0;

    // The set bonus percent of a hall with `filled` occupied slots.
    static int32_t FangDa(const StaticHeroTuJianVo& row, int filled);
    // The slot's attribute list, 1 to 6; empty for any other slot.
    static const std::vector<AttributeVo>& SlotAtts(const StaticHeroTuJianVo& row, int guanPos);
    static int32_t SlotHero(const StaticHeroTuJianVo& row, int guanPos);

    void ResetPuTong();
    void ResetGaoJi();
    // Adds (100 + fangda) x value / 100 of each counted attribute to its total.
    void ChangeAdd(const std::vector<AttributeVo>& atts, int32_t fangda);
    // The totals over the stored hall records of one kind; ids missing from the table are logged
    // and skipped.
    void SumPuTong(const HeroTuJianGuanModel& halls, const StaticHeroTuJianPool& table);
    void SumGaoJi(const HeroTuJianGuanModel& halls, const StaticHeroTuJianPool& table);

    // The primaries' share of a hero's power.
    static int32_t PowerOfPrimaries(float s, float a, float i, float c, float t);
    static int32_t PowerOfValues(float attack, float defence, float skillDefence, float skillAttack, float hp, float speed);
    // What the current totals add to these heroes (the main line-up's).
    int32_t ZhanLiPuTong(const std::vector<const HeroVo*>& heroes) const;
    int32_t ZhanLiGaoJi(const std::vector<const HeroVo*>& heroes) const;

    // "+" and the total with at most 7 significant digits, no trailing zeros.
    static std::string Plus(float v);
};
