/*
 * Keeps the bag in step with the server's messages and tells listeners what changed. Update parses
 * the pieces and, by the message's kind, holds them back, removes them or adds and refreshes them;
 * UseHide later moves the held-back ones into the bag. Both report through EquipPackageUpdate when
 * at least one piece was added, removed or updated. The queries copy pointers out of items, so
 * callers share the model's objects and a change to a piece shows everywhere.
 */
#include "equip/model/EquipModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/MsgReader.h"
#include "equip/model/EquipTableRows.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticEquipPool.h"

namespace {

// Shared by the list queries: empty entries are dropped before keep sees them, and the source
// order is preserved.
template <class Keep>
EquipList Filter(const EquipList& from, Keep&& keep) {
    EquipList out;
    for (const auto& e : from)
        if (e && keep(*e)) out.push_back(e);
    return out;
}

// Without an event centre the event is dropped, while the change to the model stands.
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}

} // namespace

void EquipModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int32_t kind = r.Int32("a");
    const nlohmann::json* b = msg.is_object() && msg.contains("b") ? &msg["b"] : nullptr;
    if (!b) throw MessageError("field \"b\" missing");
    if (!b->is_array()) MsgReader::Fail("b", "a list");

    // Cleared after the checks on "a" and "b", so a rejected message keeps the old value.
    // Afterwards it is the last piece this message added to the bag, or null.
    newEquip = nullptr;
    EquipList added, removed, updated;
    for (size_t i = 0; i < b->size(); ++i) {
        const nlohmann::json& element = (*b)[i];
        auto vo = std::make_shared<EquipVo>();
        std::string why;
        if (!vo->Update(element, why)) {
            plat::Log::Error("pd 1007: piece " + std::to_string(i) + " skipped: " + why);
            continue;
        }
        switch (kind) {
        // Held-back pieces go into none of the three lists, so the package event for them waits
        // until UseHide.
        case KIND_HIDE: AddHide(vo); break;
        case KIND_REMOVE:
            // vo was just parsed and is not the bag's object, so the removal goes by index. The
            // piece is reported as removed even when the bag did not hold it.
            RemoveEquip(*vo);
            removed.push_back(vo);
            break;
        case KIND_UPDATE:
            if (const auto held = GetEquipByIndex(vo->index)) {
                // The same object, so every screen holding it sees the change; "j" and "k"
                // keep their values when absent.
                held->Update(element);
                updated.push_back(vo);
            } else {
                AddEquip(vo);
                newEquip = vo;
                added.push_back(vo);
                // bl is still false during the first message, so the initial bag is not marked as
                // new. Later arrivals are marked unless their template is in itemsWare.
                if (bl && !HasWornTemplate(vo->equipTemlateId)) vo->newEquip = true;
            }
            break;
        default: break;
        }
    }
    // Set even when all pieces were skipped or held back: from the next message on, additions
    // count as new.
    bl = true;
    if (!added.empty() || !removed.empty() || !updated.empty())
        RaisePackageUpdate({std::move(added), std::move(removed), std::move(updated)});
}

void EquipModel::UpdateXiLian(const nlohmann::json& msg) { xilianTimes = MsgReader(msg).Int32("a"); }

void EquipModel::UseHide() {
    EquipList added;
    for (const auto& vo : hideItems) {
        AddEquip(vo);
        added.push_back(vo);
    }
    // Emptied before the events go out, so a listener that calls UseHide again adds nothing twice.
    // The kPd event is raised even when nothing was held back.
    hideItems = EquipList();
    Raise(kPd, EventParam{});
    if (!added.empty()) RaisePackageUpdate({std::move(added), EquipList(), EquipList()});
}

void EquipModel::RaisePackageUpdate(EquipPackageChange change) const {
    Raise(GameEventTypeDefine::EquipPackageUpdate, EventParam(std::move(change)));
}

void EquipModel::AddEquip(const std::shared_ptr<EquipVo>& vo) {
    if (vo) items.push_back(vo);
}

// Erases the first piece with that index; an index the bag does not hold changes nothing.
void EquipModel::RemoveEquip(const EquipVo& vo) {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& e) { return e && e->index == vo.index; });
    if (it != items.end()) items.erase(it);
}

void EquipModel::AddHide(const std::shared_ptr<EquipVo>& vo) {
    if (!vo) return;
    vo->newEquip = true;
    hideItems.push_back(vo);
}

void EquipModel::SetAllOld() {
    for (const auto& e : items)
        if (e) e->newEquip = false;
}

std::shared_ptr<EquipVo> EquipModel::GetEquipByIndex(int32_t index) const {
    for (const auto& e : items)
        if (e && e->index == index) return e;
    return nullptr;
}

std::shared_ptr<EquipVo> EquipModel::GetEquip(int32_t index) const { return GetEquipByIndex(index); }

EquipList EquipModel::GetEquipByType(int32_t wareType) const {
    return Filter(items, [&](const EquipVo& e) {
        const StaticEquipVo* row = EquipTableRows::Row(e);
        return row && row->wareType == wareType;
    });
}

EquipList EquipModel::GetEquipByPos(int warePos) const {
    return Filter(items, [&](const EquipVo& e) {
        const StaticEquipVo* row = EquipTableRows::Row(e);
        return row && row->warePos == warePos;
    });
}

EquipList EquipModel::GetAllEquipByType(int32_t wareType, const EquipHeroSource::Hero& hero) const {
    EquipList out = GetEquipByType(wareType);
    for (const auto& e : Filter(hero.equips, [&](const EquipVo& e) {
             const StaticEquipVo* row = EquipTableRows::Row(e);
             return row && row->wareType == wareType;
         }))
        out.push_back(e);
    return out;
}

EquipList EquipModel::GetCanRongLianEquip() const {
    return Filter(items, [](const EquipVo& e) { return !e.suo; });
}

EquipList EquipModel::GetRongLianEquip(const std::vector<bool>& chosen) const {
    return Filter(items, [&](const EquipVo& e) {
        if (e.suo) return false;
        const StaticEquipVo* row = EquipTableRows::Row(e);
        // Colours count from 1 and chosen from 0. With chosen {true, false, true}, colours 1 and 3
        // pass, 2 is refused by its entry, and 4 is refused here because it lies past the end.
        if (!row || row->color < 1 || static_cast<size_t>(row->color) > chosen.size()) return false;
        return bool(chosen[static_cast<size_t>(row->color) - 1]);
    });
}

// A copy of the whole bag, locked pieces included.
EquipList EquipModel::GetOfferEquip() const { return items; }

void EquipModel::AddWareTemplate(int32_t templateId) {
    if (!HasWornTemplate(templateId)) itemsWare.push_back(templateId);
}

bool EquipModel::HasWornTemplate(int32_t templateId) const {
    return std::find(itemsWare.begin(), itemsWare.end(), templateId) != itemsWare.end();
}
