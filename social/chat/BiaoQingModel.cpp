/*
 * Keeps the list of unlocked emoji ids and answers whether a given emoji may be used.
 */
#include "social/chat/BiaoQingModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "core/MsgReader.h"
#include "startup/config/StaticBiaoQingPool.h"

void BiaoQingModel::Update(const nlohmann::json& obj) {
    const auto it = obj.find("a");
    if (it == obj.end() || !it->is_array()) MsgReader::Fail("a", "an array of emoji ids");
    std::vector<int> ids;
    for (const nlohmann::json& v : *it) {
        // Unsigned values are compared as unsigned, so a huge one cannot wrap to a negative and
        // pass: 2147483647 is accepted, 2147483648 refused.
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                          : v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                v.get<int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) MsgReader::Fail("a", "an array of emoji ids");
        ids.push_back(v.get<int>());
    }
    // Replaced only after every entry has passed, so a bad message leaves the earlier unlocks.
    jieSuoList = std::move(ids);
}

bool BiaoQingModel::Usable(const StaticBiaoQingVo& row) const {
    return row.free || std::find(jieSuoList.begin(), jieSuoList.end(), row.id) != jieSuoList.end();
}
