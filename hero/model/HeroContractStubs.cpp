// First bodies of the hero records and model, so that the features beside the hero model can
// build against it; the hero feature replaces this file with the real ones.
#include <nlohmann/json.hpp>

#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/model/SimpleHeroVo.h"

// Null until a provider is set, so readers must test it before use.
HeroLineUps* HeroLineUps::current = nullptr;

// Reports failure without reading anything, so a caller sees an entry that was not taken.
bool SkillVo::Update(const nlohmann::json&) { return false; }
// Takes only templateId; when it is absent or not an integer, the former id stays.
void SimpleHeroVo::Update(const nlohmann::json& o) {
    if (o.is_object() && o.contains("templateId") && o["templateId"].is_number_integer())
        templateId = o["templateId"].get<int32_t>();
}
bool HeroVo::Update(const nlohmann::json&) { return false; }
void HeroVo::CloneHero() {}
void HeroVo::ResetDelta() {}
// Compares the piece's own index, not its template id, so two pieces of one template stay
// distinct.
bool HeroVo::ContainEquip(const EquipVo& e) const { return GetEquipByIndex(e.index) != nullptr; }
bool HeroVo::ContainEquipById(int32_t) const { return false; }
// Returns the first match, passing over null entries; null means no piece has this index.
std::shared_ptr<EquipVo> HeroVo::GetEquipByIndex(int32_t equipIndex) const {
    for (const auto& e : equips)
        if (e && e->index == equipIndex) return e;
    return nullptr;
}
std::shared_ptr<EquipVo> HeroVo::GetEquip(int) const { return nullptr; }
std::shared_ptr<SkillVo> HeroVo::GetSkill(int32_t) const { return nullptr; }

void HeroModel::UpdateHero(const nlohmann::json&) {}
void HeroModel::LianHuaHero(const nlohmann::json&) {}
// Shares ownership of the record with the caller, who must handle null for an unknown index.
std::shared_ptr<HeroVo> HeroModel::GetHero(int32_t heroIndex) const {
    for (const auto& h : cells)
        if (h && h->index == heroIndex) return h;
    return nullptr;
}
// The first record flagged as main role wins; null when none is.
std::shared_ptr<HeroVo> HeroModel::GetMainRole() const {
    for (const auto& h : cells)
        if (h && h->isMainRole) return h;
    return nullptr;
}
// Finds nothing whatever cells holds, so callers get an empty list.
std::vector<std::shared_ptr<HeroVo>> HeroModel::GetHeroByTemplateId(int32_t) const { return {}; }
bool HeroModel::HaveHero(int32_t) const { return false; }
std::shared_ptr<HeroVo> HeroModel::GetEquipSaveHero(int32_t) const { return nullptr; }
std::vector<std::shared_ptr<HeroVo>> HeroModel::GetNoShangZhenHero(bool, bool, int) { return {}; }
std::vector<std::shared_ptr<HeroVo>> HeroModel::GetNoShangZhenHeroByBuZhenIndex(bool, int) { return {}; }
void HeroModel::SetAllOld() {}
