#include "campaign/level/XingShouJingYanModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "core/MsgReader.h"

void XingShouJingYanModel::Update(const nlohmann::json& msg) {
    auto ids = msg.find("ids");
    if (ids == msg.end() || !ids->is_array()) throw MessageError("pd 1109: \"ids\" is not an array");
    std::vector<int32_t> got;
    for (const nlohmann::json& id : *ids) {
        if (!id.is_number_integer()) throw MessageError("pd 1109: an id is not an integer");
        const int64_t v = id.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw MessageError("pd 1109: an id is out of range");
        got.push_back(int32_t(v));
    }
    hadGetRewards = std::move(got);
}

bool XingShouJingYanModel::HadGet(int32_t id) const {
    return std::find(hadGetRewards.begin(), hadGetRewards.end(), id) != hadGetRewards.end();
}
