/*
 * Takes in the player's own-data push and turns its three parallel lists into combatants for the
 * damage statistics. Every value is read into a local before the first member is written, so a
 * failed read leaves the old state whole.
 */
#include "campaign/boss/BossMeInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "battle/record/BattleHero.h"
#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

// One element that `read` rejects fails the whole list; no shortened list is returned. This relies
// on MsgReader::Fail not returning, since `arr` is dereferenced right after the null check.
template <class T, class Read>
std::vector<T> ReadList(const nlohmann::json& msg, const char* key, Read read) {
    const nlohmann::json* arr = plat::GetArray(msg, key);
    if (!arr) MsgReader::Fail(key, "array");
    std::vector<T> out;
    out.reserve(arr->size());
    for (const nlohmann::json& v : *arr) {
        T x{};
        if (!read(v, x)) MsgReader::Fail(key, "array of integers");
        out.push_back(x);
    }
    return out;
}

} // namespace

void BossMeInfo::UpdateMeData(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int32_t can = r.Int32("canAttackTime");
    const int32_t buy = r.Int32("buyTimes");
    const bool reward = r.Bool("todayReward");
    const int64_t total = r.Int64("totalDamage");
    const int64_t today = r.Int64("todayDamage");
    const int32_t attacks = r.Int32("todayAttackTimes");
    const int64_t now = r.Int64("nowBossDamage");
    auto ids = ReadList<int32_t>(msg, "heroIds", [](const nlohmann::json& v, int32_t& x) { return plat::AsInt32(v, x); });
    auto dmg = ReadList<int64_t>(msg, "damages", [](const nlohmann::json& v, int64_t& x) { return plat::AsInt64(v, x); });
    auto rec = ReadList<int64_t>(msg, "recovers", [](const nlohmann::json& v, int64_t& x) { return plat::AsInt64(v, x); });
    // The subclass hook has to stay between the last read and the first assignment: if it throws,
    // none of the members below have changed.
    ReadMore(msg);
    canAttackTime = can;
    buyTimes = buy;
    todayReward = reward;
    totalDamage = total;
    todayDamage = today;
    todayAttackTimes = attacks;
    nowBossDamage = now;
    heroIds = std::move(ids);
    damages = std::move(dmg);
    recovers = std::move(rec);
}

// Index i ties the lists together: hero i dealt damages[i] and healed recovers[i]. With lengths 5,
// 5 and 4, n is 4, so the fifth hero is left out and the mismatch is logged.
std::vector<BattleHero> BossMeInfo::DamageHeroes(const std::string& mode) const {
    const size_t n = std::min({heroIds.size(), damages.size(), recovers.size()});
    if (n != heroIds.size() || n != damages.size() || n != recovers.size())
        plat::Log::Error(mode + ": damage statistics of unequal length (" + std::to_string(heroIds.size()) + ", " +
                         std::to_string(damages.size()) + ", " + std::to_string(recovers.size()) +
                         "); the first " + std::to_string(n) + " shown");
    std::vector<BattleHero> out(n);
    for (size_t i = 0; i < n; ++i) {
        out[i].templeteId = heroIds[i];
        out[i].damage = damages[i];
        out[i].recover = recovers[i];
    }
    return out;
}
