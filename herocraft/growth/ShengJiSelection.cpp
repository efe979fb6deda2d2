/*
 * Keeps the picked heroes and picked item units in the player's UIDataModel, where cards, slots
 * and panels share them. Heroes are plain pointers compared by address, and Heros() is the read
 * that also drops those the model has lost. Items are kept twice: shengjiSelectItemRecords owns
 * the records and shengjiSelectItems points at them, so both lists must change together. No method
 * here raises an event; callers announce a change themselves.
 */
#include "herocraft/growth/ShengJiSelection.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "hub/bag/PackageVo.h"

// Null without a DataPool; the methods below then act as if nothing were selected.
UIDataModel* ShengJiSelection::Data() { return DataPool::instance ? DataPool::instance->uiData.get() : nullptr; }

void ShengJiSelection::ResetHeros(int limit) {
    if (UIDataModel* d = Data()) {
        d->shengjiSelectHeros = {};
        d->shengjiSelectMaxNum = limit;
    }
}

std::vector<HeroVo*> ShengJiSelection::Heros() {
    UIDataModel* d = Data();
    if (!d) return {};
    if (d->shengjiSelectHeros.empty()) return {};
    // One pass over the model, so a select-all of hundreds stays linear.
    std::unordered_set<const HeroVo*> owned;
    // Without a hero model this set stays empty, and the whole selection is dropped below.
    if (const HeroModel* m = GrowthHeroes::Model())
        for (const auto& c : m->cells) owned.insert(c.get());
    // Compares addresses only and does not read the hero, since a dropped record may already be
    // freed. The order of the rest is kept.
    std::erase_if(d->shengjiSelectHeros, [&](HeroVo* h) { return !owned.count(h); });
    // Returned as a copy, so a caller can go through it while removing heroes from the selection.
    return d->shengjiSelectHeros;
}

// Does not prune, and finds only the very same record, not another object for the same hero.
bool ShengJiSelection::HasHero(const HeroVo* h) {
    const UIDataModel* d = Data();
    return d && h && std::find(d->shengjiSelectHeros.begin(), d->shengjiSelectHeros.end(), h) != d->shengjiSelectHeros.end();
}

bool ShengJiSelection::RemoveHero(const HeroVo* h) {
    UIDataModel* d = Data();
    if (!d || !h) return false;
    auto it = std::find(d->shengjiSelectHeros.begin(), d->shengjiSelectHeros.end(), h);
    if (it == d->shengjiSelectHeros.end()) return false;
    d->shengjiSelectHeros.erase(it);
    return true;
}

void ShengJiSelection::SetHeros(std::vector<HeroVo*> heros) {
    if (UIDataModel* d = Data()) d->shengjiSelectHeros = std::move(heros);
}

// Frees the records unless someone else shares them, so entry pointers taken earlier must not be
// used afterwards.
void ShengJiSelection::ClearItems() {
    if (UIDataModel* d = Data()) {
        d->shengjiSelectItems = {};
        d->shengjiSelectItemRecords = {};
    }
}

PackageVo* ShengJiSelection::FindItem(int32_t recordId) {
    const UIDataModel* d = Data();
    if (!d) return nullptr;
    for (PackageVo* e : d->shengjiSelectItems)
        if (e->recordId == recordId) return e;
    return nullptr;
}

bool ShengJiSelection::HasItemOf(int32_t bagIndex) {
    const UIDataModel* d = Data();
    return d && std::any_of(d->shengjiSelectItems.begin(), d->shengjiSelectItems.end(),
                            [&](const PackageVo* e) { return e->index == bagIndex; });
}

int64_t ShengJiSelection::Reserved(int32_t bagIndex) {
    int64_t n = 0;
    if (const UIDataModel* d = Data())
        for (const PackageVo* e : d->shengjiSelectItems)
            if (e->index == bagIndex) n += e->num;
    return n;
}

// With 10 in the bag and 3 reserved, 7 are left. If the bag then drops to 2, the difference is -1
// and the result 0.
int32_t ShengJiSelection::Available(const PackageVo& bagEntry) {
    const int64_t left = int64_t(bagEntry.num) - Reserved(bagEntry.index);
    return left > 0 ? int32_t(left) : 0;
}

bool ShengJiSelection::PickOne(const PackageVo& bagEntry) {
    if (Available(bagEntry) <= 0) return false;
    UIDataModel* d = Data();
    if (!d) return false;
    // A kind already picked grows without needing a slot, so this comes before the limit. With a
    // limit of 5 and five kinds picked, one more unit of those passes but a sixth kind is refused;
    // a limit of 0 or less means no limit.
    if (PackageVo* e = FindItem(bagEntry.recordId)) {
        ++e->num;
        return true;
    }
    if (d->shengjiSelectItemMaxKinds > 0 && int(d->shengjiSelectItems.size()) >= d->shengjiSelectItemMaxKinds) return false;
    AddUnits(bagEntry.index, bagEntry.recordId, 1);
    return true;
}

// Checks neither the units left in the bag nor the limit on kinds; the caller has to. A num of 0
// or less changes nothing.
void ShengJiSelection::AddUnits(int32_t bagIndex, int32_t recordId, int32_t num) {
    UIDataModel* d = Data();
    if (!d || num <= 0) return;
    if (PackageVo* e = FindItem(recordId)) {
        e->num += num;
        return;
    }
    auto rec = std::make_shared<PackageVo>();
    rec->index = bagIndex;
    rec->recordId = recordId;
    rec->num = num;
    // The raw pointer is stored first, because the move below leaves `rec` empty.
    d->shengjiSelectItems.push_back(rec.get());
    d->shengjiSelectItemRecords.push_back(std::move(rec));
}

bool ShengJiSelection::IsEntry(const PackageVo* entry) {
    const UIDataModel* d = Data();
    return d && entry &&
           std::find(d->shengjiSelectItems.begin(), d->shengjiSelectItems.end(), entry) != d->shengjiSelectItems.end();
}

std::shared_ptr<PackageVo> ShengJiSelection::ReturnOne(PackageVo* entry, bool* removed) {
    if (removed) *removed = false;
    UIDataModel* d = Data();
    // IsEntry looks for the address without reading the record, so a stale pointer is turned away
    // before `entry` is used.
    if (!d || !IsEntry(entry)) return nullptr;
    // Shares ownership before the erase below, which would otherwise free the record the caller
    // still needs.
    std::shared_ptr<PackageVo> keep;
    for (const auto& r : d->shengjiSelectItemRecords)
        if (r.get() == entry) keep = r;
    // An entry of 3 units goes to 2 and stays; an entry of 1 goes to 0 and leaves both lists.
    if (--entry->num > 0) return keep;
    const int32_t index = entry->index;
    std::erase_if(d->shengjiSelectItems, [&](const PackageVo* e) { return e->index == index; });
    std::erase_if(d->shengjiSelectItemRecords, [&](const auto& e) { return e->index == index; });
    if (removed) *removed = true;
    return keep;
}
