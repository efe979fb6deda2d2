#pragma once
#include <array>
#include <cstdint>
#include <string>

struct StaticJiZiDuiHuanVo;

// The event's five items and the bag counts the screens read.
namespace JiZiItems {
constexpr int32_t kSuiPian = 4500005; // fragment; 100 make one word
constexpr int32_t kHeChengCost = 100;
constexpr std::array<int32_t, 4> kWords = {4500001, 4500002, 4500003, 4500004};
// The exchange tips name the four words by these fixed characters.
constexpr std::array<const char*, 4> kWordChars = {"大", "头", "针", "帅"};

// The bag's count of an item; 0 when the bag does not hold it.
int32_t Count(int32_t itemId);
// The row's cost of word k (0 to 3) and that word's item id.
int32_t Cost(const StaticJiZiDuiHuanVo& row, size_t k);
int32_t WordId(const StaticJiZiDuiHuanVo& row, size_t k);
// Words of the row for which `pick(held, cost)` holds, each char in double quotes, words 1 to 3
// followed by a space.
std::string WordList(const StaticJiZiDuiHuanVo& row, bool (*pick)(int32_t held, int32_t cost));
// Every word held at least at the row's cost.
bool Affordable(const StaticJiZiDuiHuanVo& row);
// The item table's name, or empty.
std::string Name(int32_t itemId);
} // namespace JiZiItems
