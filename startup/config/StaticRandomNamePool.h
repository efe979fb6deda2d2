#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The word lists of random role names: no rows, an adjective list and a name list.
class StaticRandomNamePool : public StaticPoolBase {
public:
    std::vector<std::string> names;
    std::vector<std::string> xingrongci;

    // Draws an index in [0, count); uniform by default, replaceable for tests.
    std::function<size_t(size_t count)> pick;

    void AddData(const std::vector<std::string_view>& lineArray) override;
    // A random adjective followed directly by a random name; a list that is empty adds nothing.
    std::string GetName() const;
};
