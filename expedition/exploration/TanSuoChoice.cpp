/*
 * Keeps the heroes picked for squads 1 to 3 and works out which owned heroes can still be picked.
 * The lists live in the UI state and hold bare pointers, so callers run Clean before they read
 * through the entries. Free then offers heroes outside these lists, and Indexes turns a list into
 * what a start packet carries.
 */
#include "expedition/exploration/TanSuoChoice.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "expedition/exploration/TanSuoModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hub/HubReads.h"

namespace {

bool InHall(const HeroVo& h) {
    const DataPool* pool = DataPool::instance;
    return pool && pool->heroTuJianGuanModel && pool->heroTuJianGuanModel->HadHero(h.index);
}

bool Chosen(const HeroVo* h) {
    // Compares pointers without reading through them, so an entry whose hero is gone does no harm
    // here.
    for (int32_t k = 1; k <= 3; ++k)
        if (const std::vector<HeroVo*>* l = TanSuoChoice::List(k); l && std::find(l->begin(), l->end(), h) != l->end())
            return true;
    return false;
}

} // namespace

std::vector<HeroVo*>* TanSuoChoice::List(int32_t groupId) {
    UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    if (!ui || groupId < 1 || groupId > 3) return nullptr;
    // The outer vector grows once, on first use. Later calls find three lists, so a pointer
    // returned earlier is not moved by this line.
    if (ui->tanSuoSelectHero.size() < 3) ui->tanSuoSelectHero.resize(3);
    return &ui->tanSuoSelectHero[size_t(groupId - 1)];
}

bool TanSuoChoice::Owned(const HeroVo* hero) {
    const DataPool* pool = DataPool::instance;
    if (!hero || !pool || !pool->heroModel) return false;
    const auto& cells = pool->heroModel->cells;
    return std::any_of(cells.begin(), cells.end(), [hero](const auto& h) { return h.get() == hero; });
}

void TanSuoChoice::Clean() {
    for (int32_t k = 1; k <= 3; ++k) {
        std::vector<HeroVo*>* l = List(k);
        if (!l) return;
        // Ownership is checked first, so a removed hero's record is never read.
        for (size_t i = l->size(); i-- > 0;)
            if (!Owned((*l)[i]) || InHall(*(*l)[i])) l->erase(l->begin() + std::ptrdiff_t(i));
    }
}

std::vector<HeroVo*> TanSuoChoice::Free(bool outOfSquads, bool noExpHero) {
    std::vector<HeroVo*> out;
    const DataPool* pool = DataPool::instance;
    if (!pool || !pool->heroModel) return out;
    const TanSuoModel* squads = pool->tansuoModel.get();
    for (const auto& sp : pool->heroModel->cells) {
        HeroVo* h = sp.get();
        if (!h || InHall(*h) || h->templateId == kMainRole || Chosen(h)) continue;
        if (noExpHero && h->templateId == kExpHero) continue;
        if (outOfSquads && squads && squads->HaveHero(h->index)) continue;
        out.push_back(h);
    }
    return out;
}

int64_t TanSuoChoice::Power(const std::vector<HeroVo*>& heroes) {
    int64_t p = 0;
    for (const HeroVo* h : heroes)
        if (h) p += h->GetZhanLi();
    return p;
}

std::vector<int32_t> TanSuoChoice::Indexes(const std::vector<HeroVo*>& heroes) {
    std::vector<int32_t> out;
    // The limit counts slots, not heroes: a null among the first six is left out and a seventh
    // entry does not take its place.
    for (size_t i = 0; i < heroes.size() && i < size_t(kSlots); ++i)
        if (heroes[i]) out.push_back(heroes[i]->index);
    return out;
}

bool TanSuoChoice::Open(int32_t groupId) {
    const HubReads& hub = HubReads::Get();
    switch (groupId) {
    case 1: return true;
    case 2: return hub.Above(399);
    case 3: return hub.Above(730);
    default: return false;
    }
}

const char* TanSuoChoice::LockText(int32_t groupId) {
    return groupId == 2 ? "通关2-199解锁" : groupId == 3 ? "通关4-130解锁" : "";
}
