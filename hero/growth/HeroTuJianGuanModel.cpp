/*
 * Keeps the hall's cells by id, merges server messages into them and answers which heroes they
 * hold. Cells a message does not name stay unchanged.
 */
#include "hero/growth/HeroTuJianGuanModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "hero/model/HeroModel.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void HeroTuJianGuanModel::Update(const nlohmann::json& msg) {
    const nlohmann::json* list = plat::GetArray(msg, "tujians");
    // Thrown before any cell is touched, so a message without the list leaves the model as it was.
    if (!list) throw MessageError("field \"tujians\" missing or not a list");
    static constexpr const char* kSlots[] = {"c", "d", "e", "f", "g", "h"};
    for (const nlohmann::json& o : *list) {
        // Read into a local first, so an element failing halfway, say at "e", is skipped without
        // leaving a half-written cell.
        HeroTuJianVo read;
        try {
            const MsgReader r(o);
            read.id = r.Int32("a");
            read.caoNum = r.Int32("b");
            for (size_t k = 0; k < 6; ++k) read.heroIndex[k] = r.Int32(kSlots[k]);
        } catch (const MessageError& e) {
            plat::Log::Error("pd 1073: hall element skipped: " + std::string(e.what()));
            continue;
        }
        // A known id is overwritten in place, so holders of the shared pointer see the new values;
        // for a repeated id the later element wins.
        std::shared_ptr<HeroTuJianVo> vo = GetHeroTuJianVo(read.id);
        if (!vo) cells.push_back(vo = std::make_shared<HeroTuJianVo>());
        *vo = read;
    }
    if (DataPool::instance && DataPool::instance->heroModel) DataPool::instance->heroModel->updateNoShangZhen = true;
}

std::shared_ptr<HeroTuJianVo> HeroTuJianGuanModel::GetHeroTuJianVo(int32_t id) const {
    for (const auto& c : cells)
        if (c->id == id) return c;
    return nullptr;
}

// For an unknown id this returns a new cell with caoNum 6 that is not added to cells, so changes
// to it are not kept.
std::shared_ptr<HeroTuJianVo> HeroTuJianGuanModel::GetHeroTuJian(int32_t id) const {
    if (auto vo = GetHeroTuJianVo(id)) return vo;
    auto fresh = std::make_shared<HeroTuJianVo>();
    fresh->id = id;
    fresh->caoNum = 6;
    return fresh;
}

bool HeroTuJianGuanModel::HadHero(int32_t heroIndex) const {
    for (const auto& c : cells)
        if (c->HasHero(heroIndex)) return true;
    return false;
}

// Answers false while the pool or its hall model does not exist yet.
bool HeroTuJianGuanModel::InHall(int32_t heroIndex) {
    const DataPool* pool = DataPool::instance;
    return pool && pool->heroTuJianGuanModel && pool->heroTuJianGuanModel->HadHero(heroIndex);
}
