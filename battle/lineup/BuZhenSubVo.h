#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One line-up: its id, its name (empty when it has none) and the hero indexes in slot order.
// The slot list is shared: the main line-up's entry holds the model's own `poses`.
class BuZhenSubVo {
public:
    using Poses = std::shared_ptr<std::vector<int32_t>>;

    // One object of a line-up push's "arys"; throws MessageError when "id" or "poses" is
    // missing or not made of 32-bit integers.
    explicit BuZhenSubVo(const nlohmann::json& data);
    BuZhenSubVo(int32_t id, std::string buzhenName, Poses poses);

    int32_t id = 0;
    std::string buzhenName;
    Poses poses;
};
