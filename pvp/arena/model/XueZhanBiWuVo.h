#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// One bout of the blood arena's knockout, as the bracket messages carry it. A side with an
// empty role id is a bye; an index of 0 or -1 is no bout.
class XueZhanBiWuVo {
public:
    // Fills the record from one round element; `pd` names the message in the log.
    void Update(const nlohmann::json& msg, int pd = 1101);

    std::string roleId1;
    int32_t total1 = 0;
    std::string roleName1;
    int32_t templateId1 = 0;
    std::string roleId2;
    int32_t total2 = 0;
    std::string roleName2;
    int32_t templateId2 = 0;
    int32_t index = 0;
    std::string winId;
    int32_t ya1 = 0, ya2 = 0; // the player's own stakes on each side
    std::vector<int32_t> zr1, qp1, hp1;
    int32_t zl1 = 0, zc1 = 0;
    std::vector<int32_t> zr2, qp2, hp2;
    int32_t zl2 = 0, zc2 = 0;
    int32_t zhuanshen1 = 0, zhuanshen2 = 0;
    std::vector<int32_t> jx1, jx2; // the sides' awakened heroes
};
