#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class HeroVo;

// The partners living in the paradise (pd 1146), in message order.
class LeYuanModel {
public:
    static constexpr int kPd = 1146;

    std::vector<std::shared_ptr<HeroVo>> heros;

    // An element that does not read as a hero is logged and skipped; the rest apply.
    void Update(const nlohmann::json& msg);
    bool HasTemplate(int32_t templateId) const;
    bool HasIndex(int32_t index) const;

    static LeYuanModel* Current();
};
