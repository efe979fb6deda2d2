/*
 * Fills the attribute labels in one of several ways. Create prints a hero record's finished
 * values, and CreateStatic computes a preview from a table row straight into the labels.
 * CreateWeiMianZhan instead builds its figures in the work fields: it clears them, derives the
 * stats, applies skills and then the awakening, and prints the result. The work fields are shared
 * by the Compute steps and accumulate, so clearing them first and keeping that order both matter.
 * Fractions are cut at many intermediate steps, so merging or reordering the arithmetic changes
 * the displayed numbers.
 */
#include "hero/attr/HeroShuXing.h"

#include <cmath>
#include <limits>
#include <string>

#include "hero/attr/HeroTables.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/text/AttributeConfig.h"

namespace {

// Toward zero, held inside the int range (a preview of absurd table values must not be UB).
int32_t Cut(double x) {
    // Only NaN differs from itself, so this catches it. NaN and out-of-range values must be
    // handled before the cast, because converting them to an integer is undefined behaviour.
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// Rounds down, unlike Cut alone: -0.5 becomes -1 here but 0 there. Cut then only guards the range.
int32_t Floor(float x) { return Cut(std::floor(static_cast<double>(x))); }

void Set(plat::Ref<plat::UILabel>& label, const std::string& text) {
    // A label that is not bound is skipped, so a layout may leave out some of them.
    if (plat::UILabel* l = label.Get()) l->SetText(text);
}
void Set(plat::Ref<plat::UILabel>& label, int64_t value) { Set(label, std::to_string(value)); }
void SetPercent(plat::Ref<plat::UILabel>& label, int64_t value) { Set(label, std::to_string(value) + "%"); }

// The first skill entry of that id, as HeroVo.GetSkill answers it.
const SkillVo* FindSkill(const HeroVo& hero, int32_t id) {
    // Null entries are passed over. The returned pointer is still owned by the hero's list, so it
    // must not be kept beyond it.
    for (const auto& s : hero.skills)
        if (s && s->skillId == id) return s.get();
    return nullptr;
}

} // namespace

// The strings are what a visitor receives, not the C++ identifiers, so changing one changes the
// name the label is visited under.
void HeroShuXing::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtHp", txtHp);
    v.Field("txtAttack", txtAttack);
    v.Field("txtSkillLevel", txtSkillLevel);
    v.Field("txtDefence", txtDefence);
    v.Field("txtSkillDefence", txtSkillDefence);
    v.Field("txtSpeed", txtSpeed);
    v.Field("txtLiLiang", txtLiLiang);
    v.Field("txtMingJie", txtMingJie);
    v.Field("txtZhiLi", txtZhiLi);
    v.Field("txtTiZi", txtTiZi);
    v.Field("txtRenXing", txtRenXing);
    v.Field("txtCri", txtCri);
    v.Field("txtKangBao", txtKangBao);
    v.Field("txtShiFa", txtShiFa);
    v.Field("txtShiFa2", txtShiFa2);
}

int32_t HeroShuXing::SkillCastRate(const HeroVo& hero) {
    // Summed in 64 bits so that large table values cannot overflow on the way; Cut clamps the
    // total at the end.
    int64_t sum = 0;
    std::string missing;
    // The id is passed beside the skill because the skill may be null, and the id is still needed
    // for the log. A row with rate 5 and growth 1 at level 10 adds 15.
    auto add = [&](const SkillVo* skill, int32_t id) {
        const StaticSkillVo* row = skill ? HeroTables::Skill(skill->skillId) : nullptr;
        if (!row) {
            missing += (missing.empty() ? "" : ",") + std::to_string(id);
            return;
        }
        sum += int64_t(row->skillCastRate) + int64_t(row->grow_skillCastRate) * skill->skillLevel;
    };
    if (hero.isMainRole) {
        // Slots holding 0 or less count as empty and are not reported as missing.
        for (int32_t id : hero.zhuDongSkills)
            if (id > 0) add(FindSkill(hero, id), id);
    } else {
        for (const auto& s : hero.skills)
            if (s) add(s.get(), s->skillId);
    }
    if (!missing.empty())
        plat::Log::Error("hero " + std::to_string(hero.index) + " casting rate: no skill for " + missing);
    return Cut(double(sum));
}

void HeroShuXing::Create(std::shared_ptr<HeroVo> heroVo) {
    // Stored before the null check, so passing null drops the previous hero while the labels keep
    // their old text.
    nowHero = std::move(heroVo);
    if (!nowHero) return;
    const HeroVo& h = *nowHero;
    Set(txtHp, h.hp);
    Set(txtAttack, h.attack);
    // Despite its name, txtSkillLevel shows the skill attack, here and in the previews.
    Set(txtSkillLevel, h.skillAttack);
    Set(txtDefence, h.defence);
    Set(txtSpeed, h.speed);
    Set(txtLiLiang, h.liliang);
    Set(txtMingJie, h.mingjie);
    Set(txtZhiLi, h.zhili);
    Set(txtTiZi, h.tizi);
    Set(txtRenXing, h.renxing);
    SetPercent(txtKangBao, h.crikang);
    SetPercent(txtCri, h.cri);
    Set(txtSkillDefence, h.skillDefence);
    // Widened to 64 bits before adding, then shown in both casting labels: 20 from the skills and
    // 5 of the hero's own give "25%".
    const int64_t rate = int64_t(SkillCastRate(h)) + h.shifalv;
    SetPercent(txtShiFa, rate);
    SetPercent(txtShiFa2, rate);
}

void HeroShuXing::CreateStatic(const StaticHeroVo& row) {
    // Each star adds 15 percent to the base: two stars give 1.3, so a liliang of 55 becomes 71.5
    // and shows as 71.
    const float k = 1.0f + 0.15f * static_cast<float>(row.star);
    const float l = static_cast<float>(row.liliang), m = static_cast<float>(row.mingjie),
                z = static_cast<float>(row.zhili), t = static_cast<float>(row.tizi), r = static_cast<float>(row.renxing);
    Set(txtLiLiang, Floor(k * l));
    Set(txtMingJie, Floor(k * m));
    Set(txtZhiLi, Floor(k * z));
    Set(txtTiZi, Floor(k * t));
    Set(txtRenXing, Floor(k * r));
    for (auto* label : {&txtKangBao, &txtShiFa, &txtShiFa2, &txtCri}) Set(*label, "0%");
    // Life ignores the star.
    Set(txtHp, int64_t(row.tizi) * 34);
    // The derived stats start from the unrounded product, 71.5 in the example above rather than
    // the 71 on the label, and are rounded down once at the end.
    Set(txtAttack, Floor(k * l * AttributeConfig::LILIANG));
    Set(txtSkillLevel, Floor(k * z * AttributeConfig::ZHILI));
    Set(txtSpeed, Floor(k * m * AttributeConfig::MINGJIE));
    Set(txtDefence, Floor(k * r * AttributeConfig::RENXING));
    // Magic defence draws on four attributes, and the star factor is applied once to their sum.
    const float magic = AttributeConfig::skillDefence_LILIANG * l + AttributeConfig::skillDefence_ZHILI * z +
                        AttributeConfig::skillDefence_RENXING * r + AttributeConfig::skillDefence_TIZI * t;
    Set(txtSkillDefence, Floor(magic * k));
}

void HeroShuXing::ResetWork() {
    // The Compute steps add to whatever the fields hold, so a work field missing from this list
    // would carry its value from one preview into the next.
    for (int32_t* f : {&liliang, &mingjie, &zhili, &tizi, &renxing, &hp, &attack, &skillAttack, &defence,
                       &skillDefence, &speed, &cri, &crikang, &criDamage, &kangxing, &pofang, &chuantou, &shifalv,
                       &phyDamagePercent, &skillDamagePercent, &dropRate, &mianshang_phy, &mianshang_magic,
                       &liliang_jiban, &mingjie_jiban, &zhili_jiban, &tizi_jiban, &renxing_jiban, &hp_jiban,
                       &attack_jiban, &skillAttack_jiban, &skillDefence_jiban, &defence_jiban, &speed_jiban})
        *f = 0;
}

void HeroShuXing::CreateWeiMianZhan(const StaticHeroVo& hero, int star, int pinjie, int level) {
    ResetWork();
    const float lv = static_cast<float>(level);
    // Linear growth, cut toward zero: growth 2.5 at level 11 on a base of 30 gives 57.5, kept as
    // 57.
    auto grown = [lv](float grow, int32_t base) { return Cut(grow * lv + static_cast<float>(base)); };
    const int32_t l1 = grown(hero.grow_liliang, hero.liliang), m1 = grown(hero.grow_mingjie, hero.mingjie),
                  z1 = grown(hero.grow_zhili, hero.zhili), t1 = grown(hero.grow_tizi, hero.tizi),
                  r1 = grown(hero.grow_renxing, hero.renxing);
    const bool sss = hero.color == 6;
    // F is a percentage. Rank 2 and star 3 give 100 + 2*35 + 3*15 = 215 for an ordinary hero, and
    // 100 + 2*140 + 3*60 = 560 for color 6. At 215, an attribute of 57 becomes 122, since the
    // integer division drops the .55.
    const int64_t F = 100 + int64_t(pinjie) * (sss ? wmsJieAddSSS : wmsJieAddSS) +
                      int64_t(star) * (sss ? wmsXingAddSSS : wmsXingAddSS);
    auto scaled = [F](int32_t p) { return Cut(double(int64_t(p) * F / 100)); };
    const int32_t l2 = scaled(l1), m2 = scaled(m1), z2 = scaled(z1), t2 = scaled(t1), r2 = scaled(r1);
    // The work fields start from the scaled attributes and are changed by the steps below, while
    // l2 to r2 stay fixed as the reference for measuring gains.
    liliang = l2, mingjie = m2, zhili = z2, tizi = t2, renxing = r2;

    const auto fl = [](int32_t x) { return static_cast<float>(x); };
    hp = Cut(fl(t2) * AttributeConfig::TIZI);
    attack = Cut(fl(l2) * AttributeConfig::LILIANG);
    skillAttack = Cut(fl(z2) * AttributeConfig::ZHILI);
    defence = Cut(fl(r2) * AttributeConfig::RENXING);
    speed = Cut(fl(m2) * AttributeConfig::MINGJIE);
    skillDefence = Cut(AttributeConfig::skillDefence_LILIANG * fl(l2) + AttributeConfig::skillDefence_TIZI * fl(t2) +
                       AttributeConfig::skillDefence_ZHILI * fl(z2) + AttributeConfig::skillDefence_RENXING * fl(r2));

    ComputeSkill(hero);
    // Life takes in the tizi gained from skills here, before the awakening scales tizi. The later
    // difference dt enters only the magic defence.
    hp = Cut(fl(hp) + Cut(fl(tizi - t2) * AttributeConfig::TIZI));
    ComputeJueXing(hero);

    // What skills and awakening together added to each attribute. Only this gain is converted and
    // added below, because the stats above already contain the scaled base.
    const int32_t dl = liliang - l2, dm = mingjie - m2, dz = zhili - z2, dt = tizi - t2, dr = renxing - r2;
    // b is in hundredths of a percent: 1500 means 15 percent and turns 200 into 230.
    auto bonus = [&](int32_t b, float value) { return Cut((fl(b) / 100.0f + 100.0f) * value / 100.0f); };
    hp = bonus(hp_jiban, fl(hp));
    attack = bonus(attack_jiban, fl(attack + Cut(fl(dl) * AttributeConfig::LILIANG)));
    skillAttack = bonus(skillAttack_jiban, fl(skillAttack + Cut(fl(dz) * AttributeConfig::ZHILI)));
    defence = bonus(defence_jiban, fl(defence + Cut(fl(dr) * AttributeConfig::RENXING)));
    speed = bonus(speed_jiban, fl(speed + Cut(fl(dm) * AttributeConfig::MINGJIE)));
    skillDefence = bonus(skillDefence_jiban,
                         fl(skillDefence + Cut(AttributeConfig::skillDefence_LILIANG * fl(dl) +
                                               AttributeConfig::skillDefence_TIZI * fl(dt) +
                                               AttributeConfig::skillDefence_ZHILI * fl(dz) +
                                               AttributeConfig::skillDefence_RENXING * fl(dr))));
    // The attributes return to their values before skills and awakening, matching the labels
    // below; the gains remain visible only in the derived stats.
    liliang = l2, mingjie = m2, zhili = z2, tizi = t2, renxing = r2;

    Set(txtLiLiang, l2);
    Set(txtMingJie, m2);
    Set(txtZhiLi, z2);
    Set(txtTiZi, t2);
    Set(txtRenXing, r2);
    SetPercent(txtKangBao, crikang);
    Set(txtShiFa, "100%");
    Set(txtShiFa2, "100%");
    SetPercent(txtCri, cri);
    ShowSix();
}

void HeroShuXing::ShowSix() {
    Set(txtHp, hp);
    Set(txtAttack, attack);
    Set(txtSkillLevel, skillAttack);
    Set(txtDefence, defence);
    Set(txtSkillDefence, skillDefence);
    Set(txtSpeed, speed);
}

// T sets the precision of the arithmetic, float for skills and double for bonds, so the calling
// step decides how results round.
template <class T>
void HeroShuXing::Apply(int code, T v, bool bond, bool ignore82) {
    // Cut after every entry, so fractions do not add up: 10 plus 1.5 twice gives 11, then 12, not
    // 13.
    auto add = [v](int32_t& f) { f = Cut(static_cast<T>(f) + v); };
    // A bond's share of a stat is kept in hundredths of a percent.
    auto addBond = [v](int32_t& f) { f = Cut(static_cast<T>(f) + v * static_cast<T>(100)); };
    // Raises the current value by v percent: 150 with v = 20 becomes 180. Entries apply in list
    // order, so 1000 life with +20% and then +100 ends at 1300, but at 1320 the other way round.
    auto scale = [v](int32_t& f) { f = Cut((v + static_cast<T>(100)) * static_cast<T>(f) / static_cast<T>(100)); };
    // With bond set, codes that have a _jiban counterpart go there, and flat and percent codes
    // such as 6 and 22 share one field. Codes 66, 67 and 82 are dropped for bonds; the rest change
    // the plain field either way. Unknown codes are ignored.
    switch (code) {
    case 1: bond ? addBond(liliang_jiban) : add(liliang); break;
    case 2: bond ? addBond(mingjie_jiban) : add(mingjie); break;
    case 3: bond ? addBond(zhili_jiban) : add(zhili); break;
    case 4: bond ? addBond(tizi_jiban) : add(tizi); break;
    case 6: bond ? addBond(hp_jiban) : add(hp); break;
    case 9: bond ? addBond(skillAttack_jiban) : add(skillAttack); break;
    case 10: add(kangxing); break;
    case 11: bond ? addBond(defence_jiban) : add(defence); break;
    case 12: add(cri); break;
    case 13: add(criDamage); break;
    case 14: bond ? addBond(speed_jiban) : add(speed); break;
    case 15: add(pofang); break;
    case 16: add(chuantou); break;
    case 22: bond ? addBond(hp_jiban) : scale(hp); break;
    case 25: bond ? addBond(skillAttack_jiban) : scale(skillAttack); break;
    case 26: add(shifalv); break;
    case 27: add(phyDamagePercent); break;
    case 28: add(skillDamagePercent); break;
    case 33: add(dropRate); break;
    case 35: bond ? addBond(attack_jiban) : add(attack); break;
    case 36: bond ? addBond(skillDefence_jiban) : add(skillDefence); break;
    case 37: add(crikang); break;
    case 38: bond ? addBond(renxing_jiban) : add(renxing); break;
    case 60: add(defence), add(skillDefence); break;
    case 66: if (!bond) add(mianshang_phy); break;
    case 67: if (!bond) add(mianshang_magic); break;
    case 82:
        if (!bond && !ignore82) add(attack), add(skillAttack);
        break;
    default: break;
    }
}

void HeroShuXing::ApplySkillRow(int32_t skillId, bool awakening) {
    const StaticSkillVo* row = HeroTables::Skill(skillId);
    if (!row) return;
    for (const auto& e : row->skillAttributes) {
        // The all-attack entry is taken one level lower than the others.
        const float level = e.type == 82 ? 149.0f : 150.0f;
        // Start 10 and growth 2 give 310 at level 150, but 308 for type 82 at level 149. The
        // awakening flag is passed as ignore82, so an awakening skill contributes no all-attack
        // entry.
        Apply<float>(e.type, e.startValue + e.growValue * level, false, awakening);
    }
}

void HeroShuXing::ComputeSkill(const StaticHeroVo& heroVo) {
    for (int32_t id : heroVo.skills) ApplySkillRow(id, false);
}

void HeroShuXing::ComputeJueXing(const StaticHeroVo& heroVo) {
    // A hero without an awakening row keeps its fields unchanged.
    const StaticJueXingVo* row = HeroTables::JueXing(heroVo.templeteId);
    if (!row) return;
    const int64_t mul = int64_t(row->addPercent) + 100;
    // Scales the current values, skill gains included: with addPercent 20, a tizi of 151 becomes
    // 181. This is why the skills have to be applied first.
    for (int32_t* f : {&tizi, &liliang, &zhili, &renxing, &mingjie, &cri, &crikang})
        *f = Cut(static_cast<float>(int64_t(*f) * mul) / 100.0f);
    if (row->skillType != 2) return;
    // Checked here because ApplySkillRow skips a missing row silently, and only this method can
    // name the hero in the log.
    if (!HeroTables::Skill(row->skillId)) {
        plat::Log::Error("awakening of hero " + std::to_string(heroVo.templeteId) + ": no skill " +
                         std::to_string(row->skillId));
        return;
    }
    ApplySkillRow(row->skillId, true);
}

void HeroShuXing::ComputeJiBan(const StaticHeroVo& heroVo) {
    // Adds to the bond fields without clearing them, so a second run counts each bond twice. A
    // value of 2.5 percent is stored as 250.
    for (const auto* list : {&heroVo.att1, &heroVo.att2, &heroVo.att3, &heroVo.att4})
        for (const auto& a : *list) Apply<double>(a.attLogic, a.attValue, true, false);
}
