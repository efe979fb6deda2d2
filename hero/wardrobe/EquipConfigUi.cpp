/*
 * Answers the questions the wardrobe screens share, reading live models for the player's own data
 * and static tables for the rest. FillBody is the one method that changes the screen: it empties
 * the body cells, places the pieces by position and sets the off-hand lock.
 */
#include "hero/wardrobe/EquipConfigUi.h"

#include "core/DataPool.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/save/EquipSaveVo.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/model/HeroModel.h"
#include "hero/wardrobe/EquipConfigBodyCell.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/EquipVo.h"

HeroModel* EquipConfigUi::Heroes() { return DataPool::instance ? DataPool::instance->heroModel.get() : nullptr; }

std::shared_ptr<HeroVo> EquipConfigUi::BoundHero(int32_t pageIndex) {
    HeroModel* m = Heroes();
    // Page 0 is never looked up; it gives no hero, as does a missing model.
    return m && pageIndex != 0 ? m->GetEquipSaveHero(pageIndex) : nullptr;
}

std::string EquipConfigUi::WearerName(const HeroVo& hero) {
    HeroModel* m = Heroes();
    auto main = m ? m->GetMainRole() : nullptr;
    if (main && main->index == hero.index && DataPool::instance) return DataPool::instance->roleVo.roleName;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(hero.templateId) : nullptr;
    return row ? row->heroName : std::string();
}

std::string EquipConfigUi::RaceBg(const HeroVo& hero) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(hero.templateId) : nullptr;
    return HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(hero.templateId, row ? row->zhongzu : 0));
}

void EquipConfigUi::FillBody(const std::vector<plat::Ref<EquipConfigBodyCell>>& cells,
                              const std::shared_ptr<EquipSaveVo>& save,
                              const std::vector<std::shared_ptr<EquipVo>>& equips, bool showQiangHua) {
    // Cells are emptied first because only positions with a piece are filled below; otherwise
    // pieces of an earlier fill would stay visible.
    for (const auto& c : cells)
        if (auto* cell = c.Get()) cell->Create(nullptr, save, showQiangHua);
    bool twoHanded = false;
    for (const auto& e : equips) {
        if (!e) continue;
        const StaticEquipVo* row = EquipPanelUi::Row(e->equipTemlateId);
        if (!row) {
            plat::Log::Error("EquipConfig: piece " + std::to_string(e->index) + " has no equipment row " +
                             std::to_string(e->equipTemlateId));
            continue;
        }
        if (row->warePos < 1 || row->warePos > 8) {
            plat::Log::Error("EquipConfig: piece " + std::to_string(e->index) + " has position " +
                             std::to_string(row->warePos));
            continue;
        }
        // Positions count from 1 and cells from 0, so position 7 lands in cells[6]. A shorter cell
        // list skips the positions it has no cell for.
        if (size_t(row->warePos) <= cells.size())
            if (auto* cell = cells[row->warePos - 1].Get()) cell->Create(e, save, showQiangHua);
        if (row->warePos == 7) twoHanded = row->wareType == 9;
    }
    // The lock is set after the loop since pieces may come in any order, and it is set in both
    // cases, so a one-handed weapon frees the off hand again.
    if (cells.size() >= 8)
        if (auto* off = cells[7].Get()) off->Lock(twoHanded);
}
