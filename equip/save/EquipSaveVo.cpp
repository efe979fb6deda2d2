/*
 * Parses one configuration and answers which pieces it holds. Update reads into locals and assigns
 * once nothing can be refused any more; the lookups scan equips in order and stop at the first
 * match by piece index, template or slot kind.
 */
#include "equip/save/EquipSaveVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "equip/model/EquipDefine.h"
#include "equip/model/EquipTableRows.h"
#include "platform/runtime/Log.h"

bool EquipSaveVo::Update(const nlohmann::json& obj, std::string& why) {
    if (!obj.is_object()) {
        why = "not an object";
        return false;
    }
    int32_t nextIndex = 0;
    std::string nextName;
    // A bad field is reported by throwing; turning that into false and a reason lets the caller's
    // loop go on to the next configuration.
    try {
        const MsgReader r(obj);
        nextIndex = r.Int32("index");
        nextName = r.String("pageName");
        if (!obj.contains("equips")) throw MessageError("field \"equips\" missing");
        if (!obj["equips"].is_array()) MsgReader::Fail("equips", "a list");
    } catch (const MessageError& e) {
        why = e.what();
        return false;
    }
    std::vector<std::shared_ptr<EquipVo>> next;
    const nlohmann::json& arr = obj["equips"];
    for (size_t i = 0; i < arr.size(); ++i) {
        auto vo = std::make_shared<EquipVo>();
        std::string pieceWhy;
        if (!vo->Update(arr[i], pieceWhy)) {
            plat::Log::Error("pd 1087: configuration " + std::to_string(nextIndex) + " piece " + std::to_string(i) +
                             " skipped: " + pieceWhy);
            // Later pieces close the gap, so a position in equips can differ from the one in the
            // message.
            continue;
        }
        next.push_back(std::move(vo));
    }
    index = nextIndex;
    // Copied before the next line moves nextName away; swapped round, pageName would lose its
    // text.
    pageName = nextName;
    name = std::move(nextName);
    equips = std::move(next);
    return true;
}

std::shared_ptr<EquipVo> EquipSaveVo::GetEquip(int etype) const {
    auto weapon = [](int t) { return t == EquipDefine::ZHUSHOU || t == EquipDefine::SHUANGSHOU; };
    for (const auto& e : equips) {
        if (!e) continue;
        const int32_t t = EquipTableRows::WareType(*e);
        // Works both ways: asking for 7 finds a 9 and asking for 9 finds a 7, whichever comes
        // first in equips.
        if (t == etype || (weapon(etype) && weapon(t))) return e;
    }
    return nullptr;
}

bool EquipSaveVo::ContainEquip(const EquipVo& equip) const { return GetEquipByIndex(equip.index) != nullptr; }

std::shared_ptr<EquipVo> EquipSaveVo::GetEquipByIndex(int32_t equipIndex) const {
    for (const auto& e : equips)
        if (e && e->index == equipIndex) return e;
    return nullptr;
}

bool EquipSaveVo::ContainEquipById(int32_t id) const {
    for (const auto& e : equips)
        if (e && e->equipTemlateId == id) return true;
    return false;
}
