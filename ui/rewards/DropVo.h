#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One reward piece "type|id|num". Parsing never throws: a malformed piece gives no record.
struct DropVo {
    int32_t itemType = 0;
    int32_t itemId = 0;
    int64_t itemNum = 0;

    DropVo() = default;
    DropVo(int32_t type, int32_t id, int64_t num) : itemType(type), itemId(id), itemNum(num) {}

    // A piece with fewer than three fields, or a field that is not a fitting number, gives nothing.
    static std::optional<DropVo> Parse(std::string_view str);
    // The pieces of a reward list in text order, empty pieces skipped; "" and "0|0" are no reward.
    // A malformed non-empty piece fails the whole list; `error` (when given) then says which.
    static std::optional<std::vector<DropVo>> GetList(std::string_view str, std::string* error = nullptr);
    // Counts the pieces that fall on each (type, id), in first-seen order; their own counts are
    // not added (the hundred-pull result shows how many times each hero came).
    static std::vector<DropVo> CombineDropVos(const std::vector<DropVo>& origin);

    std::string ToString() const;
};
