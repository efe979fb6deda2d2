#pragma once
#include "startup/config/StaticEnemyConfigVo.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// One enemy cell "heroId|level" at a position; none for the empty markers "0|0" and "0|0|0".
std::optional<StaticEnemyConfigVo> EnemySlotOf(std::string_view cell, size_t column, int32_t pos);
