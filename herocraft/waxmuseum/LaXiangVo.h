#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

struct PackageVo;

// One wax figure the player has a record of; a record can exist before it is activated.
struct LaXiangVo {
    int32_t id = 0; // the figure's hero template, also the key of its table row
    int32_t jie = 0;
    int32_t progress = 0;
    int32_t level = 1;
    bool open = false;
    bool star6 = false;
    bool jie6 = false;
    bool suo = false; // locked out of the super museum's feed list

    // Every key but "suo" is required; false, with the record left as it was, when one is
    // missing or of another type. A missing "suo" keeps the lock.
    bool Update(const nlohmann::json& element);
};

// One slot of the lottery board.
struct LaXiangChouJiangVo {
    int32_t pos = 1;
    std::string reward;
    int32_t itemNum = 1;
    int32_t maxNum = 0;

    bool Update(const nlohmann::json& element);
};

// One copy of a figure item, as the super museum lists and feeds them.
struct LaXiangItemVo {
    int32_t index = 0;    // list key: row position x 1000 + copy
    int32_t itemid = 0;   // the bag entry's index
    int32_t recordId = 0; // the item id

    LaXiangItemVo() = default;
    explicit LaXiangItemVo(const PackageVo& entry);
};
