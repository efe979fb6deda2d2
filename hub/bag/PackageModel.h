#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "hub/bag/PackageVo.h"

// The client's mirror of the bag. The server sends deltas (pd 1003); entries keep the order in
// which they first arrived. Every feature that asks "does the player own this item" reads it.
class PackageModel {
public:

    std::vector<std::shared_ptr<PackageVo>> items;
    // Something in the bag can be used at the role's level (the bag button's red dot).
    bool tip = false;

    // Applies one pd 1003. An element with a key missing or of the wrong type is logged and
    // skipped; the others are applied in order. Amount 0 removes the entry; a negative amount
    // is logged and removes it too. Throws MessageError when "a" is not a list.
    void Update(const nlohmann::json& msg);

    std::shared_ptr<PackageVo> GetItemByIndex(int32_t index) const;
    // The first entry of that item id whose item row exists.
    std::shared_ptr<PackageVo> GetItemByTemplateId(int32_t templateId) const;
    // Entries whose item row has that subType, in bag order.
    std::vector<std::shared_ptr<PackageVo>> GetItemByTypeint(int32_t subType) const;
    // Entries whose item row's single reward is of that type, in bag order.
    std::vector<std::shared_ptr<PackageVo>> GetItemByItemType(int32_t itemType) const;
    // Removes that very entry (its first occurrence); nothing when absent.
    void RemoveItem(const std::shared_ptr<PackageVo>& vo);

private:
    void UpdateTip();
};
