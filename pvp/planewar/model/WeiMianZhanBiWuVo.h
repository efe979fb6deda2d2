#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// One finals bout (pd 1133); a side with an empty role id is a bye.
class WeiMianZhanBiWuVo {
public:
    // Throws MessageError on a missing or ill-typed key.
    void Update(const nlohmann::json& msg);

    std::string roleId1;
    int32_t total1 = 0;
    std::string roleName1;
    int32_t templateId1 = 0;
    std::vector<int32_t> dw11, dw12, dw13;
    std::vector<int32_t> dwx11, dwx12, dwx13;
    std::vector<int32_t> dwj11, dwj12, dwj13;
    int32_t zl11 = 0, zl12 = 0, zl13 = 0;
    int32_t yazhuRenShu1 = 0;
    std::string roleId2;
    int32_t total2 = 0;
    std::string roleName2;
    int32_t templateId2 = 0;
    std::vector<int32_t> dw21, dw22, dw23;
    std::vector<int32_t> dwx21, dwx22, dwx23;
    std::vector<int32_t> dwj21, dwj22, dwj23;
    int32_t zl21 = 0, zl22 = 0, zl23 = 0;
    int32_t yazhuRenShu2 = 0;
    int32_t rank = 0;
    std::string winId;
    int32_t ya1 = 0, ya2 = 0;
};
