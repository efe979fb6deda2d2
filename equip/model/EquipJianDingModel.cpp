/*
 * Builds the waiting list in a local vector and puts it in place at the end, so a message that
 * throws leaves the old list standing. GetEquip then finds a piece by the slot kind its table row
 * gives.
 */
#include "equip/model/EquipJianDingModel.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "equip/model/EquipDefine.h"
#include "equip/model/EquipTableRows.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticEquipPool.h"

void EquipJianDingModel::Update(const nlohmann::json& msg) {
    const nlohmann::json* equips = msg.is_object() && msg.contains("equips") ? &msg["equips"] : nullptr;
    if (!equips) throw MessageError("field \"equips\" missing");
    if (!equips->is_array()) MsgReader::Fail("equips", "a list");
    std::vector<std::shared_ptr<EquipVo>> next;
    for (size_t i = 0; i < equips->size(); ++i) {
        auto vo = std::make_shared<EquipVo>();
        std::string why;
        if (!vo->UpdateJianDing((*equips)[i], why)) {
            plat::Log::Error("pd 1072: piece " + std::to_string(i) + " skipped: " + why);
            continue;
        }
        const StaticEquipVo* row = EquipTableRows::Row(*vo);
        // A taozhuangId above 0 marks a set piece. While no tables are loaded there is no row, and
        // the lock stays as it was read.
        if (row && row->taozhuangId > 0) vo->suo = true;
        next.push_back(std::move(vo));
    }
    items = std::move(next);
}

std::shared_ptr<EquipVo> EquipJianDingModel::GetEquip(int wareType) const {
    for (const auto& e : items) {
        if (!e) continue;
        const int32_t t = EquipTableRows::WareType(*e);
        // The match goes one way: asking for 7 accepts a 9, but asking for 9 does not accept a 7.
        if (t == wareType || (wareType == EquipDefine::ZHUSHOU && t == EquipDefine::SHUANGSHOU)) return e;
    }
    return nullptr;
}
