#pragma once
#include "pvp/battlefield/model/ZhanChangRunModel.h"

class DataPool;

// The weekend battlefield's run (pd 1141).
class ZhanChangModel : public ZhanChangRunModel<ZhanChangHeroVo, ZhanChangBuffVo, ZhanChangBattleRoleVo> {
public:
    static constexpr int kPd = 1141;

    int32_t challengeTime = 0; // entries left today

    // Parsed into a fresh copy and swapped in, so a message with a required key missing or of
    // another type (MessageError, logged by the router) leaves the model as it was.
    void Update(const nlohmann::json& msg);
    // The draft's answer: the code of pick n, n the heroes already held plus one.
    int32_t ChuShiOperate() const;
    // A session's start request for both runs: the battlefield's once the campaign is past level
    // 1600 or the main role was reborn, the event copy's whatever the progress.
    static void SendStart(DataPool& pool);
};
