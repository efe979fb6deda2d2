/*
 * Applies one message to a copy of the model, recounting nowWinNum from the win list, and replaces
 * the live model only after every read has succeeded.
 */
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void KuangYeZhanChangModel::Update(const nlohmann::json& msg) {
    KuangYeZhanChangModel fresh = *this;
    fresh.ReadShared(msg, &fresh.nowWinNum);
    const MsgReader r(msg);
    fresh.restTime = r.Int32("b");
    fresh.challengeTime = r.Int32("p");
    fresh.startTime = r.Int64("q");
    fresh.endTime = r.Int64("r");
    fresh.totalChallengeTime = r.Int32("s");
    if (r.Has("hadRewards")) fresh.rewards = zhanchang::IntList(msg, "hadRewards");
    *this = std::move(fresh);
}
