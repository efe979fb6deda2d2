/*
 * Reads the adventure and squad list messages into the player's model and answers lookups on them.
 * List elements are parsed one by one, so a bad entry costs only itself, while a broken required
 * key aborts the update before any member changes. Updates replace whole vectors, so a pointer
 * from GetTask is good only until the next UpdateTask.
 */
#include "squad/model/ZuDuiModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "squad/model/ZuDuiCoolDown.h"

namespace {

// The pd text serves just the log line. Skipped elements close the gap: [4, "x", 6] comes back as
// {4, 6}.
std::vector<int32_t> Ints(const nlohmann::json& msg, const char* key, const char* pd) {
    const nlohmann::json* list = plat::GetArray(msg, key);
    if (!list) MsgReader::Fail(key, "a list");
    std::vector<int32_t> out;
    for (const nlohmann::json& e : *list) {
        int32_t v = 0;
        if (plat::AsInt32(e, v)) out.push_back(v);
        else plat::Log::Error(std::string(pd) + ": a non-number in \"" + key + "\" skipped: " + e.dump());
    }
    return out;
}

// A list of records, each element read on its own; one that does not read is skipped.
template <class Vo>
std::vector<Vo> Records(const nlohmann::json& msg, const char* key, const char* pd) {
    const nlohmann::json* list = plat::GetArray(msg, key);
    if (!list) MsgReader::Fail(key, "a list");
    std::vector<Vo> out;
    for (const nlohmann::json& e : *list) {
        Vo v;
        // The try sits inside the loop so that one entry's MessageError ends that entry alone and
        // the rest are still read.
        try {
            v.Update(e);
            out.push_back(std::move(v));
        } catch (const MessageError& err) {
            plat::Log::Error(std::string(pd) + ": an entry of \"" + key + "\" skipped (" + err.what() + "): " + e.dump());
        }
    }
    return out;
}

} // namespace

void ZuDuiListVo::Update(const nlohmann::json& msg) {
    if (!msg.is_object()) throw MessageError("not an object");
    const MsgReader r(msg);
    // Fields go into a scratch record and replace the target at the very end, so a throw halfway
    // leaves the old values in place.
    ZuDuiListVo v;
    v.id = r.Int32("a");
    v.name = r.String("b");
    v.totalDamage = r.Int32("c");
    v.rolenum = r.Int32("d");
    v.templateId = r.Int32("e");
    v.leadName = r.String("f");
    // The one optional key of the entry; without it the value is 0, not the one held before.
    v.lastDayDamage = r.OptInt32("g").value_or(0);
    *this = std::move(v);
}

void ZuDuiTaskVo::Update(const nlohmann::json& msg) {
    if (!msg.is_object()) throw MessageError("not an object");
    const MsgReader r(msg);
    ZuDuiTaskVo v;
    v.taskId = r.Int32("a");
    v.endTime = r.Int64("b");
    // A bad number inside these lists is merely left out, but a missing list throws, and Records
    // then drops the whole task.
    v.heroTypes = Ints(msg, "c", "pd 1067");
    v.workHeros = Ints(msg, "d", "pd 1067");
    v.workHeroTemplateIds = Ints(msg, "e", "pd 1067");
    v.reward = r.Bool("f");
    *this = std::move(v);
}

// Locals collect the full message first; a required key that fails here leaves the previous
// adventure state intact.
void ZuDuiModel::UpdateTask(const nlohmann::json& msg) {
    const MsgReader r(msg);
    std::vector<ZuDuiTaskVo> newCells = Records<ZuDuiTaskVo>(msg, "a", "pd 1067");
    std::vector<int32_t> newRequests = Ints(msg, "b", "pd 1067");
    const int32_t newMap = r.Int32("c");
    const int32_t newHp = r.Int32("d");
    std::vector<int32_t> newMapIds = Ints(msg, "e", "pd 1067");
    std::vector<int32_t> newHeroes = Ints(msg, "f", "pd 1067");
    const int32_t today = r.Int32("g");
    const int32_t total = r.Int32("h");
    const std::optional<int64_t> out = r.OptInt64("i");

    cells = std::move(newCells);
    requestGroupIds = std::move(newRequests);
    mapId = newMap;
    hp = newHp;
    mapIds = std::move(newMapIds);
    heroTemplateIds = std::move(newHeroes);
    todayDamage = today;
    totalDamage = total;
    // Without "i" the earlier time is kept. When it is sent, one day is taken off to match what
    // ZuDuiCoolDown expects.
    if (out) outGroupTime = ZuDuiCoolDown::Stored(*out);
}

void ZuDuiModel::UpdateJtList(const nlohmann::json& msg) {
    // Records returns before the assignment happens, so a message without a proper "groupList"
    // keeps the last list.
    jtList = Records<ZuDuiListVo>(msg, "groupList", "pd 1069");
}

const ZuDuiTaskVo* ZuDuiModel::GetTask(int32_t id) const {
    for (const ZuDuiTaskVo& t : cells)
        if (t.taskId == id) return &t;
    return nullptr;
}

// mapIds and heroTemplateIds run in parallel by index: with maps {3, 7} and heroes {501, 502}, map
// 7 gives 502. A map whose index lies beyond the hero list counts as having none.
int32_t ZuDuiModel::GetMapHero(int32_t id) const {
    for (size_t i = 0; i < mapIds.size(); ++i)
        if (mapIds[i] == id) return i < heroTemplateIds.size() ? heroTemplateIds[i] : 0;
    return 0;
}

// The pool keeps ownership; callers borrow the pointer and must expect null.
ZuDuiModel* ZuDuiModel::Current() {
    DataPool* pool = DataPool::instance;
    return pool && pool->zuDuiModel ? pool->zuDuiModel.get() : nullptr;
}
