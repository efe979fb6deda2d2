/*
 * Turns two server messages into the museum's state and derives the feed list and one-click choice
 * from it. Input is read into locals or copies first and stored once it has passed its checks, so
 * a rejected record or dungeon message leaves the old values standing. Figures are found through a
 * lazily rebuilt id index. The feed list joins the ordered table rows, the figure records and the
 * bag; rebuilding it empties the choice, so the one-click choice is computed after it.
 */
#include "herocraft/waxmuseum/LaXiangModel.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <unordered_set>

#include "core/RoleVo.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "hub/bag/PackageVo.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticLaXiangExpUpPool.h"
#include "startup/config/StaticLaXiangPool.h"

void LaXiangModel::UpdateLaXiang(const nlohmann::json& msg) {
    if (const nlohmann::json* list = plat::GetArray(msg, "laxiangs")) {
        size_t n = 0;
        for (const nlohmann::json& e : *list) {
            ++n;
            int32_t id = 0;
            if (!e.is_object() || !plat::GetInt32(e, "id", id)) {
                plat::Log::Error("pd 1092: figure " + std::to_string(n) + " without an id skipped");
                continue;
            }
            LaXiangVo* known = GetLaXiang(id);
            // Update works on a copy, so an element that fails halfway cannot leave the stored
            // record half changed.
            LaXiangVo read = known ? *known : LaXiangVo{};
            if (!read.Update(e)) {
                plat::Log::Error("pd 1092: figure " + std::to_string(id) + " skipped: a key is missing or of another type");
                continue;
            }
            if (known) {
                *known = read;
            } else {
                // GetLaXiang has just synchronised the index, so the size before the append is the
                // new record's place. Index and vector must grow together, because Index()
                // compares their sizes to decide whether to rebuild.
                byId_[id] = laxiangs.size();
                laxiangs.push_back(read);
            }
        }
    }
    // The new board is built aside and moved in whole. A bad slot is dropped by itself, so the
    // board may come out shorter, and an empty array clears it.
    if (const nlohmann::json* board = plat::GetArray(msg, "choujiangs")) {
        std::vector<LaXiangChouJiangVo> slots;
        slots.reserve(board->size());
        for (const nlohmann::json& e : *board) {
            LaXiangChouJiangVo slot;
            if (slot.Update(e)) slots.push_back(std::move(slot));
            else plat::Log::Error("pd 1092: lottery slot skipped: a key is missing or of another type");
        }
        choujiangs = std::move(slots);
    }
}

namespace {
// A whole-number array, or nothing when the key is absent or holds anything else.
std::optional<std::vector<int32_t>> IntList(const nlohmann::json& msg, const char* key, bool& bad) {
    // An absent key is allowed and leaves `bad` untouched; a key holding something else sets it.
    // The caller needs both signals, since the returned value is nullopt in either case.
    if (!msg.contains(key)) return std::nullopt;
    const nlohmann::json* list = plat::GetArray(msg, key);
    std::vector<int32_t> out;
    bool ok = list != nullptr;
    if (ok) {
        out.reserve(list->size());
        for (const nlohmann::json& e : *list) {
            int32_t v = 0;
            if (!plat::AsInt32(e, v)) {
                ok = false;
                break;
            }
            out.push_back(v);
        }
    }
    if (!ok) {
        plat::Log::Error(std::string("pd 1093: \"") + key + "\" is not a list of 32-bit whole numbers; the message is skipped");
        bad = true;
        return std::nullopt;
    }
    return out;
}
} // namespace

void LaXiangModel::UpdateFuBen(const nlohmann::json& msg) {
    if (!msg.is_object()) return;
    const nlohmann::json* taskList = plat::GetArray(msg, "tasks");
    int32_t d = 0, l = 0, attack = 0, bought = 0;
    if (!taskList || !plat::GetInt32(msg, "difficulty", d) || !plat::GetInt32(msg, "level", l) ||
        !plat::GetInt32(msg, "canAttackTime", attack) || !plat::GetInt32(msg, "buyTime", bought)) {
        plat::Log::Error("pd 1093: \"tasks\", \"difficulty\", \"level\", \"canAttackTime\" or \"buyTime\" missing or of another type; the message is skipped");
        return;
    }
    std::vector<TaskVo> read;
    read.reserve(taskList->size());
    for (const nlohmann::json& e : *taskList) {
        int32_t id = 0, times = 0;
        if (!e.is_object() || !plat::GetInt32(e, "taskId", id) || !plat::GetInt32(e, "times", times)) {
            plat::Log::Error("pd 1093: a task without a whole \"taskId\" and \"times\"; the message is skipped");
            return;
        }
        read.push_back({id, times});
    }
    // All three lists are read before the flag is tested, so each faulty one gets its own log line
    // and none is stored unless all present ones are good.
    bool bad = false;
    auto w = IntList(msg, "weeks", bad);
    auto ls = IntList(msg, "levels", bad);
    auto ds = IntList(msg, "difficultys", bad);
    if (bad) return;
    tasks = std::move(read);
    difficulty = d;
    level = l;
    canAttackTime = attack;
    buyTime = bought;
    if (w) weeks = std::move(*w);
    if (ls) levels = std::move(*ls);
    if (ds) difficultys = std::move(*ds);
    // Runs after the dungeon state is stored, so a faulty "level8" costs only the museum's part of
    // the message.
    UpdateEight(msg);
}

// The pointer goes into `tasks` and dies when the next accepted pd 1093 replaces that vector.
const TaskVo* LaXiangModel::GetTask(int32_t taskId) const {
    for (const TaskVo& t : tasks)
        if (t.taskId == taskId) return &t;
    return nullptr;
}

int LaXiangModel::SaoDangIndex(int32_t week) const {
    // The lists are replaced independently, so their lengths can differ; a weekday whose place
    // lies past the end of either other list counts as having no sweep. The first match decides,
    // later duplicates are not tried.
    for (size_t i = 0; i < weeks.size(); ++i)
        if (weeks[i] == week) return i < levels.size() && i < difficultys.size() ? int(i) : -1;
    return -1;
}

void LaXiangModel::UpdateEight(const nlohmann::json& msg) {
    // This local hides the member `level`, which belongs to the dungeon.
    int32_t level = 0;
    if (!msg.contains("level8")) return;
    if (!plat::GetInt32(msg, "level8", level)) {
        plat::Log::Error("pd 1093: \"level8\" is not a whole number; the super museum keeps its level");
        return;
    }
    eightLevel = level;
    if (msg.contains("exp8") && !plat::GetInt32(msg, "exp8", eightExp))
        plat::Log::Error("pd 1093: \"exp8\" is not a whole number; the experience is kept");
    GetAllItemLaXiangItem();
}

// Sizes are the only staleness test: a record appended from outside is noticed, an id changed in
// place is not. On a rebuild the first of two equal ids wins.
const std::unordered_map<int32_t, size_t>& LaXiangModel::Index() const {
    if (byId_.size() != laxiangs.size()) {
        byId_.clear();
        for (size_t i = 0; i < laxiangs.size(); ++i) byId_.emplace(laxiangs[i].id, i);
    }
    return byId_;
}

// The result points into `laxiangs`, so an append may invalidate it; look the record up again
// rather than keep it.
LaXiangVo* LaXiangModel::GetLaXiang(int32_t id) {
    const auto& index = Index();
    const auto it = index.find(id);
    return it == index.end() ? nullptr : &laxiangs[it->second];
}

const LaXiangVo* LaXiangModel::GetLaXiang(int32_t id) const {
    const auto& index = Index();
    const auto it = index.find(id);
    return it == index.end() ? nullptr : &laxiangs[it->second];
}

const LaXiangChouJiangVo* LaXiangModel::GetChouJiang(int32_t pos) const {
    for (const auto& s : choujiangs)
        if (s.pos == pos) return &s;
    return nullptr;
}

void LaXiangModel::ClearTempLaXiangItemPool() {
    itemSelectVos.clear();
    allItemVos.clear();
}

const std::vector<LaXiangItemVo>& LaXiangModel::GetAllItemLaXiangItem() {
    ClearTempLaXiangItemPool();
    const std::vector<const StaticLaXiangVo*> rows = OrderedRows();
    const LaXiangBagIndex bag;
    // Counting an unsigned index down: the test compares before decrementing, so row 0 is still
    // visited and an empty table ends at once. With three copies on row 2 the indices are 2000,
    // 2001 and 2002, listed before those of row 1.
    for (size_t r = rows.size(); r-- > 0;) {
        const LaXiangVo* vo = GetLaXiang(rows[r]->templateId);
        if (!vo || vo->suo) continue;
        const std::shared_ptr<PackageVo> entry = bag.Entry(rows[r]->itemId);
        if (!entry) continue;
        for (int32_t j = 0; j < entry->num; ++j) {
            LaXiangItemVo copy(*entry);
            copy.index = int32_t(r) * 1000 + j;
            allItemVos.push_back(copy);
        }
    }
    return allItemVos;
}

// From 3 to 5 adds the rows of levels 3 and 4; `from` at or above `to` gives 0. The sum is kept in
// 64 bits and capped at INT32_MAX instead of wrapping.
int32_t LaXiangModel::NeedExp(int32_t from, int32_t to) {
    int64_t sum = 0;
    for (int32_t l = from; l < to; ++l) {
        const StaticLaXiangExpUpVo* row = LaXiangTables::ExpRow(l);
        if (!row || row->needExp <= 0) {
            plat::Log::Error("LaXiangEXup: no experience row for level " + std::to_string(l) + "; the sum stops there");
            break;
        }
        sum += row->needExp;
        if (sum >= INT32_MAX) return INT32_MAX;
    }
    return int32_t(sum);
}

void LaXiangModel::UpdateSelectLaXiangItem() {
    const RoleVo* role = LaXiangTables::Role();
    const int32_t roleLevel = role ? role->level : 0;
    // Experience already gained counts against the need. At museum level 7, role level 10, rows 7
    // and 8 needing 100 and 120, and 30 gained, the need is 190. Copies worth 80 each then stop
    // after two, as a third would make 240.
    const int64_t need = int64_t(NeedExp(eightLevel, roleLevel - 1)) - eightExp;
    const int64_t budget = role ? role->jiban : 0;
    mayAddExp = 0;
    mayNeedJiBan = 0;
    itemSelectVos.clear();
    std::unordered_map<int32_t, std::pair<int32_t, int32_t>> worth; // item -> (exp, cost), read once
    for (const LaXiangItemVo& copy : allItemVos) {
        auto it = worth.find(copy.recordId);
        if (it == worth.end())
            it = worth.emplace(copy.recordId, std::pair{LaXiangTables::ExpOf(copy.recordId), LaXiangTables::JiBanOf(copy.recordId)}).first;
        const auto [e, c] = it->second;
        // Stopping rather than skipping keeps the choice a prefix: a cheaper copy further on is
        // not tried. Reaching either limit exactly is still allowed. The sums are widened so the
        // comparison itself cannot overflow.
        if (int64_t(mayNeedJiBan) + c > budget) break;
        if (int64_t(mayAddExp) + e > need) break;
        mayAddExp += e;
        mayNeedJiBan += c;
        itemSelectVos.push_back(copy);
    }
}

std::vector<const StaticLaXiangVo*> LaXiangModel::OrderedRows() const {
    std::vector<const StaticLaXiangVo*> out;
    const auto* rows = LaXiangTables::Rows();
    if (!rows) return out;
    out.reserve(rows->size());
    std::unordered_map<int32_t, const StaticLaXiangVo*> byTemplate;
    byTemplate.reserve(rows->size());
    // The result points into the table's own rows, not at copies. Where two rows share a template
    // id, the first takes the board's place and the other follows with the unplaced rows.
    for (const StaticLaXiangVo& r : *rows) byTemplate.emplace(r.templateId, &r);
    std::unordered_set<const StaticLaXiangVo*> placed;
    // Unknown and repeated ids are passed over. With table order 1, 2, 3, 4 and board order 3, 9,
    // 3, 1 the result is 3, 1, 2, 4, so each row appears exactly once.
    for (int32_t id : boardOrder_) {
        const auto it = byTemplate.find(id);
        if (it != byTemplate.end() && placed.insert(it->second).second) out.push_back(it->second);
    }
    for (const StaticLaXiangVo& r : *rows)
        if (!placed.count(&r)) out.push_back(&r);
    return out;
}
