/*
 * Holds the rules the equipment screens share: finding a piece's table row, matching worn pieces,
 * opening the right panel, and sizing, sorting and updating piece lists. WarePos, WareType and
 * WornOfType all go through Row, so a piece without a row counts as 0 there. Merge expects a list
 * already ordered by Sort, since both use Before as their ordering.
 */
#include "hero/equiptab/HeroEquipUi.h"

#include <algorithm>

#include "hero/model/HeroVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/ScreenKit.h"

HeroEquipHooks HeroEquipHooks::hooks;

const StaticEquipVo* HeroEquipUi::Row(const EquipVo& piece) {
    StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticEquipPool ? t->staticEquipPool->GetStaticDataVo(piece.equipTemlateId) : nullptr;
}

int HeroEquipUi::WarePos(const EquipVo& piece) {
    const StaticEquipVo* r = Row(piece);
    return r ? r->warePos : 0;
}

int HeroEquipUi::WareType(const EquipVo& piece) {
    const StaticEquipVo* r = Row(piece);
    return r ? r->wareType : 0;
}

std::shared_ptr<EquipVo> HeroEquipUi::WornOfType(const HeroVo& hero, int wareType) {
    // Main hand and two-handed pieces replace one another, so type 9 is compared as 7: a
    // two-handed choice finds a worn one-handed weapon, and the other way round.
    auto kind = [](int t) { return t == 9 ? 7 : t; };
    for (const auto& e : hero.equips)
        if (e && kind(WareType(*e)) == kind(wareType)) return e;
    return nullptr;
}

void HeroEquipUi::OpenPiece(const std::shared_ptr<HeroVo>& hero, const std::shared_ptr<EquipVo>& piece) {
    if (!piece) return;
    if (hero)
        if (auto worn = WornOfType(*hero, WareType(*piece))) {
            // The panel is opened first and then given its pieces through the hook. An unfilled
            // hook leaves it open without data.
            ScreenKit::Open(PANEL_ID::EquipInfoTwoPanel);
            if (HeroEquipHooks::hooks.openInfoTwo) HeroEquipHooks::hooks.openInfoTwo(*hero, worn, piece);
            return;
        }
    ScreenKit::Open(PANEL_ID::EquipInfoOnePanel);
    if (HeroEquipHooks::hooks.openInfoOne) HeroEquipHooks::hooks.openInfoOne(hero.get(), piece, false);
}

int HeroEquipUi::RowCount(size_t n, int perRow) {
    // Adding perRow - 1 rounds the division up: 16 pieces at 5 per row give 20 / 5 = 4, plus one
    // spare row, so 5. perRow must not be 0.
    const int rows = int((n + size_t(perRow) - 1) / size_t(perRow)) + 1;
    return std::max(4, rows);
}

bool HeroEquipUi::Before(const EquipVo& a, const EquipVo& b) { return AITool::SortEquipLess(a, b); }

void HeroEquipUi::Sort(std::vector<std::shared_ptr<EquipVo>>& pieces) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a && b && Before(*a, *b); });
}

void HeroEquipUi::Merge(std::vector<std::shared_ptr<EquipVo>>& all, const std::vector<std::shared_ptr<EquipVo>>& added,
                           const std::vector<std::shared_ptr<EquipVo>>& removed) {
    // Removal goes by index, not by pointer, because the removed piece may be a different object
    // from the one listed.
    for (const auto& r : removed)
        if (r) all.erase(std::remove_if(all.begin(), all.end(), [&](const auto& e) { return e && e->index == r->index; }), all.end());
    std::vector<std::shared_ptr<EquipVo>> waiting;
    for (const auto& a : added)
        if (a) waiting.push_back(a);
    // The list grows as pieces go in; at each place the waiting pieces are tried from the last.
    for (size_t p = 0; p < all.size() && !waiting.empty(); ++p)
        for (size_t j = waiting.size(); j-- > 0;)
            if (all[p] && Before(*waiting[j], *all[p])) {
                all.insert(all.begin() + std::ptrdiff_t(p), waiting[j]);
                waiting.erase(waiting.begin() + std::ptrdiff_t(j));
            }
    // What is left sorts ahead of nothing in the list, or the list was empty, so it is put in
    // order and appended.
    Sort(waiting);
    all.insert(all.end(), waiting.begin(), waiting.end());
}
