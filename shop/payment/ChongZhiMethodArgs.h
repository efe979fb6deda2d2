#pragma once
#include <string>

// What the payment-method panel (1014) is opened with: the order text it pays.
struct ChongZhiMethodArgs {
    std::string ext{};
};
