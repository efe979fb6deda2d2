#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "equip/model/EquipHeroSource.h"
#include "ui/text/EquipVo.h"

using EquipList = std::vector<std::shared_ptr<EquipVo>>;
// The argument of EquipPackageUpdate (100000070): [added, removed, updated].
using EquipPackageChange = std::vector<EquipList>;

// The client's copy of the bag (pd 1007), the pieces held back while a fight is shown, the
// templates heroes have been seen wearing and the day's refining count (pd 1097).
class EquipModel {
public:
    static constexpr int kPd = 1007;
    static constexpr int kXiLianPd = 1097;
    // pd 1007 "a": what the pieces of "b" are.
    static constexpr int KIND_UPDATE = 1;
    static constexpr int KIND_REMOVE = 2;
    static constexpr int KIND_HIDE = 3;

    EquipList items;                 // the bag, in order of arrival
    std::vector<int32_t> itemsWare;  // filled by the hero records as they are parsed
    std::shared_ptr<EquipVo> newEquip;
    EquipList hideItems;
    int32_t xilianTimes = 0;
    bool bl = false;

    // pd 1007. A message without an int "a" or a list "b" throws MessageError (nothing changes);
    // a piece that does not read is logged with its position and skipped, the others applied.
    void Update(const nlohmann::json& msg);
    // pd 1097 {"a": the day's refining count}; throws MessageError without it.
    void UpdateXiLian(const nlohmann::json& msg);
    // Adds the held-back pieces to the bag (the battle routing calls it when a fight ends).
    void UseHide();

    void AddEquip(const std::shared_ptr<EquipVo>& vo);
    void RemoveEquip(const EquipVo& vo);
    void AddHide(const std::shared_ptr<EquipVo>& vo);
    void SetAllOld();

    // Every list below is new; its pieces are the model's own objects.
    std::shared_ptr<EquipVo> GetEquipByIndex(int32_t index) const;
    EquipList GetEquipByType(int32_t wareType) const;
    // The bag's pieces for one body position (table warePos), in bag order.
    EquipList GetEquipByPos(int warePos) const;
    // The bag, then the hero's worn pieces, of that slot kind.
    EquipList GetAllEquipByType(int32_t wareType, const EquipHeroSource::Hero& hero) const;
    EquipList GetCanRongLianEquip() const;
    // Unlocked bag pieces whose colour c has entry c - 1 set.
    EquipList GetRongLianEquip(const std::vector<bool>& bl) const;
    EquipList GetOfferEquip() const;
    // The bag piece with that index, or none.
    std::shared_ptr<EquipVo> GetEquip(int32_t index) const;

    // Adds a worn template once (the hero records call it while they are parsed).
    void AddWareTemplate(int32_t templateId);
    bool HasWornTemplate(int32_t templateId) const;

private:
    void RaisePackageUpdate(EquipPackageChange change) const;
};
