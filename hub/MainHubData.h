#pragma once
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class DataPool;

// What the main hub reads of the features that are not built yet or stand above it (campaign,
// rebirth, plane war, camp war, battlefield, titles, boss event, refining, talents, home and the
// line-up). Each feature fills its part from its own model once it is built; until then the hub
// keeps the few values it needs from the start-up messages itself (its entry's routes), and tests
// set the fields by hand. `current` is never null while the hub is registered.
class MainHubData {
public:
    // Campaign (pd 1008): progress, last idle collection (-1: no idle data yet), and whether the
    // once-per-login idle step ran. Reset on every login.
    int guajiLevel = 0;
    int64_t lastGuaJiTime = -1;
    bool openGuaJi = false;
    // Rebirth count (pd 1105).
    int zhuanshen = 0;

    struct WeiMianZhan {
        bool open = false;
        int zhenying = 0; // camp, 0 none
        bool baoming = false;
        int index = 0; // season index in local keys
        int64_t baomingStartTime = 0;
        int64_t day1Time = 0;
        static constexpr int64_t startTime1 = 1296000000; // 15 days: end of sign-up
        static constexpr int64_t endTime1 = 1728000000;   // 20 days: end of the selection
    } weiMianZhan;

    struct ZhenYing {
        int day = 0;
        bool baoming = false;
        int64_t startTime = 0;
        int64_t endTime = 0;
    } zhenYing;

    int zhanChangChallengeTime = 0;
    std::vector<int> chIds; // owned titles
    int nowUseChengHao = 0;
    int64_t bossHuoDongStartTime = 0;

    struct LianZhiSlot {
        int id = 0;
        int itemId = 0;
        int64_t startTime = 0;
        int num = 0;
        bool tip = false;
    };
    std::vector<LianZhiSlot> lianZhi;
    // The refining model keeps the finished mark too: told each time a slot's mark changes.
    std::function<void(size_t slot, bool tip)> lianZhiTipChanged;

    int tianfuCount = 0; // talents held
    int jieIndex = 0;    // street of the own home, 0 none

    // Main line-up: six hero indexes (0 empty), its power and the campaign line-up index.
    std::array<int, 6> zhenRong{};
    int64_t zhanli = 0;
    int nowFuBenIndex = 0;
    int GetHeroNum() const;

    bool Reborn() const { return zhuanshen >= 1; }
    // A gate "progress above n" is open at once for a reborn player.
    bool Above(int n) const { return guajiLevel > n || Reborn(); }

    // The per-login reset (the campaign model is remade on every login).
    void ResetForLogin();

    // Copies the main line-up, its power and campaign index from the line-up model (nothing
    // without one).
    static void CopyLineUp(const DataPool& pool);

    static MainHubData* current;
};
