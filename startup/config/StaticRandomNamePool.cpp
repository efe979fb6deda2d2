/*
 * Collects two independent word lists and joins one draw from each into a name.
 */
#include "startup/config/StaticRandomNamePool.h"

#include <random>

namespace {
size_t UniformIndex(size_t count) {
    static std::mt19937 engine{std::random_device{}()};
    // The upper bound is inclusive, so count must not be 0; draw returns early for an empty list.
    return std::uniform_int_distribution<size_t>(0, count - 1)(engine);
}
} // namespace

void StaticRandomNamePool::AddData(const std::vector<std::string_view>& lineArray) {
    ForEachRow(lineArray, [this](const TableCells& c) {
        std::string_view adjective = c.At(0);
        std::string_view name = c.At(1);
        if (!adjective.empty()) xingrongci.emplace_back(adjective);
        if (!name.empty()) names.emplace_back(name);
    });
}

std::string StaticRandomNamePool::GetName() const {
    auto draw = [this](const std::vector<std::string>& list) -> std::string {
        if (list.empty()) return {};
        size_t i = pick ? pick(list.size()) : UniformIndex(list.size());
        // An index too large from a replaced pick falls back to the last word.
        return i < list.size() ? list[i] : list.back();
    };
    // A statement of its own fixes the order in which pick is called: adjective, then name.
    std::string adjective = draw(xingrongci);
    return adjective + draw(names);
}
