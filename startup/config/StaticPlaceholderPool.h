#pragma once
#include "startup/config/StaticPoolBase.h"

// Stands in for a pool whose row class is not written yet: it is created and handed its text
// like any other pool, and keeps no rows.
class StaticPlaceholderPool : public StaticPoolBase {
public:
    void AddData(const std::vector<std::string_view>&) override {}
};
