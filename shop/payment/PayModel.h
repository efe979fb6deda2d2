#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/runtime/Object.h"

// The client's copy of the player's real-money state: products bought and when, the total, the
// three cards, the first-recharge reward and the claim flags of the recharge rewards. Filled only
// from pd 1054; it also ties a credited payment to its pending order and plays the recharge sound.
// An object, so that a script that takes over its update gets it as a handle.
class PayModel : public plat::Object {
public:

    // A key missing or of the wrong type keeps its old value and is logged; "payTimes" absent or
    // null keeps the old times. The claim sets of the growth plan, single recharge, spending and
    // VIP rewards only grow; `leijiChongReward` is replaced, since its size counts the tiers.
    void Update(const nlohmann::json& msg);

    // The card discounts other screens ask about: any card (shop prices), the quarter or
    // permanent card (equipment strengthening), the permanent card (the ten-pull recruitment).
    bool Shop9Zhe() const;
    bool EquipStreng9Zhe() const;
    bool ShiLian9Zhe() const;
    int32_t HadSamePay(int32_t id) const;
    bool CanRewardShouChong() const;
    // Fifteen claimed cumulative rewards complete a tier; capped at the last tier of the table.
    int32_t GetLeiChongDangCi() const;
    static int32_t sortNumber(int32_t a, int32_t b) { return a > b ? -1 : a == b ? 0 : 1; }
    // A card is active while the server clock is before its end.
    static bool Active(int64_t endTime);

    std::vector<int32_t> pays;
    std::vector<int64_t> payTimes;
    int32_t rmb = 0;
    int32_t vipLevel = 0;
    int32_t zuanshi = 0;
    bool rewardShouChong = false;
    int64_t yuekaEndTime = 0;
    bool yuekaGet = false;
    int64_t jikaEndTime = 0;
    bool jikaGet = false;
    int64_t zskaEndTime = 0;
    bool zskaGet = false;
    bool yueKaTip = false;
    bool isdanchong = false;
    bool danchongGet = false;
    bool qiandaoReward = false;
    int32_t linkLoginTime = 0;
    bool linkLoginReward = false;
    bool share = false;
    bool activeTip = false;
    bool jijin = false;
    bool jijinGet = false;
    bool chengzhangjihua = false;
    std::set<int32_t> chengzhangReward;
    std::set<int32_t> danChongReward;
    std::vector<int32_t> leijiChongReward; // kept in descending order
    std::set<int32_t> leijiXiaoFeiReward;
    std::set<int32_t> vipReward;
    bool meiriTip = false, qiandaoTip = false, liandengTip = false, jijinTip = false;
    bool chengzhangTip = false, danchongTip = false, leichongTip = false;
    int32_t lastQianDao = 0;
    int32_t lastQianDaoDay = 0;
    int32_t count = 0;     // messages taken to the end since the model was made
    int32_t countLast = 0; // payments already greeted with a sound

    bool LeiChongClaimed(int32_t week) const;

private:
    void Read(const nlohmann::json& msg);
    void UpdateTips();
    void PlaySound();
};
