#pragma once
#include "startup/config/SkillAttributeVo.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A "#"-joined list of "type|start|grow" items. With firstItemMarker, a first item of "0|0"
// means the list has no items, whatever follows it.
std::vector<SkillAttributeVo> SkillAttributeListOf(std::string_view cell, size_t column, bool firstItemMarker);

// The first "#" item of a cell, for markers tested on the first item only.
std::string_view FirstHashItem(std::string_view cell);
