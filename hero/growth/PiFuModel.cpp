/*
 * Keeps one record of owned skins per hero template and answers ownership questions from it.
 * Update finds or adds the record through GetPiFu, and Owns looks it up the same way, so an
 * unknown template simply owns nothing.
 */
#include "hero/growth/PiFuModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

bool PiFuVo::Has(int32_t pifuId) const { return std::find(pifus.begin(), pifus.end(), pifuId) != pifus.end(); }

void PiFuModel::Update(const nlohmann::json& obj) {
    const nlohmann::json* list = plat::GetArray(obj, "pifus");
    if (!list) throw MessageError("field \"pifus\" missing or not a list");
    for (const nlohmann::json& o : *list) {
        int32_t heroId = 0;
        // The element is read completely into locals before any record is touched, so a bad id
        // halfway through leaves the template's earlier list whole.
        std::vector<int32_t> owned;
        try {
            const MsgReader r(o);
            heroId = r.Int32("a");
            const nlohmann::json* b = plat::GetArray(o, "b");
            if (!b) MsgReader::Fail("b", "list");
            for (const nlohmann::json& id : *b) {
                if (!id.is_number_integer()) MsgReader::Fail("b", "list of int");
                int32_t v = 0;
                if (!plat::AsInt32(id, v)) MsgReader::Fail("b", "list of 32-bit int");
                owned.push_back(v);
            }
        } catch (const MessageError& e) {
            plat::Log::Error("pd 1098: skin record skipped: " + std::string(e.what()));
            continue;
        }
        // An existing record is refilled, not exchanged, so holders of the pointer see the new
        // list. If a template comes twice in one message, the later element wins.
        std::shared_ptr<PiFuVo> vo = GetPiFu(heroId);
        if (!vo) pifus.push_back(vo = std::make_shared<PiFuVo>());
        vo->heroId = heroId;
        vo->pifus = std::move(owned);
    }
}

std::shared_ptr<PiFuVo> PiFuModel::GetPiFu(int32_t heroId) const {
    for (const auto& p : pifus)
        if (p && p->heroId == heroId) return p;
    return nullptr;
}

bool PiFuModel::Owns(int32_t heroId, int32_t pifuId) const {
    const auto vo = GetPiFu(heroId);
    return vo && vo->Has(pifuId);
}
