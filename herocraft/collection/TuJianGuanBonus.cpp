/*
 * Totals what the heroes placed in the halls are worth and estimates how much power this gives a
 * line-up. SumPuTong and SumGaoJi walk the stored records, look up the table row of each hall and
 * feed the lists of its occupied slots to ChangeAdd. ZhanLiPuTong and ZhanLiGaoJi then read those
 * totals, so the matching Sum call has to come first. The static helpers keep no totals and also
 * serve the hall cells and bars.
 */
#include "herocraft/collection/TuJianGuanBonus.h"

#include <cmath>
#include <cstdio>

#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticHeroTuJianPool.h"

// The steps add up: with fangda2 = 10 and fangda4 = 15, three occupied slots give 10 and five give
// 25.
int32_t TuJianGuanBonus::FangDa(const StaticHeroTuJianVo& row, int filled) {
    if (filled < 2) return 0;
    if (filled < 4) return row.fangda2;
    if (filled < 6) return row.fangda2 + row.fangda4;
    return row.fangda2 + row.fangda4 + row.fangda6;
}

const std::vector<AttributeVo>& TuJianGuanBonus::SlotAtts(const StaticHeroTuJianVo& row, int guanPos) {
    // A reference is returned, so the empty list has to outlive the call.
    static const std::vector<AttributeVo> none;
    switch (guanPos) {
    case 1: return row.att1;
    case 2: return row.att2;
    case 3: return row.att3;
    case 4: return row.att4;
    case 5: return row.att5;
    case 6: return row.att6;
    default: return none;
    }
}

int32_t TuJianGuanBonus::SlotHero(const StaticHeroTuJianVo& row, int guanPos) {
    const int32_t ids[] = {row.heroId1, row.heroId2, row.heroId3, row.heroId4, row.heroId5, row.heroId6};
    return guanPos >= 1 && guanPos <= 6 ? ids[guanPos - 1] : 0;
}

void TuJianGuanBonus::ResetPuTong() { liliang = minjie = zhili = tizhi = renxing = 0; }
void TuJianGuanBonus::ResetGaoJi() { gongji = fagong = shengming = wufang = fafang = sudu = 0; }

void TuJianGuanBonus::ChangeAdd(const std::vector<AttributeVo>& atts, int32_t fangda) {
    for (const AttributeVo& a : atts) {
        float* total = nullptr;
        switch (a.attLogic) {
        case 1: total = &liliang; break;
        case 2: total = &minjie; break;
        case 3: total = &zhili; break;
        case 4: total = &tizhi; break;
        case 38: total = &renxing; break;
        case 35: total = &gongji; break;
        case 9: total = &fagong; break;
        case 6: total = &shengming; break;
        case 11: total = &wufang; break;
        case 36: total = &fafang; break;
        case 14: total = &sudu; break;
        default: break;
        }
        // Starts from the base 100 percent: a value of 40 with fangda 25 adds 125 x 40 / 100 = 50.
        // Codes outside the switch leave total null and are ignored.
        if (total) *total += float(100 + fangda) * float(a.attValue) / 100.0f;
    }
}

namespace {

// Both kinds of hall sit in one record list, so gaoJi picks the records whose table row is of the
// wanted kind and hands them to add.
template <class Add>
void EachPlaced(const HeroTuJianGuanModel& halls, const StaticHeroTuJianPool& table, bool gaoJi, Add add) {
    for (const auto& vo : halls.cells) {
        if (!vo) continue;
        const StaticHeroTuJianVo* row = table.GetStaticDataVo(vo->id);
        if (!row) {
            plat::Log::Error("collection hall " + std::to_string(vo->id) + " is not in Config/HeroTuJian; skipped");
            continue;
        }
        if (row->ifGaoJi != gaoJi) continue;
        add(*row, *vo);
    }
}

int Filled(const HeroTuJianVo& vo) {
    int c = 0;
    for (int32_t i : vo.heroIndex) c += i != 0;
    return c;
}

} // namespace

void TuJianGuanBonus::SumPuTong(const HeroTuJianGuanModel& halls, const StaticHeroTuJianPool& table) {
    // Clearing first makes a repeated call give the same result; the advanced totals are left
    // alone.
    ResetPuTong();
    EachPlaced(halls, table, false, [&](const StaticHeroTuJianVo& row, const HeroTuJianVo& vo) {
        for (int k = 1; k <= 6; ++k)
            if (vo.heroIndex[k - 1] != 0) ChangeAdd(SlotAtts(row, k), 0);
    });
}

void TuJianGuanBonus::SumGaoJi(const HeroTuJianGuanModel& halls, const StaticHeroTuJianPool& table) {
    ResetGaoJi();
    EachPlaced(halls, table, true, [&](const StaticHeroTuJianVo& row, const HeroTuJianVo& vo) {
        // The bonus depends on the whole hall, so it is worked out once before the slots are
        // added.
        const int32_t fangda = FangDa(row, Filled(vo));
        for (int k = 1; k <= 6; ++k)
            if (vo.heroIndex[k - 1] != 0) ChangeAdd(SlotAtts(row, k), fangda);
    });
}

// Derives six fighting values, rounding down on the way, and weighs them as PowerOfValues does;
// the last cast drops the fraction. With s = 100 and the rest 0, patk is 570 and mdef 20, so 114 +
// 9.6 = 123.6 gives 123.
int32_t TuJianGuanBonus::PowerOfPrimaries(float s, float a, float i, float c, float t) {
    const float patk = std::floor(5.7f * s);
    const float pdef = std::floor(2.85f * t);
    const float mdef = std::floor(0.2f * s + 1.85f * i + 0.4f * c + 0.4f * t);
    const float matk = std::floor(5.7f * i);
    const float spd = std::floor(0.3f * a);
    const float hp = 34.0f * std::floor(c);
    return int32_t(0.48f * pdef + 0.2f * patk + 0.48f * mdef + 0.24f * matk + 0.04f * hp + 5.0f * spd);
}

int32_t TuJianGuanBonus::PowerOfValues(float attack, float defence, float skillDefence, float skillAttack, float hp,
                                       float speed) {
    return int32_t(0.2f * attack + 0.48f * defence + 0.48f * skillDefence + 0.24f * skillAttack + 0.04f * hp +
                   5.0f * speed);
}

int32_t TuJianGuanBonus::ZhanLiPuTong(const std::vector<const HeroVo*>& heroes) const {
    int32_t sum = 0;
    for (const HeroVo* h : heroes) {
        if (!h) continue;
        const float s = float(h->liliang), a = float(h->mingjie), i = float(h->zhili), c = float(h->tizi),
                    t = float(h->renxing);
        // The hero's values are taken as already holding the bonus, so the gain is the power as it
        // stands less the power with the totals removed. Each side is cut to a whole number before
        // the subtraction.
        sum += PowerOfPrimaries(s, a, i, c, t) -
               PowerOfPrimaries(s - liliang, a - minjie, i - zhili, c - tizhi, t - renxing);
    }
    return sum;
}

int32_t TuJianGuanBonus::ZhanLiGaoJi(const std::vector<const HeroVo*>& heroes) const {
    int32_t sum = 0;
    for (const HeroVo* h : heroes) {
        if (!h) continue;
        const float at = float(h->attack), de = float(h->defence), sd = float(h->skillDefence),
                    sa = float(h->skillAttack), hp = float(h->hp), sp = float(h->speed);
        sum += PowerOfValues(at, de, sd, sa, hp, sp) -
               PowerOfValues(at - gongji, de - wufang, sd - fafang, sa - fagong, hp - shengming, sp - sudu);
    }
    return sum;
}

std::string TuJianGuanBonus::Plus(float v) {
    char buf[32];
    // Drops trailing zeros, so 1234.50 reads +1234.5, and switches to exponent form for large
    // totals: 12345678 gives +1.234568E+07.
    std::snprintf(buf, sizeof buf, "%.7G", double(v));
    return std::string("+") + buf;
}
