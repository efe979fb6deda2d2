#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SimpleHeroVo;

// One row of a leaderboard as the server sends it. The four identity keys are always read; the
// rest only when present, so a number the board does not rank by stays 0 and a list stays empty.
class RankVo {
public:
    using Heroes = std::vector<std::shared_ptr<SimpleHeroVo>>;

    // A key of the wrong type is logged and left at its default; the rest of the row is kept.
    void Update(const nlohmann::json& o);

    int32_t rank = 0; // from 1; 0 is not on the board
    int32_t templateId = 0;
    std::string roleId;
    std::string roleName;
    int32_t level = 0;
    int32_t openLevel = 0;
    int32_t mainRoleZhanli = 0;
    std::vector<int32_t> zhuDongSkills;
    std::vector<int32_t> beiDongSkills;
    Heroes heros, tibus;
    int32_t wujingLevel = 0;
    int32_t jjJifen = 0;
    int32_t zhanli = 0;
    int64_t bossTotalDamage = 0;
    int64_t bossNowDamage = 0;
    int32_t jifen = 0;
    int32_t totalTime = 0;
    int32_t zhuanshen = 0;
    Heroes duiwu1, duiwu2, duiwu3;
};
