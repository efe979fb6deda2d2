/*
 * Builds a line-up from a pushed object, with its own slot list, or from ready values, sharing the
 * list passed in.
 */
#include "battle/lineup/BuZhenSubVo.h"

#include <nlohmann/json.hpp>

#include "battle/lineup/BuZhenVo.h"
#include "core/MsgReader.h"

BuZhenSubVo::BuZhenSubVo(const nlohmann::json& data) {
    const MsgReader r(data);
    id = r.Int32("id");
    // A missing name becomes empty text.
    buzhenName = r.OptString("a").value_or("");
    poses = std::make_shared<std::vector<int32_t>>(BuZhenVo::ReadSlots(data, "poses"));
}

BuZhenSubVo::BuZhenSubVo(int32_t id, std::string buzhenName, Poses poses)
    : id(id), buzhenName(std::move(buzhenName)), poses(std::move(poses)) {}
