/*
 * Turns three server messages into artifact state and answers lookups by id on it. Each update
 * method reads its required fields before it changes a member, so a MessageError for a missing one
 * leaves the model as it was. The lookups return pointers into that state, which a later update
 * may overwrite or move, so callers should look up again after a message rather than keep them.
 */
#include "herocraft/artifact/ShenQiModel.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {
const nlohmann::json& List(const nlohmann::json& msg, const char* key) {
    const nlohmann::json* list = plat::GetArray(msg, key);
    if (!list) throw MessageError(std::string("field \"") + key + "\" missing or not a list");
    return *list;
}
} // namespace

void ShenQiModel::Update(const nlohmann::json& msg) {
    for (const nlohmann::json& e : List(msg, "shenqis")) {
        ShenQiVo vo;
        if (!vo.Update(e)) {
            plat::Log::Error("pd 1095: an artifact that does not read skipped: " + e.dump());
            continue;
        }
        bool found = false;
        // A match is replaced whole, not merged, since vo starts fresh for each element. The
        // search also sees entries appended earlier in this loop, so of two elements with one id
        // the later wins.
        for (ShenQiVo& own : shenqis)
            if (own.id == vo.id) {
                own = vo;
                found = true;
                break;
            }
        if (!found) shenqis.push_back(vo);
    }
}

void ShenQiModel::UpdateTask(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int32_t newId = r.Int32("id");
    std::vector<Active7Vo> next;
    for (const nlohmann::json& e : List(msg, "tasks")) {
        Active7Vo t;
        if (t.UpdateJueXing(e)) next.push_back(t);
        else plat::Log::Error("pd 1096: a task that does not read skipped: " + e.dump());
    }
    // The new list replaces the old one entirely, so an empty "tasks" clears it.
    id = newId;
    tasks = std::move(next);
}

void ShenQiModel::UpdateMainShenQi(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int32_t use = r.Int32("nowUseId");
    const nlohmann::json& list = List(msg, "shenqis");
    ShenQiVo* slots[] = {&mainSq1, &mainSq2, &mainSq3};
    // The copies start from the current slots, so with two elements in the list the third slot is
    // written back unchanged.
    ShenQiVo next[3] = {mainSq1, mainSq2, mainSq3};
    if (list.size() < 3) plat::Log::Error("pd 1103: " + std::to_string(list.size()) + " main-role artifacts of three");
    for (size_t i = 0; i < 3 && i < list.size(); ++i)
        if (!next[i].Update(list[i])) plat::Log::Error("pd 1103: a main-role artifact that does not read skipped: " + list[i].dump());
    nowUseId = use;
    for (size_t i = 0; i < 3; ++i) *slots[i] = next[i];
}

const ShenQiVo* ShenQiModel::GetShenQi(int32_t sqId) const {
    for (const ShenQiVo& s : shenqis)
        if (s.id == sqId) return &s;
    return nullptr;
}

const ShenQiVo* ShenQiModel::GetMainShenqi(int32_t sqId) const {
    switch (sqId) {
    case 1: return &mainSq1;
    case 2: return &mainSq2;
    case 3: return &mainSq3;
    default: return nullptr;
    }
}

const Active7Vo* ShenQiModel::GetActive(int32_t taskId) const {
    for (const Active7Vo& t : tasks)
        if (t.id == taskId) return &t;
    return nullptr;
}

// An id of 1 to 3 reaches a main-role slot only when the list holds no entry with that id.
const ShenQiVo* ShenQiModel::GetAny(int32_t sqId) const {
    const ShenQiVo* vo = GetShenQi(sqId);
    return vo ? vo : GetMainShenqi(sqId);
}
