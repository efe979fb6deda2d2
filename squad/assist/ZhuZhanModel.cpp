/*
 * Merges pd 1113 messages into the list of assist records and answers lookups over that list.
 * Update parses into temporaries first and commits afterwards, so a bad message or a bad entry
 * leaves the stored state alone. Screens normally take a copy through Record, which also works out
 * the main character's progress and writes it back into the stored record. Current and ZhuanShen
 * reach the models through the global DataPool and cope with its absence.
 */
#include "squad/assist/ZhuZhanModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "hero/model/HeroVo.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

// One element of "zuzhanHeros", read whole before it touches a record.
struct Incoming {
    // As Update stores them: a is the main hero's template id, b its task progress, c the hero
    // index of each slot, d the assist heroes themselves.
    int32_t a = 0, b = 0;
    std::vector<int32_t> c;
    std::vector<std::shared_ptr<HeroVo>> d;
};

// Returns false when a, b, c or d is missing or c holds something other than an integer; out may
// then be half filled and must be thrown away. A hero of d that fails to parse costs only itself,
// the rest of the entry still counts.
bool Read(const nlohmann::json& e, Incoming& out) {
    if (!e.is_object()) return false;
    const nlohmann::json* c = plat::GetArray(e, "c");
    const nlohmann::json* d = plat::GetArray(e, "d");
    if (!plat::GetInt32(e, "a", out.a) || !plat::GetInt32(e, "b", out.b) || !c || !d) return false;
    for (const nlohmann::json& v : *c) {
        int32_t n = 0;
        if (!plat::AsInt32(v, n)) return false;
        out.c.push_back(n);
    }
    for (const nlohmann::json& h : *d) {
        auto hero = std::make_shared<HeroVo>();
        std::string why;
        if (hero->Update(h, &why)) out.d.push_back(std::move(hero));
        else plat::Log::Error("pd 1113: a hero of \"d\" skipped (" + why + "): " + h.dump());
    }
    return true;
}

} // namespace

void ZhuZhanModel::Update(const nlohmann::json& msg) {
    const nlohmann::json* t = msg.is_object() ? plat::GetObject(msg, "task") : nullptr;
    int32_t newId = 0;
    // Parsing works on a copy of the current task, so a failure halfway through leaves the real
    // one untouched.
    Active7Vo newTask = task;
    if (!t || !plat::GetInt32(msg, "id", newId) || !newTask.UpdateJueXing(*t)) {
        plat::Log::Error("pd 1113: no readable \"task\" and \"id\", ignored: " + msg.dump());
        return;
    }
    task = newTask;
    id = newId;
    const nlohmann::json* list = plat::GetArray(msg, "zuzhanHeros");
    // A message without the list is valid: it has already updated task and id, and the records
    // stay.
    if (!list) return;
    for (const nlohmann::json& e : *list) {
        Incoming in;
        if (!Read(e, in)) {
            plat::Log::Error("pd 1113: an entry of \"zuzhanHeros\" skipped: " + e.dump());
            continue;
        }
        ZhuZhanVo* vo = nullptr;
        for (ZhuZhanVo& r : zuzhanHeros)
            if (r.heroTemplateId == in.a) {
                vo = &r;
                break;
            }
        // Growing the vector may move every record, so pointers obtained earlier, such as those
        // from GetZuZhan, must not be kept across an Update.
        if (!vo) vo = &zuzhanHeros.emplace_back();
        vo->heroTemplateId = in.a;
        vo->taskProgress = in.b;
        // Four slots: a longer list is outside the protocol, its tail logged and dropped.
        if (in.c.size() > vo->posHeroIndexs.size())
            plat::Log::Error("pd 1113: more than four slots for hero " + std::to_string(in.a) + ", the rest ignored");
        for (size_t i = 0; i < in.c.size() && i < vo->posHeroIndexs.size(); ++i) vo->posHeroIndexs[i] = in.c[i];
        // The hero list is replaced whole, not merged. Anyone still holding an old shared pointer
        // keeps that hero alive, but it is no longer the one stored here.
        vo->heros = std::move(in.d);
    }
}

const ZhuZhanVo* ZhuZhanModel::GetZuZhan(int32_t heroId) const {
    for (const ZhuZhanVo& r : zuzhanHeros)
        if (r.heroTemplateId == heroId) return &r;
    return nullptr;
}

// Searches the records in order and returns the first hero found under this index, null if no
// record has it.
std::shared_ptr<HeroVo> ZhuZhanModel::GetHeroVo(int32_t index) const {
    for (const ZhuZhanVo& r : zuzhanHeros)
        if (auto h = r.GetHeroVo(index)) return h;
    return nullptr;
}

std::vector<std::shared_ptr<HeroVo>> ZhuZhanModel::GetHerosVo(int32_t templateId) const {
    std::vector<std::shared_ptr<HeroVo>> out;
    for (const ZhuZhanVo& r : zuzhanHeros)
        for (const auto& h : r.heros)
            if (h && h->templateId == templateId) out.push_back(h);
    return out;
}

// Returns a copy, so changes made by a screen do not reach the model. A fresh record is not added
// to the list; GetZuZhan keeps returning null for that hero until the server sends one.
ZhuZhanVo ZhuZhanModel::Record(int32_t templateId) {
    ZhuZhanVo* found = nullptr;
    for (ZhuZhanVo& r : zuzhanHeros)
        if (r.heroTemplateId == templateId) found = found ? found : &r;
    ZhuZhanVo fresh;
    fresh.heroTemplateId = templateId;
    // A reference, so that the progress set below lands in the stored record when there is one,
    // before the copy is returned.
    ZhuZhanVo& vo = found ? *found : fresh;
    // The main character's derived progress is kept in its record, as the red dots expect.
    if (templateId == ZhuZhanVo::kMainRoleTemplate) {
        const DataPool* p = DataPool::instance;
        MainRoleProgress(vo, ZhuanShen(), p ? p->roleVo.level : 0);
    }
    return vo;
}

// At rebirth count 3 the level decides: level 120 gives progress 1, level 150 gives 2. Count 4 or
// more gives 3 at any level, and below 3 the progress stays as it was.
void ZhuZhanModel::MainRoleProgress(ZhuZhanVo& vo, int32_t zhuanshen, int32_t level) {
    if (zhuanshen >= 4) vo.taskProgress = 3;
    else if (zhuanshen == 3) vo.taskProgress = level >= 150 ? 2 : level >= 100 ? 1 : 0;
}

// Null before the pool or its model exists, so callers have to check.
ZhuZhanModel* ZhuZhanModel::Current() {
    DataPool* pool = DataPool::instance;
    return pool && pool->zhuzhanModel ? pool->zhuzhanModel.get() : nullptr;
}

int32_t ZhuZhanModel::ZhuanShen() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->zhuanShenModel ? pool->zhuanShenModel->zhuanshen : 0;
}
