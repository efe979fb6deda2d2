/*
 * Holds the awakening state and replaces it from a server message. Update reads everything into
 * locals first and assigns the members at the end, so readers never meet a half-applied message.
 */
#include "herocraft/awaken/JueXingModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void JueXingModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const nlohmann::json* t = plat::GetObject(msg, "task");
    if (!t) throw MessageError("field \"task\" missing or not an object");
    // Reading works on a copy of the current task, so a failed read cannot damage the stored one.
    Active7Vo next = task;
    if (!next.UpdateJueXing(*t))
        throw MessageError("field \"task\" does not read");
    const int32_t newId = r.Int32("id");
    const nlohmann::json* list = plat::GetArray(msg, "heros");
    if (!list) throw MessageError("field \"heros\" missing or not a list");
    std::vector<int32_t> awakened;
    for (const nlohmann::json& e : *list) {
        int32_t v = 0;
        if (plat::AsInt32(e, v)) awakened.push_back(v);
        else plat::Log::Error("pd 1108: a hero entry that does not read skipped: " + e.dump());
    }
    // Nothing from here on throws a MessageError, which is why the assignments stand together
    // after the last check.
    task = next;
    id = newId;
    heros = std::move(awakened);
}

bool JueXingModel::IsJueXing(int32_t templateId) const {
    return std::find(heros.begin(), heros.end(), templateId) != heros.end();
}

JueXingModel* JueXingModel::Current() {
    DataPool* p = DataPool::instance;
    // Callers must expect null, both before the pool exists and before it has a model.
    return p && p->jueXingModel ? p->jueXingModel.get() : nullptr;
}
