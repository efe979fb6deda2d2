/*
 * Merges wardrobe messages into long-lived records and keeps their display order. Update checks
 * the order list first, then merges the configurations through GetActive, and puts the order in
 * place last, so a bad order list does not cost the configurations. Known records are changed in
 * place, so pointers handed out earlier stay current, and configurations a message leaves out are
 * kept.
 */
#include "equip/save/EquipSaveModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/MsgReader.h"
#include "equip/model/EquipHeroSource.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void EquipSaveModel::Update(const nlohmann::json& msg) {
    const nlohmann::json* als = msg.is_object() && msg.contains("als") ? &msg["als"] : nullptr;
    if (!als) throw MessageError("field \"als\" missing");
    if (!als->is_array()) MsgReader::Fail("als", "a list");
    std::vector<int32_t> order;
    bool orderOk = true;
    if (const nlohmann::json* ix = plat::GetMember(msg, "indexs"); ix && !ix->is_null()) {
        if (!ix->is_array()) orderOk = false;
        else
            for (const nlohmann::json& v : *ix) {
                int32_t n = 0;
                if (!plat::AsInt32(v, n)) {
                    // One bad entry rejects the whole list: [3, "x", 5] stops with order holding
                    // 3, and orderOk keeps that partial list from replacing indexs.
                    orderOk = false;
                    break;
                }
                order.push_back(n);
            }
        if (!orderOk) plat::Log::Error("pd 1087: \"indexs\" is not a list of 32-bit integers; the order is kept");
    }

    for (size_t i = 0; i < als->size(); ++i) {
        const nlohmann::json& element = (*als)[i];
        int32_t id = 0;
        if (!plat::GetInt32(element, "index", id)) {
            plat::Log::Error("pd 1087: configuration " + std::to_string(i) + " skipped: field \"index\" missing or not a 32-bit integer");
            continue;
        }
        std::shared_ptr<EquipSaveVo> cell = GetActive(id);
        // Exactly one of cell and fresh is set. A new record joins cells after it has read
        // successfully; a known one keeps its contents on failure, because EquipSaveVo::Update
        // assigns nothing until the end.
        std::shared_ptr<EquipSaveVo> fresh = cell ? nullptr : std::make_shared<EquipSaveVo>();
        std::string why;
        if (!(cell ? cell : fresh)->Update(element, why)) {
            plat::Log::Error("pd 1087: configuration " + std::to_string(i) + " skipped: " + why);
            continue;
        }
        if (fresh) cells.push_back(std::move(fresh));
    }
    if (orderOk && !order.empty()) indexs = std::move(order);
}

std::shared_ptr<EquipSaveVo> EquipSaveModel::GetActive(int32_t id) const {
    for (const auto& c : cells)
        if (c && c->index == id) return c;
    return nullptr;
}

bool EquipSaveModel::HaveEquip(int32_t index) const {
    for (const auto& c : cells)
        if (c && c->GetEquipByIndex(index)) return true;
    return false;
}

int32_t EquipSaveModel::GetEmptyConfig() const {
    // While no hero source is set IsSavePageBound answers false, so being empty is enough.
    for (const auto& c : cells)
        if (c && c->equips.empty() && !EquipHeroSource::IsSavePageBound(c->index)) return c->index;
    return 0;
}

void EquipSaveModel::ChangeIndex(bool up, int32_t index) {
    updateIndex = true;
    auto it = std::find(indexs.begin(), indexs.end(), index);
    if (it == indexs.end()) return;
    const size_t at = static_cast<size_t>(it - indexs.begin());
    // With {4, 7, 9}, moving 7 up gives {7, 4, 9}; moving 4 up or 9 down fails the bounds test and
    // changes nothing.
    if (up && at > 0) std::swap(indexs[at], indexs[at - 1]);
    else if (!up && at + 1 < indexs.size()) std::swap(indexs[at], indexs[at + 1]);
}
