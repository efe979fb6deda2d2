#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "home/model/FeiQiuVo.h"

// The monument's player list (pd 1117), replaced whole by every message.
class FeiQiuModel {
public:
    static constexpr int kPd = 1117;

    // A bad entry throws MessageError and leaves the last list.
    void Update(const nlohmann::json& message);

    std::vector<FeiQiuVo> roleVos;
};
