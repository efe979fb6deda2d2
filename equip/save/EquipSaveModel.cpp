#include "equip/save/EquipSaveModel.h"

// First bodies; the equipment feature fills them in.
void EquipSaveModel::Update(const nlohmann::json&) {}
std::shared_ptr<EquipSaveVo> EquipSaveModel::GetActive(int32_t id) const {
    for (const auto& c : cells)
        if (c && c->index == id) return c;
    return nullptr;
}
int32_t EquipSaveModel::GetEmptyConfig() const { return 0; }
