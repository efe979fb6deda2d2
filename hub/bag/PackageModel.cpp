/*
 * Applies the server's bag changes to the list of entries and answers lookups on it. Update merges
 * each element by its index, drops entries whose amount is used up and then works out the tip
 * again. Lookups by item id, subType or item type also need the static item table, and pass over
 * entries without a row there. The lookups return the list's own shared entries, so their holders
 * see later changes.
 */
#include "hub/bag/PackageModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"

namespace {

const StaticItemPool* ItemPool() {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables ? tables->staticItemPool.get() : nullptr;
}

const StaticItemVo* ItemRow(int32_t id) {
    const StaticItemPool* pool = ItemPool();
    return pool ? pool->GetStaticDataVo(id) : nullptr;
}

} // namespace

void PackageModel::Update(const nlohmann::json& msg) {
    const auto list = msg.find("a");
    if (list == msg.end() || !list->is_array()) MsgReader::Fail("a", "a list");
    size_t at = 0;
    for (const nlohmann::json& element : *list) {
        // Counted before the element is checked, so the number in the log is the position in the
        // message, skipped elements included.
        const size_t n = at++;
        // Read into a temporary first, so a bad element cannot touch an entry already in the bag.
        PackageVo read;
        if (!read.Update(element)) {
            plat::Log::Error("pd 1003: element " + std::to_string(n) + " skipped: \"a\", \"b\" and \"c\" must be whole numbers");
            continue;
        }
        // A known index is overwritten in place, which keeps the entry's position and its pointer.
        // If index 5 holds 3 and the message says 0, the entry is first set to 0 and then removed,
        // so a dialog still holding it reads 0.
        std::shared_ptr<PackageVo> vo = GetItemByIndex(read.index);
        if (!vo) {
            vo = std::make_shared<PackageVo>();
            items.push_back(vo);
        }
        *vo = read;
        if (vo->num < 0)
            plat::Log::Error("pd 1003: entry " + std::to_string(vo->index) + " has amount " + std::to_string(vo->num) +
                             "; removed");
        // The loop walks the message, not items, so erasing here does not disturb it. A new entry
        // that arrives with amount 0 is added and taken out again at once.
        if (vo->num <= 0) RemoveItem(vo);
    }
    UpdateTip();
}

void PackageModel::UpdateTip() {
    // Starts from false, so the tip goes out when the last usable entry leaves. Without the item
    // table it stays false.
    tip = false;
    if (!ItemPool()) return;
    const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
    for (const auto& vo : items) {
        const StaticItemVo* row = ItemRow(vo->recordId);
        if (row && row->canUse && row->useLevel <= level) {
            tip = true;
            return;
        }
    }
}

std::shared_ptr<PackageVo> PackageModel::GetItemByIndex(int32_t index) const {
    for (const auto& vo : items)
        if (vo->index == index) return vo;
    return nullptr;
}

std::shared_ptr<PackageVo> PackageModel::GetItemByTemplateId(int32_t templateId) const {
    for (const auto& vo : items)
        if (vo->recordId == templateId && ItemRow(vo->recordId)) return vo;
    return nullptr;
}

std::vector<std::shared_ptr<PackageVo>> PackageModel::GetItemByTypeint(int32_t subType) const {
    std::vector<std::shared_ptr<PackageVo>> out;
    for (const auto& vo : items)
        if (const StaticItemVo* row = ItemRow(vo->recordId); row && row->subType == subType) out.push_back(vo);
    return out;
}

std::vector<std::shared_ptr<PackageVo>> PackageModel::GetItemByItemType(int32_t itemType) const {
    std::vector<std::shared_ptr<PackageVo>> out;
    for (const auto& vo : items)
        if (const StaticItemVo* row = ItemRow(vo->recordId); row && row->itemType == itemType) out.push_back(vo);
    return out;
}

void PackageModel::RemoveItem(const std::shared_ptr<PackageVo>& vo) {
    // Compares pointers, not contents: a separate PackageVo with the same index removes nothing.
    const auto it = std::find(items.begin(), items.end(), vo);
    if (it != items.end()) items.erase(it);
}
