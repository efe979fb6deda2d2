#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/MsgReader.h"

// The list reads every plane-war record shares; a missing key or an element of another type
// throws MessageError like the scalar reads of MsgReader.
namespace WeiMianZhanRead {
// An array of 32-bit integers, in array order (or last element first when `reversed`).
std::vector<int32_t> IntList(const MsgReader& r, std::string_view key, bool reversed = false);
// The array under `key`.
const nlohmann::json& Array(const MsgReader& r, std::string_view key);
} // namespace WeiMianZhanRead
