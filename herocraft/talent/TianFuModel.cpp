/*
 * Turns a talent message into a new model state and answers ownership and unlock questions from
 * it. Update fills a separate object and moves it in as its last step; the lookups then scan the
 * owned list, while the static rows and the main role's level come from TianFuTables.
 */
#include "herocraft/talent/TianFuModel.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/MsgReader.h"
#include "herocraft/talent/TianFuTables.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticTianFuPool.h"

namespace {

// Ties a message key to the member it fills. Update walks the table, so a new bonus needs one more
// line here and no new statement there.
struct Bonus {
    const char* key;
    int32_t TianFuModel::*field;
};
constexpr Bonus kBonuses[] = {
    {"a", &TianFuModel::guajijinbi},         {"b", &TianFuModel::jinbishop_price},
    {"c", &TianFuModel::wujinshop_price},    {"d", &TianFuModel::guajiexp},
    {"e", &TianFuModel::jjcshop_price},      {"f", &TianFuModel::jjcbattle_jjb},
    {"g", &TianFuModel::wjbchanchu_percent}, {"h", &TianFuModel::jiandingronglian_percent},
    {"i", &TianFuModel::tzsuipian_percent},  {"j", &TianFuModel::tzshop_tzsuipian_price},
    {"k", &TianFuModel::tansuo_jinbi_percent}, {"l", &TianFuModel::tiqujiban_percent},
    {"m", &TianFuModel::guajijinbi_percent}, {"n", &TianFuModel::shilianchou},
    {"o", &TianFuModel::upskill_goldprice_percent},
};

} // namespace

void TianFuModel::Update(const nlohmann::json& msg) {
    // Read into a copy, so that a message that does not read leaves the model as it was.
    const MsgReader r(msg);
    const nlohmann::json* list = plat::GetArray(msg, "tianfus");
    if (!list) throw MessageError("field \"tianfus\" missing or not a list");
    // Starts from defaults, not from the current state: the message is the full list, so a talent
    // it does not name is no longer owned afterwards.
    TianFuModel next;
    next.buyTime = r.Int32("buyTime");
    next.hadTianFuDianShu = r.Int32("hadTianFuDianShu");
    next.totalTianFuDianShu = r.Int32("totalTianFuDianShu");
    for (const Bonus& b : kBonuses) next.*b.field = r.Int32(b.key);
    for (const nlohmann::json& e : *list) {
        TianFuVo vo;
        // The object test has to come first: value() on json that is no object throws, which would
        // lose the whole message instead of one entry.
        if (e.is_object() && plat::AsInt32(e.value("a", nlohmann::json()), vo.skillId) &&
            plat::AsInt32(e.value("b", nlohmann::json()), vo.skillLevel))
            next.tianfus.push_back(vo);
        else
            plat::Log::Error("pd 1077: a talent entry that does not read skipped: " + e.dump());
    }
    *this = std::move(next);
}

// The pointer leads into the tianfus vector and goes stale once Update replaces the list, so look
// the talent up again after each message.
const TianFuVo* TianFuModel::GetTianFuVo(int32_t skillId) const {
    for (const TianFuVo& t : tianfus)
        if (t.skillId == skillId) return &t;
    return nullptr;
}

TianFuVo* TianFuModel::GetTianFuVo(int32_t skillId) {
    // Reuses the const search; the cast back is legal because this overload runs on a non-const
    // model.
    return const_cast<TianFuVo*>(static_cast<const TianFuModel*>(this)->GetTianFuVo(skillId));
}

// An owned talent without a static row has no type to compare and is passed over.
bool TianFuModel::ContainType(int32_t type) const {
    for (const TianFuVo& t : tianfus)
        if (const StaticHeroTianFuVo* row = TianFuTables::TianFu(t.skillId); row && row->type == type) return true;
    return false;
}

bool TianFuModel::CanOpenTianFu(int32_t id) const {
    const StaticHeroTianFuVo* row = TianFuTables::TianFu(id);
    if (!row) {
        plat::Log::Error("TianFuModel: no talent row " + std::to_string(id));
        return false;
    }
    // Types 5 and 6 leave before the markers in qianzStr are looked at, so even "-1|-1" does not
    // shut them.
    if (row->type == 5 || row->type == 6) return true;
    if (row->qianzStr == "0|0") return true;
    if (row->qianzStr == "-1|-1") return false;
    if (TianFuTables::MainRoleLevel() < row->openHeroLevel) return false;
    // qianzId and qianzLevel run in parallel, and a missing level counts as 0, which still asks
    // for ownership. With ids {7, 9} and levels {3}, talent 7 must be at level 3 or more, while 9
    // only has to be owned.
    for (size_t i = 0; i < row->qianzId.size(); ++i) {
        const TianFuVo* had = GetTianFuVo(row->qianzId[i]);
        const int32_t need = i < row->qianzLevel.size() ? row->qianzLevel[i] : 0;
        if (!had || had->skillLevel < need) return false;
    }
    return true;
}
