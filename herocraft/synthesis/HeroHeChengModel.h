#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// The synthesis hall as the server keeps it (pd 1074).
class HeroHeChengModel {
public:
    std::vector<int32_t> heroIds;    // hero templates; the first is the featured hero
    std::vector<int32_t> lishiHeros; // the history; the first is shown as the current one
    int32_t exp = 0;                 // added to the table's base success percentage

    // Each message replaces both lists. A message without them or without an int "exp" is
    // rejected whole; an element that is not an int is logged and skipped.
    void Update(const nlohmann::json& msg);
};
