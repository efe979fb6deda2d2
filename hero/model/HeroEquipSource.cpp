/*
 * Translates owned heroes into the reduced form that the equipment code reads. Both queries fetch
 * the current model through Model and convert each record with Describe, which adds the weapon
 * type from the static hero table. Nothing is cached between calls.
 */
#include "hero/model/HeroEquipSource.h"

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

namespace {

EquipHeroSource::Hero Describe(const HeroVo& h) {
    EquipHeroSource::Hero out;
    out.index = h.index;
    out.savePageIndex = h.savePageIndex;
    // Without tables or a matching row, weaponType keeps its default.
    const StaticDataPool* tables = StaticDataPool::instance;
    if (tables && tables->staticHeroPool)
        if (const StaticHeroVo* row = tables->staticHeroPool->GetStaticDataVo(h.templateId)) out.weaponType = row->equipType;
    out.equips = h.equips;
    return out;
}

// Looked up on each call, so a replaced DataPool is noticed.
const HeroModel* Model() { return DataPool::instance ? DataPool::instance->heroModel.get() : nullptr; }

} // namespace

HeroEquipSource& HeroEquipSource::Instance() {
    static HeroEquipSource source;
    return source;
}

std::vector<EquipHeroSource::Hero> HeroEquipSource::Heroes() const {
    std::vector<Hero> out;
    // Records are dereferenced untested, so cells must hold no null.
    if (const HeroModel* m = Model())
        for (const auto& h : m->cells) out.push_back(Describe(*h));
    return out;
}

std::optional<EquipHeroSource::Hero> HeroEquipSource::GetHero(int32_t heroIndex) const {
    const HeroModel* m = Model();
    if (!m) return std::nullopt;
    const auto h = m->GetHero(heroIndex);
    if (!h) return std::nullopt;
    return Describe(*h);
}
