#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// The aeroplane role record: the mini-game's own gold, points, upgrade levels, skins and
// claimed boxes, kept apart from the main game's role. Filled from "roleData" of pd 2004 by its
// one-letter keys; the fields marked stored only have no reader in the client.
struct FeiJiRoleVo {
    int32_t gold = 0;         // "a"
    int32_t chengjiu = 0;     // "b" achievement points
    int32_t lv_ranyou = 0;    // "c" part 1, fuel
    int32_t lv_dongli = 0;    // "d" part 2, power
    int32_t lv_jiasu = 0;     // "e" part 3, acceleration
    bool levelUpFree = false; // "f"
    int32_t qiandaoDay = 1;   // "g"
    int32_t qiandaoWeek = 1;  // set to 1 on every update; the server's "h" is not read
    bool qiandaoGet = false;  // "i"
    int32_t zhuanshen = 0;    // "j" stored only
    int32_t maxDistance = 0;  // "k" metres
    int64_t lastGetOffLineTime = 0; // "l" server ms
    int32_t nowPiFu = 0;      // "o" skin in use, 0 the default skin
    std::vector<int32_t> pifuList;   // "p" owned skins (never lists 0)
    std::vector<int32_t> boxList;    // "q" distances of the claimed boxes
    int32_t yaoqingNum = 0;          // "r" stored only
    std::vector<int32_t> yaoqingList; // "s" stored only
    int32_t goldAddPercent = 0;      // "t" stored only
    int32_t speedAddPercent = 0;     // "u" stored only

    // Copies the keys present (a null list keeps its list), then raises FeiJiUpdateRole
    // (110000065) with this record (`FeiJiRoleVo*`).
    void Update(const nlohmann::json& roleData);
    // The upgrade level of part 1 to 3; 0 for any other part.
    int32_t Level(int32_t part) const;
};
