/*
 * Judges the red dots that belong to a single hero or template, and keeps the log-once helper for
 * predicates whose data has not arrived. The hero predicates compare a HeroVo with static cost and
 * limit rows and with what the player holds; the skill checks share SkillCanRise for level and
 * price. The template-id versions are building blocks: JueXing() scans its table through
 * JueXing(templateId), while ShenQi(templateId) and ZhuZhanCell serve the feature-wide checks. The
 * set of names behind Missing is the one piece of state this code keeps between calls, and
 * ForgetMissing empties it.
 */
#include "hub/reddot/RedPointTool.h"

#include <set>
#include <string>

#include "equip/model/EquipHeroSource.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hub/reddot/RedPointUi.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "startup/config/StaticHeroDanYaoPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillCostPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticZhuZhanPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"

using E = RedPointUi;

namespace {

std::set<std::string>& Logged() {
    // A function-local static is built on first use, so a predicate called early still finds a
    // valid set.
    static std::set<std::string> names;
    return names;
}

const StaticEquipVo* EquipRow(int32_t id) {
    const StaticDataPool* t = E::Tables();
    // Callers must test the result, since a missing table gives null.
    return t && t->staticEquipPool ? t->staticEquipPool->GetStaticDataVo(id) : nullptr;
}

EquipHeroSource::Hero AsEquipHero(const HeroVo& h) {
    EquipHeroSource::Hero out;
    out.index = h.index;
    out.savePageIndex = h.savePageIndex;
    out.equips = h.equips;
    const StaticDataPool* t = E::Tables();
    // Without a hero row weaponType keeps the default of EquipHeroSource::Hero.
    if (const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(h.templateId) : nullptr)
        out.weaponType = row->equipType;
    return out;
}

// The level, maximum, hero-level and price test shared by the skill predicates.
bool SkillCanRise(int32_t lv, int32_t costId, int32_t maxLevel, const HeroVo& hero) {
    // The level must be below both the skill's maximum and the hero's level: at hero level 10, a
    // skill at 9 may rise and one at 10 may not.
    if (lv < 0 || lv >= maxLevel || lv >= hero.level) return false;
    const StaticDataPool* t = E::Tables();
    // Costs are stored under the level to be reached, so a skill at 4 reads row 5. No row means no
    // rise, and a price equal to G does not pass.
    const StaticSkillCostVo* cost = t && t->staticSkillCostPool ? t->staticSkillCostPool->GetStaticDataVo(costId, lv + 1) : nullptr;
    return cost && cost->price < E::G();
}

bool SkillVoCanRise(const SkillVo& skill, const HeroVo& hero) {
    const StaticDataPool* t = E::Tables();
    const StaticSkillVo* row = t && t->staticSkillPool ? t->staticSkillPool->GetStaticDataVo(skill.skillId) : nullptr;
    return row && SkillCanRise(skill.skillLevel, row->costId, row->maxLevel, hero);
}

} // namespace

bool RedPointTool::Missing(const char* name) {
    // insert reports true only for a name not yet in the set, so a predicate polled again and
    // again writes one line. Returning false lets callers end with return Missing(...).
    if (Logged().insert(name).second) plat::Log::Info(std::string("red dots: no ") + name + " yet, its dots stay off");
    return false;
}

// After this, the next miss of any name is logged again.
void RedPointTool::ForgetMissing() { Logged().clear(); }

bool RedPointTool::ZhuangBeiUp(const HeroVo& nowHero) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhuangBeiUp", double(nowHero.index));
    if (!E::Gate(21)) return false;
    EquipModel* equips = E::Equips();
    if (!equips) return Missing("EquipModel");
    const EquipHeroSource::Hero hero = AsEquipHero(nowHero);
    // True if any worn piece matches the test; empty entries and pieces without a static row are
    // ignored.
    auto wears = [&](auto match) {
        for (const auto& e : nowHero.equips)
            if (const StaticEquipVo* row = e ? EquipRow(e->equipTemlateId) : nullptr; row && match(*row)) return true;
        return false;
    };
    // Places 1 to 7 are matched by warePos. An empty one needs at least 2 fitting pieces, so a
    // single candidate gives no dot.
    for (int w = 1; w <= 7; ++w) {
        if (wears([w](const StaticEquipVo& r) { return r.warePos == w; })) continue;
        if (equips->GetAllEquipByType(w, hero).size() >= 2) return true;
    }
    // The last place is matched by wareType instead, and a worn piece of type 8 or 9 fills it.
    if (!wears([](const StaticEquipVo& r) { return r.wareType == 8 || r.wareType == 9; }) &&
        equips->GetAllEquipByType(8, hero).size() >= 2)
        return true;
    return false;
}

bool RedPointTool::ZhuangBeiStrength(const HeroVo& nowHero) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhuangBeiStrength", double(nowHero.index));
    if (!E::Gate(21)) return false;
    const StaticDataPool* t = E::Tables();
    if (!t || !t->staticEquipStrengPool) return false;
    for (const auto& e : nowHero.equips) {
        if (!e) continue;
        // The row for the next level holds the price. A piece with no such row gives no dot.
        const StaticStrengPriceVo* row = t->staticEquipStrengPool->GetStaticDataVo(e->strengLevel + 1);
        // The piece must be unlocked, cost less than G, and stand below L: with L at 30,
        // strengLevel 29 passes and 30 does not.
        if (row && !e->strengSuo && row->needGold < E::G() && e->strengLevel < E::L()) return true;
    }
    return false;
}

bool RedPointTool::DanYao(const HeroVo& nowHero) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.DanYao", double(nowHero.index));
    // The dot needs P above 20 or R of at least 1, and it ends for good once L reaches 50.
    if ((E::P() <= 20 && E::R() < 1) || E::L() > 49) return false;
    const StaticDataPool* t = E::Tables();
    // The caps come from the hero's own level, not from L, which is tested above.
    const StaticHeroDanYaoVo* cap = t && t->staticHeroDanYaoPool ? t->staticHeroDanYaoPool->GetStaticDataVo(nowHero.level) : nullptr;
    if (!cap) return false;
    struct Pill {
        int32_t item, added, cap, lock;
    };
    // Each line ties an item to its added amount, cap and lock, so the four values must stay
    // together. With one item held, added 9 and cap 10, the dot lights unless the lock is set; at
    // added 10 it stays off.
    const Pill pills[] = {{4000005, nowHero.addliliang, cap->liliang, nowHero.suoliliang},
                          {4000006, nowHero.addzhili, cap->zhili, nowHero.suozhili},
                          {4000007, nowHero.addmingjie, cap->mingjie, nowHero.suomingjie},
                          {4000008, nowHero.addtizi, cap->tizi, nowHero.suotizi},
                          {4000020, nowHero.addrenxing, cap->rengxing, nowHero.suorenxing}};
    for (const Pill& p : pills)
        if (E::ItemNum(p.item) > 0 && p.added < p.cap && p.lock == 0) return true;
    return false;
}

bool RedPointTool::JiBan(const StaticHeroVo& staticVo, const HeroVo& nowHero) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.JiBan", double(nowHero.index));
    // This range test protects the index into costs below and has to stay ahead of it. Levels 0 to
    // 3 map to jiban1 to jiban4, so level 2 is compared with jiban3.
    if (nowHero.jibanLevel > 3 || nowHero.jibanLevel < 0) return false;
    const int32_t costs[] = {staticVo.jiban1, staticVo.jiban2, staticVo.jiban3, staticVo.jiban4};
    return E::J() >= costs[nowHero.jibanLevel] && !nowHero.isMainRole && staticVo.color > 2;
}

// One pass over the idle heroes answers two questions: slot 0 tells whether there are enough
// heroes of equal star, slot 1 whether there is a second copy for raising pinjie.
std::array<bool, 2> RedPointTool::ShengXingShengJie(const HeroVo& nowHero) {
    std::array<bool, 2> out{false, false};
    int count = 0;
    for (const auto& x : E::IdleHeroes()) {
        // The hero must not count as its own material. The index is compared as well as the
        // pointer, so a separate object for the same hero is left out too.
        if (!x || x.get() == &nowHero || x->index == nowHero.index || E::InTanSuo(x->index)) continue;
        // Templates from 80600000 to 80601000, both ends included, count as material only while
        // their pinjie is 0.
        const bool limited = x->templateId >= 80600000 && x->templateId <= 80600000 + 1000;
        if (limited && x->pinjie != 0) continue;
        if (x->star == nowHero.star) ++count;
        if (x->templateId == nowHero.templateId && nowHero.pinjie < 6) out[1] = true;
    }
    // Five other heroes of the same star are needed: with four the slot stays false. Star 5 is the
    // last that qualifies, and the main role never does.
    out[0] = count >= 5 && nowHero.star <= 5 && !nowHero.isMainRole;
    return out;
}

bool RedPointTool::SkillLevelUp(const HeroVo& nowHero) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.SkillLevelUp", double(nowHero.index));
    for (const auto& s : nowHero.skills)
        if (s && s->open && !s->skillLock && SkillVoCanRise(*s, nowHero)) return true;
    if (E::R() >= 6) {
        const StaticDataPool* t = E::Tables();
        const StaticZhuanSheng6Vo* row = t && t->staticZhuanSheng6Pool ? t->staticZhuanSheng6Pool->GetStaticDataVo(nowHero.templateId) : nullptr;
        const auto& mastery = E::Reads().zhuanJing;
        // INT32_MAX takes the maximum out of the shared test, leaving the hero's level and the
        // existence of a cost row as limits. An absent zhuanJing read just skips this reason
        // without logging.
        if (row && mastery && E::Contains(mastery->heros, nowHero.templateId) &&
            SkillCanRise(nowHero.zs6SkillLevel, row->costId, INT32_MAX, nowHero))
            return true;
    }
    return false;
}

bool RedPointTool::MainRoleSkill(const HeroVo& nowHero) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.MainRoleSkill", double(nowHero.index));
    for (const auto* list : {&nowHero.zhuDongSkills, &nowHero.beiDongSkills})
        for (int32_t id : *list) {
            // The lists hold ids only, so each is resolved through the hero, and an id without a
            // SkillVo is passed over.
            std::shared_ptr<SkillVo> s = nowHero.GetSkill(id);
            if (s && !s->skillLock && SkillVoCanRise(*s, nowHero)) return true;
        }
    return false;
}

bool RedPointTool::SkillZhuanJing(const HeroVo& heroVo) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.SkillZhuanJing", double(heroVo.index));
    if (E::R() <= 5) return false;
    const StaticDataPool* t = E::Tables();
    const StaticZhuanSheng6Vo* row = t && t->staticZhuanSheng6Pool ? t->staticZhuanSheng6Pool->GetStaticDataVo(heroVo.templateId) : nullptr;
    if (!row) return false;
    const auto& m = E::Reads().zhuanJing;
    if (!m) return Missing("SkillZhuanJingModel");
    // A template already in the finished list needs no further dot, so it is ruled out before the
    // running id is looked at.
    if (E::Contains(m->heros, heroVo.templateId)) return false;
    // An id of -1 means nothing is in progress, so this hero could be started. If another template
    // is in progress the dot stays off; if it is this one, every task must be done and J must
    // cover costJiBan.
    if (m->id == -1) return true;
    if (m->id != heroVo.templateId) return false;
    return E::AllDone(m->tasks) && E::J() >= row->costJiBan;
}

bool RedPointTool::JueXing(int32_t templateId) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.JueXing", double(templateId));
    if (E::R() <= 1) return false;
    const StaticDataPool* t = E::Tables();
    const StaticJueXingVo* row = t && t->staticJueXingPool ? t->staticJueXingPool->GetStaticDataVo(templateId) : nullptr;
    if (!row) return false;
    const auto& m = E::Reads().jueXing;
    if (!m) return Missing("JueXingModel");
    HeroModel* heroes = E::Heroes();
    bool ranked = false;
    // One copy with pinjie 3 or more is enough, whichever it is.
    if (heroes)
        for (const auto& h : heroes->GetHeroByTemplateId(row->heroId)) ranked = ranked || (h && h->pinjie > 2);
    // Both requirements come before the -1 case below, so a hero that is not ranked high enough,
    // or is already listed, gives no dot even when nothing is in progress.
    if (!ranked || E::Contains(m->heros, row->heroId)) return false;
    if (m->id == -1) return true;
    if (m->id != templateId) return false;
    // Only the task named by the static row decides; if it is not in the list the answer is false.
    for (const auto& task : m->tasks)
        if (task.id == row->taskId) return E::TaskDone(task);
    return false;
}

bool RedPointTool::JueXing() {
    // A hook name of its own keeps this overload apart from JueXing(int32_t).
    PATCH_HOOK_RETURN(bool, "RedPointTool.JueXingAny");
    if (E::R() <= 1) return false;
    const StaticDataPool* t = E::Tables();
    if (!t || !t->staticJueXingPool) return false;
    for (const auto& row : t->staticJueXingPool->datapool)
        if (JueXing(row.heroId)) return true;
    return false;
}

bool RedPointTool::ShenQi(int32_t templateId) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ShenQi", double(templateId));
    if ((E::P() <= 1000 && E::R() < 1) || !E::OwnsTemplate(templateId)) return false;
    const auto& m = E::Reads().shenQi;
    if (!m) return Missing("ShenQiModel");
    const StaticDataPool* t = E::Tables();
    const StaticShenQiVo* row = t && t->staticShenQiPool ? t->staticShenQiPool->GetStaticDataVo(templateId) : nullptr;
    const bool owned = E::Contains(m->owned, templateId);
    // An id below 1 means no activation is running. A template not yet owned in the model then
    // lights the dot if it has a row, but the main role's does so only while nowUseId is 0.
    if (m->id < 1) {
        if (owned || !row) return false;
        return templateId != E::kMainRoleTemplate || m->nowUseId == 0;
    }
    // With an activation running, only its own template can light up, and only when all tasks are
    // done and S covers jihuoCost.
    if (m->id == templateId && !owned) return row && E::AllDone(m->tasks) && E::S() >= row->jihuoCost;
    return false;
}

bool RedPointTool::ZhuZhanCell(int32_t templateId) {
    PATCH_HOOK_RETURN(bool, "RedPointTool.ZhuZhanCell", double(templateId));
    const int R = E::R();
    if (R < 3) return false;
    const StaticDataPool* t = E::Tables();
    const StaticZhuZhanVo* row = t && t->staticZhuZhanPool ? t->staticZhuZhanPool->GetStaticDataVo(templateId) : nullptr;
    const auto& m = E::Reads().zhuzhan;
    if (!m) return Missing("ZhuZhanModel");
    const bool mainRole = templateId == E::kMainRoleTemplate;
    // The main role skips these tests. Any other template must be owned and already appear in the
    // JueXing list, and a missing JueXing read counts as not listed.
    if (!mainRole) {
        const auto& jx = E::Reads().jueXing;
        if (!E::OwnsTemplate(templateId) || !jx || !E::Contains(jx->heros, templateId)) return false;
    }
    std::vector<std::shared_ptr<HeroVo>> candidates;
    for (const auto& h : E::IdleHeroes())
        if (h && E::Quality(*h) > 4) candidates.push_back(h);
    // The record is a copy, so the padding and the computed progress below do not alter the model.
    // Without a stored record it starts out with empty places.
    HubReads::ZhuZhanVo record;
    if (const HubReads::ZhuZhanVo* found = m->GetZuZhan(templateId)) record = *found;
    // The loop below reads four places, so a shorter list is padded with 0, which means empty.
    if (record.posHeroIndexs.size() < 4) record.posHeroIndexs.resize(4, 0);
    // The main role's progress follows from R and L; it is computed here, not stored.
    if (mainRole) {
        // At R 3, L at 120 gives progress 1, which opens places 0 and 1; from R 4 on, all four are
        // open.
        if (R >= 4) record.taskProgress = 3;
        else record.taskProgress = E::L() >= 150 ? 2 : E::L() >= 100 ? 1 : 0;
    }
    HeroModel* heroes = E::Heroes();
    const int p = record.taskProgress;
    for (int i = 0; i < 4; ++i) {
        // Places up to p are open, p + 1 is the next to unlock, and later ones are ignored.
        if (i <= p) {
            const int32_t placedIndex = record.posHeroIndexs[i];
            if (placedIndex == 0) {
                if (!candidates.empty()) return true;
                continue;
            }
            std::shared_ptr<HeroVo> placed = heroes ? heroes->GetHero(placedIndex) : nullptr;
            // When the hero model does not return the placed hero, the record's own list is
            // searched for the same index.
            for (const auto& h : record.heros)
                if (!placed && h && h->index == placedIndex) placed = h;
            if (!placed) continue;
            // A missing row or a short list gives 0, meaning no exclusive hero for this place.
            const int32_t exclusive = row && i < int(row->zhuanshuID.size()) ? row->zhuanshuID[i] : 0;
            for (const auto& x : candidates) {
                // A candidate is better if it is the exclusive hero and the placed one is not, or
                // if its quality is strictly higher. A placed hero of quality 5 is beaten by a 6,
                // not by another 5.
                if ((x->templateId == exclusive && placed->templateId != exclusive) || E::Quality(*x) > E::Quality(*placed))
                    return true;
            }
        } else if (i == p + 1) {
            // The next place can be started only while no task is running, and the fourth also
            // needs R of 4: with p at 2 and R at 3 it gives no dot.
            if (m->id == -1 && (i != 3 || R >= 4)) return true;
        }
    }
    // Reached when no place gave a reason: the running task must belong to this template and be
    // done.
    return m->id == templateId && E::TaskDone(m->task);
}

bool RedPointTool::BuZhen() {
    PATCH_HOOK_RETURN(bool, "RedPointTool.BuZhen");
    HeroLineUps* lineUps = HeroLineUps::current;
    HeroModel* heroes = E::Heroes();
    if (!lineUps) return Missing("BuZhenVo");
    if (!heroes) return false;
    const std::vector<int32_t> poses = lineUps->GetZhenRong(0);
    int companions = 0;
    // 0 is an empty place and 1 the main role, so neither counts as a companion. With five
    // companions the line-up is full and the dot stays off.
    for (int32_t p : poses) companions += (p != 0 && p != 1) ? 1 : 0;
    if (companions > 4) return false;
    const auto outside = heroes->GetNoShangZhenHero(true, false, 0);
    if (outside.empty() || !outside.front()) return false;
    // The first hero outside the line-up is the only one judged. The emptiness test above must
    // come first, as front() on an empty vector is undefined.
    const HeroVo& f = *outside.front();
    for (int32_t p : poses) {
        std::shared_ptr<HeroVo> h = p == 1 ? heroes->GetMainRole() : p > 0 ? heroes->GetHero(p) : nullptr;
        // One line-up member with a different template is enough, and places that resolve to no
        // hero are skipped.
        if (h && f.templateId != h->templateId && f.templateId != 81000043) return true;
    }
    return false;
}
