/*
 * Turns the server's message into the player's state and answers which win rewards are open.
 * Update fills a separate model and moves it over this one at the end, so nothing of the last
 * message survives. HasReward and AnyClaimable only read the state it leaves.
 */
#include "pvp/monizhan/model/MoNiZhanModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/json/JsonGet.h"
#include "pvp/arena/model/XueZhanRead.h"

namespace {

MoNiZhanLogVo ReadLog(const XueZhanRead& r) {
    MoNiZhanLogVo vo;
    // Read apart from the other fields because the time is 64-bit.
    int64_t time = 0;
    if (const nlohmann::json* v = r.msg.is_object() ? plat::GetMember(r.msg, "a") : nullptr)
        if (!plat::AsInt64(*v, time)) r.Bad("\"a\" of a record of the wrong type reads 0", *v);
    vo.battleTime = time;
    r.Flag("b", vo.baoxian);
    r.Int("c", vo.winCamp);
    r.Int("d", vo.yazhuCamp);
    r.Int("e", vo.yazhuNum);
    return vo;
}

} // namespace

void MoNiZhanModel::Update(const nlohmann::json& msg) {
    // Read into a fresh state, so a key missing or of the wrong type reads as its default.
    MoNiZhanModel next;
    const XueZhanRead r{msg, kPd};
    if (const nlohmann::json* a = r.Array("logs"))
        for (const nlohmann::json& e : *a) {
            if (!e.is_object()) {
                r.Bad("a record of \"logs\" that is not an object is skipped", e);
                continue;
            }
            next.logs.push_back(ReadLog(XueZhanRead{e, kPd}));
        }
    r.Int("a", next.baoXianNum);
    r.Int("b", next.yazhuCamp);
    r.Int("c", next.yazhuNum);
    r.Ints("d", next.camp1s);
    r.Ints("e", next.camp2s);
    r.Int("f", next.yazhuWinNum);
    r.Ints("g", next.rewardIds);
    r.Int("h", next.week);
    r.Int("i", next.yazhuTime);
    // A placed support is already counted in yazhuTime: 2 with a camp chosen gives 1 battle
    // fought. The floor keeps 0 from becoming -1.
    next.battleTime = std::max(0, next.yazhuTime - (next.yazhuCamp != 0 ? 1 : 0));
    *this = std::move(next);
}

bool MoNiZhanModel::HasReward(int32_t winCount) const {
    return std::find(rewardIds.begin(), rewardIds.end(), winCount) != rewardIds.end();
}

bool MoNiZhanModel::AnyClaimable() const {
    // With 3 wins and reward 1 taken, 1 fails and 3 succeeds.
    for (int32_t n : {1, 3, 5})
        if (CanClaim(n)) return true;
    return false;
}
