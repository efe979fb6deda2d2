#include "equip/model/EquipJianDingModel.h"

void EquipJianDingModel::Update(const nlohmann::json&) {}
