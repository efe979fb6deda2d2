#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One bag entry: the server's key for it, the item it holds and how many.
struct PackageVo {
    int32_t index = 0;    // "a"
    int32_t recordId = 0; // "b", the item table's id
    int32_t num = 1;      // "c"

    // Copies "a", "b" and "c". False, with the entry left as it was, when one of them is missing
    // or not a whole number that fits.
    bool Update(const nlohmann::json& entry);
};
