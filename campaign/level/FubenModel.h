#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class BattleModel;
struct StaticGameLevelVo;

// The campaign progress the server pushes (pd 1008), and the repeat cache: the record of the
// last idle fight, the level and the line-up it was fought with, so that the next idle wave of
// the same level and line-up replays it instead of waiting for the server.
class FubenModel {
public:

    // Every top-level key is required; a missing or mistyped one throws MessageError before any
    // field changes. Server level rows ("levels") go into the level table; a row that does not
    // parse is logged and skipped.
    void Update(const nlohmann::json& msg);

    // A campaign idle record (type 1, operate 1) handed out by the record queue.
    void TakeBattleModel(const std::shared_ptr<BattleModel>& record);
    // Whether the next arrival at an ordinary wave may replay the cached record.
    bool CanRepeat() const;
    // The arrival at an ordinary wave outside a continuous challenge: either the repeat request
    // with the cached record queued again and pd 1011 raised, or the idle fight request.
    void SendGuaJi(const StaticGameLevelVo& wave);

    int32_t openLevel = 1;
    int32_t killJingYingNum = 0;
    int32_t guajiLevel = 1;
    int64_t lastGuaJiTime = -1;
    int32_t saodangNum = 0;
    bool openGuaJi = false;
    int32_t attackTime = 300;
    int32_t jianBuff = 0;

    std::shared_ptr<BattleModel> lastBattleModel;
    int32_t lastLevel = -1;
    std::vector<int32_t> lastBuZhen;

private:
    static std::vector<int32_t> CampaignLineUp();
};
