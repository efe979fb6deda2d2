/*
 * Switches a hero's tabs between an attribute sheet and one of three skills, and computes the
 * sheet. Create loads the hero, redraws the current tab and then fills in the numbers once through
 * ShowShuXing. Compute is static and takes its inputs from the hero row, the skill table and the
 * mode's model: growth first, then passives, then awakening, then held buffs. That order decides
 * the result, because awakening scales the passives and the buff percentages scale both.
 */
#include "pvp/battlefield/views/ZhanChangFourComponent.h"

#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticZhanChangBuffPool.h"

namespace {

// Attribute ids of passives and blessings.
enum Att : int {
    kHp = 6, kMagic = 9, kDefence = 11, kCrit = 12, kSpeed = 14, kAttack = 35, kMagicDef = 36, kResist = 37,
    // Compute looks these up in held buffs only, as percentages. The ids above are looked up as
    // flat amounts in passives, and kCrit and kResist in buffs as well.
    kHpPct = 22, kAttackPct = 27, kMagicPct = 28, kMagicDefPct = 54, kDefencePct = 56, kSpeedPct = 57, kAllAttackPct = 98,
};

// The percentage is an increase on the base, and the cast drops the fraction: 101 with 15 percent
// is 116.15 and shows as 116.
int64_t Shown(double base, double pct) { return int64_t(base * (pct + 100) / 100); }

} // namespace

template <class T>
void ZhanChangFourComponentT<T>::Fields(plat::FieldVisitor& v) {
    ZhanChangSkillTabs::Fields(v);
    v.Field("groupSkill", groupSkill);
    v.Field("groupShuXing", groupShuXing);
    v.Field("weijuexing", weijuexing);
    v.Field("txtHp", txtHp);
    v.Field("txtAttack", txtAttack);
    v.Field("txtKangbao", txtKangbao);
    v.Field("txtSpeed", txtSpeed);
    v.Field("txtDefence", txtDefence);
    v.Field("txtSkillDef", txtSkillDef);
    v.Field("txtSkillevel", txtSkillevel);
    v.Field("txtBaoJi", txtBaoJi);
    v.Field("txtShiFaLv", txtShiFaLv);
}

template <class T>
void ZhanChangFourComponentT<T>::Create(const StaticHeroVo& hero) {
    Load(hero);
    // Keeps the tab that was open when another hero is loaded.
    OnSelect(nowIndex);
    // Counted once per hero, not on tab changes.
    ShowShuXing();
}

template <class T>
void ZhanChangFourComponentT<T>::ShowView() {
    if (nowIndex == 0) {
        ScreenKit::Show(groupShuXing, true);
        ScreenKit::Show(groupSkill, false);
        return;
    }
    ScreenKit::Show(groupShuXing, false);
    ScreenKit::Show(groupSkill, true);
    // Hidden up front, because just the awakened tab below may turn it on again.
    ScreenKit::Show(weijuexing, false);
    const std::optional<StaticSkillVo>* skill = &jueXingSkill;
    if (nowIndex == 2) skill = &shenQiSkill;
    else if (nowIndex == 1) skill = &mainSkill;
    else {
        const typename T::Model* m = T::GetModel();
        // The mark appears while the hero is not awakened, and also when there is no model.
        ScreenKit::Show(weijuexing, !(m && m->GetIFHadJueXing(staticHeroVo.templeteId)));
    }
    ShowSkill(*skill, nowIndex == 2 ? kShenQiLevel : kLevel);
}

// Returns the first match and does not add up several passives for the same attribute.
template <class T>
float ZhanChangFourComponentT<T>::OutOffEftAdd(const StaticHeroVo& vo, int eftType) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticSkillPool* skills = t ? t->staticSkillPool.get() : nullptr;
    if (!skills) return 0;
    for (int32_t id : vo.skills) {
        const StaticSkillVo* s = skills->GetStaticDataVo(id);
        // Unknown ids, skills with another chufaType and skills without attributes are skipped;
        // the search goes on with the next id.
        if (!s || s->chufaType != 0 || s->skillAttributes.empty()) continue;
        const SkillAttributeVo& a = s->skillAttributes.front();
        // A start value of 10 growing by 2 gives 310 at level 150.
        if (a.type == eftType) return a.startValue + a.growValue * float(kLevel);
    }
    return 0;
}

template <class T>
double ZhanChangFourComponentT<T>::GetAddBuffEft(int eftType, const AttributeVo& buteVo, int level) {
    // Any other attribute adds 0, so the caller can offer each attribute to each sum. A value of 5
    // at buff level 3 gives 15.
    return buteVo.attLogic == eftType ? buteVo.attValue * level : 0;
}

template <class T>
ZhanChangShuXing ZhanChangFourComponentT<T>::Compute(const StaticHeroVo& hero) {
    const float lv = float(kLevel);
    // Growth 2 and base 50 give (2 * 150 + 50) * 13 = 4550 at level 150.
    auto at = [lv](float grow, int32_t base) { return (grow * lv + float(base)) * 13.f; };
    const float str = at(hero.grow_liliang, hero.liliang), agi = at(hero.grow_mingjie, hero.mingjie),
                intel = at(hero.grow_zhili, hero.zhili), con = at(hero.grow_tizi, hero.tizi),
                tou = at(hero.grow_renxing, hero.renxing);
    auto p = [&hero](int id) { return double(OutOffEftAdd(hero, id)); };
    // The growth part is multiplied in float and only then widened to double. Doing it in double
    // could change the last shown digit, since Shown truncates. A con of 4550 gives 154700 before
    // passives.
    double hp = double(con * 34.f) + p(kHp);
    double attack = double(str * 5.7f) + p(kAttack);
    double magic = double(intel * 5.7f) + p(kMagic);
    double speed = double(agi * 0.3f) + p(kSpeed);
    double defence = double(tou * 2.86f) + p(kDefence);
    double magicDef = double(con * 0.2f + (str * 0.25f + intel * 0.5f + tou * 0.2f)) + p(kMagicDef);
    double crit = p(kCrit), resist = p(kResist);
    const typename T::Model* m = T::GetModel();
    if (m && m->GetIFHadJueXing(hero.templeteId))
        for (double* v : {&hp, &attack, &magic, &speed, &defence, &magicDef, &crit, &resist}) *v *= double(kJueXing);

    // Percentages are summed before they are applied, so they do not compound: 10 and 5 on a base
    // of 1000 give 1150, not 1155.
    double critSum = 0, resistSum = 0, hpPct = 0, attackPct = 0, magicPct = 0, speedPct = 0, defencePct = 0,
           magicDefPct = 0;
    const StaticZhanChangBuffPool* buffs = T::BuffPool();
    static const decltype(m->buffVos) kNone;
    for (const auto& b : m ? m->buffVos : kNone) {
        // A missing table ends here too: each held buff is logged and left out, and the remaining
        // numbers are still shown.
        const StaticZhanChangBuffVo* row = buffs ? buffs->GetStaticDataVo(b.id) : nullptr;
        if (!row) {
            plat::Log::Error("battlefield: held buff " + std::to_string(b.id) + " has no row; not counted");
            continue;
        }
        for (const AttributeVo& a : row->atts) {
            critSum += GetAddBuffEft(kCrit, a, b.level);
            resistSum += GetAddBuffEft(kResist, a, b.level);
            hpPct += GetAddBuffEft(kHpPct, a, b.level);
            // kAllAttackPct counts towards both attack and magic.
            attackPct += GetAddBuffEft(kAttackPct, a, b.level) + GetAddBuffEft(kAllAttackPct, a, b.level);
            magicPct += GetAddBuffEft(kMagicPct, a, b.level) + GetAddBuffEft(kAllAttackPct, a, b.level);
            speedPct += GetAddBuffEft(kSpeedPct, a, b.level);
            defencePct += GetAddBuffEft(kDefencePct, a, b.level);
            magicDefPct += GetAddBuffEft(kMagicDefPct, a, b.level);
        }
    }
    ZhanChangShuXing out;
    out.hp = Shown(hp, hpPct);
    out.attack = Shown(attack, attackPct);
    out.skillLevel = Shown(magic, magicPct);
    out.speed = Shown(speed, speedPct);
    out.defence = Shown(defence, defencePct);
    out.skillDef = Shown(magicDef, magicDefPct);
    // Crit and resist take buffs as plain points, added after awakening: a passive 10 becomes 12,
    // and a buff of 5 makes 17.
    out.baoJi = int64_t(crit + critSum);
    out.kangBao = int64_t(resist + resistSum);
    return out;
}

template <class T>
void ZhanChangFourComponentT<T>::ShowShuXing() {
    // The openers pass rows of the mode's table; the numbers come from that table's own row.
    const StaticHeroPool* heroes = T::HeroPool();
    const StaticHeroVo* row = heroes ? heroes->GetStaticDataVo(staticHeroVo.templeteId) : nullptr;
    if (!row) plat::Log::Error("battlefield: hero " + std::to_string(staticHeroVo.templeteId) + " is not in the mode's hero table");
    // Without a table row the panel's own copy is used, so the sheet is filled in even after the
    // error.
    const ZhanChangShuXing s = Compute(row ? *row : staticHeroVo);
    // A fixed text; Compute has no value for it.
    ScreenKit::Text(txtShiFaLv, "100%");
    ScreenKit::Text(txtBaoJi, std::to_string(s.baoJi) + "%");
    ScreenKit::Text(txtKangbao, std::to_string(s.kangBao) + "%");
    ScreenKit::Text(txtHp, std::to_string(s.hp));
    ScreenKit::Text(txtAttack, std::to_string(s.attack));
    ScreenKit::Text(txtSkillevel, std::to_string(s.skillLevel));
    ScreenKit::Text(txtSpeed, std::to_string(s.speed));
    ScreenKit::Text(txtDefence, std::to_string(s.defence));
    ScreenKit::Text(txtSkillDef, std::to_string(s.skillDef));
}

template class ZhanChangFourComponentT<ZhanChangTraits>;
template class ZhanChangFourComponentT<KuangYeZhanChangTraits>;
