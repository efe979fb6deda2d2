#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

class StaticDataPool;
struct StaticHeroVo;

namespace testsupport {

// A hero template row added to `tables` (its hero table made when missing), returned for the
// fields a test needs.
StaticHeroVo& AddHeroRow(StaticDataPool& tables, int32_t templateId, const std::string& name);

// Hero messages as the game server writes them, for the tests of the screens that show heroes.

// A complete hero object (every attribute 10, level 10, star 3, no skills); `extra` overrides
// keys or removes them (null).
nlohmann::json HeroRecord(int index, int templateId, const nlohmann::json& extra);
// pd 1025: the owned heroes.
nlohmann::json HeroesMessage(const std::vector<nlohmann::json>& heroes, int rId);
// pd 1047: the main line-up and the saved ones ({id, slots}).
nlohmann::json LineUpMessage(const std::vector<int>& slots, const nlohmann::json& arys);

} // namespace testsupport
