/*
 * Parses the server's list of claimed reward ids and answers whether an id is in it.
 */
#include "campaign/level/XingShouJingYanModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"

void XingShouJingYanModel::Update(const nlohmann::json& msg) {
    auto ids = msg.find("ids");
    if (ids == msg.end() || !ids->is_array()) throw MessageError("pd 1109: \"ids\" is not an array");
    // Ids are gathered aside and moved in only after the last one passes, so [1, "x"] leaves
    // hadGetRewards as it was.
    std::vector<int32_t> got;
    for (const nlohmann::json& id : *ids) {
        if (!id.is_number_integer()) throw MessageError("pd 1109: an id is not an integer");
        int32_t v = 0;
        if (!plat::AsInt32(id, v)) throw MessageError("pd 1109: an id is out of range");
        got.push_back(v);
    }
    hadGetRewards = std::move(got);
}

// Before the first message the list is empty, so every reward counts as unclaimed.
bool XingShouJingYanModel::HadGet(int32_t id) const {
    return std::find(hadGetRewards.begin(), hadGetRewards.end(), id) != hadGetRewards.end();
}
