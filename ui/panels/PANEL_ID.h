#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/FieldVisitor.h"

// Every panel of the game by id. The value band picks the layer (GlobalDefine), the values are
// the keys of the unlock and open-prompt tables, and a member's name is the text a panel template
// stores as its own id, so names and values must never change.
enum class PANEL_ID : int32_t {
#define PANEL_ID_MEMBER(name, value) name = value,
#include "ui/panels/PanelIdList.inc"
#undef PANEL_ID_MEMBER
};

// The member of that exact (case-sensitive) name, if any.
std::optional<PANEL_ID> PanelIdFromName(std::string_view name);
// The member name of a value; empty for a value that is not a member.
std::string_view PanelIdName(int value);
// Every member, in ascending order of value.
const std::vector<std::pair<int32_t, std::string_view>>& AllPanelIds();

// Names and values for PANEL_ID fields of templates.
extern const plat::EnumInfo kPanelIdEnum;

constexpr int32_t ToInt(PANEL_ID id) { return static_cast<int32_t>(id); }
