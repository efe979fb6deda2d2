/*
 * Merges the server's id lists into the ones the role already holds, without removing or repeating
 * an id. Update passes three arrays through AppendInts, and a missing array is logged and leaves
 * its list unchanged while the others still load.
 */
#include "ui/panels/OpenSystemModel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

void AppendInts(const nlohmann::json& msg, const char* key, std::vector<int32_t>& list) {
    const nlohmann::json* array = plat::GetArray(msg, key);
    if (!array) {
        plat::Log::Error(std::string("pd 1081: \"") + key + "\" missing or not an array");
        return;
    }
    // With 3 and 5 held, an incoming [5, "x", 7] leaves 3, 5, 7: the repeat is dropped and the
    // text element is logged and skipped.
    for (const auto& item : *array) {
        int32_t value = 0;
        if (plat::AsInt32(item, value)) {
            // The server resends what the client already appended; each id is held once.
            if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
        } else {
            plat::Log::Error(std::string("pd 1081: \"") + key + "\" element is not an int: " + item.dump());
        }
    }
}

} // namespace

void OpenSystemModel::Update(const nlohmann::json& msg) {
    AppendInts(msg, "openIds", openIds);
    AppendInts(msg, "guankaIds", guankaIds);
    AppendInts(msg, "openBtns", openBtns);
}

void OpenSystemModel::AddOpenId(int32_t id) {
    if (!HasOpenId(id)) openIds.push_back(id);
}

bool OpenSystemModel::HasOpenId(int32_t id) const {
    return std::find(openIds.begin(), openIds.end(), id) != openIds.end();
}
