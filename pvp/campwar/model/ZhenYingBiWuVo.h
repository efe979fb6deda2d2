#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// One finals bout (an element of pd 1120's "biwuList"); merged into the model by `rank`.
class ZhenYingBiWuVo {
public:
    // Reads every key it finds; the optional rebirth counts only when present.
    void Update(const nlohmann::json& e);

    std::string roleId1;
    int32_t total1 = 0;
    std::string roleName1;
    int32_t templateId1 = 0;
    std::string roleId2;
    int32_t total2 = 0;
    std::string roleName2;
    int32_t templateId2 = 0;
    int32_t rank = 0;
    std::string winId;
    int32_t ya1 = 0;
    int32_t ya2 = 0;
    std::vector<int32_t> dw11, dw12, dw13;
    int32_t zl11 = 0, zl12 = 0, zl13 = 0;
    int32_t zc1 = 0;
    std::vector<int32_t> dw21, dw22, dw23;
    int32_t zl21 = 0, zl22 = 0, zl23 = 0;
    int32_t zc2 = 0;
    int32_t zhuanshen1 = 0, zhuanshen2 = 0;
    std::vector<int32_t> jx1, jx2;
};
