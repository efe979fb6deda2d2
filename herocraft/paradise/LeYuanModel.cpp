/*
 * Keeps the list of partners in the paradise, rebuilt from each message and searched linearly by
 * template or by hero index.
 */
#include "herocraft/paradise/LeYuanModel.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/DataPool.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/Log.h"

void LeYuanModel::Update(const nlohmann::json& msg) {
    // Each message replaces the list, so one without "a" leaves the paradise empty and logs
    // nothing; a wrong type is logged.
    heros.clear();
    auto list = msg.find("a");
    if (list == msg.end() || !list->is_array()) {
        if (list != msg.end()) plat::Log::Error("pd 1146: \"a\" is not a list");
        return;
    }
    for (const nlohmann::json& e : *list) {
        auto h = std::make_shared<HeroVo>();
        // why stays empty for an element that is not an object, since HeroVo::Update is then not
        // called.
        std::string why;
        if (!e.is_object() || !h->Update(e, &why)) {
            plat::Log::Error("pd 1146: a partner that does not read is skipped (" + why + ")");
            continue;
        }
        heros.push_back(std::move(h));
    }
}

bool LeYuanModel::HasTemplate(int32_t templateId) const {
    for (const auto& h : heros)
        if (h->templateId == templateId) return true;
    return false;
}

bool LeYuanModel::HasIndex(int32_t index) const {
    for (const auto& h : heros)
        if (h->index == index) return true;
    return false;
}

// Null while there is no pool or no model, so callers test it first.
LeYuanModel* LeYuanModel::Current() { return DataPool::instance ? DataPool::instance->leYuanModel.get() : nullptr; }
