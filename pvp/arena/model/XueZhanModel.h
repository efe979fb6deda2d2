#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pvp/arena/model/XueZhanBiWuVo.h"

// The blood arena as the server last told it: the points race, the saved line-up and the
// weekend bracket with its champions. The player data keeps two: this server's (type 0, every
// message) and the all-server bracket (type 1, pd 1110 only).
class XueZhanModel {
public:
    using Bouts = std::vector<std::shared_ptr<XueZhanBiWuVo>>;
    static constexpr int kPdBuZhen = 1099, kPd = 1100, kPdBiWu = 1101, kPdQuanMing = 1110, kPdEmail = 1102;
    // Bouts are shared so that a popup keeps the record the next merge fills.
    XueZhanModel();

    void Update(const nlohmann::json& msg);       // pd 1100
    void UpdateBuZhen(const nlohmann::json& msg); // pd 1099
    // pd 1101 / 1110: operate 1 starts the bracket afresh; the round elements merge by "i".
    void UpdateBiWu(const nlohmann::json& msg);

    // Round 2 gives the final whatever the index; 4 to 32 the bout of that index; else none.
    std::shared_ptr<XueZhanBiWuVo> GetBiWuVo(int32_t round, int32_t index) const;
    // The role's current run of titles at the end of the champions list, at most 5.
    int32_t GetLastWinNum(const std::string& roleId) const;
    // The bouts of round 4 to 32, or nullptr.
    const Bouts* Round(int32_t round) const;
    // A session's start request: the support mails, this server's bracket and the all-server one.
    static void SendStart();

    int32_t jifen = 0, winTime = 0, loseTime = 0;
    int32_t battleTime = 10; // battles left today; the race grants 10 before the first message
    int32_t linkWinTime = 0;
    bool todayReward = false;
    int32_t todayAttackTimes = 0, saijiBattle = 0;
    int32_t nowState = 0; // 0 protected zone, 1 blood zone
    std::vector<int32_t> zhenrong, qianpai, houpai;
    int32_t zhenrongZl = 0, qianpaiZl = 0, houpaiZl = 0;
    Bouts biwu32, biwu16, biwu8, biwu4;
    std::shared_ptr<XueZhanBiWuVo> biwu2;
    std::vector<std::string> winIds; // oldest first
    int32_t xueZhanType = 0;

private:
    int Pd() const { return xueZhanType == 1 ? kPdQuanMing : kPdBiWu; }
    void Merge(const nlohmann::json& msg, const char* key, Bouts& into);
};
