#include "equip/model/EquipModel.h"

// First bodies; the equipment feature fills them in.
void EquipModel::Update(const nlohmann::json&) {}
void EquipModel::UpdateXiLian(const nlohmann::json&) {}
void EquipModel::UseHide() {}
std::vector<std::shared_ptr<EquipVo>> EquipModel::GetEquipByPos(int) const { return {}; }
std::shared_ptr<EquipVo> EquipModel::GetEquip(int32_t index) const {
    for (const auto& e : items)
        if (e && e->index == index) return e;
    return nullptr;
}
