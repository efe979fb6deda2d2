/*
 * Converts reward text to DropVo records and back, with RewardText doing the splitting and number
 * reading, and tallies repeated rewards.
 */
#include "ui/rewards/DropVo.h"

#include "ui/rewards/RewardText.h"

#include <map>
#include <utility>

std::optional<DropVo> DropVo::Parse(std::string_view str) {
    auto p = RewardText::ReadPiece(str);
    if (!p) return std::nullopt;
    return DropVo(p->type, p->id, p->num);
}

std::optional<std::vector<DropVo>> DropVo::GetList(std::string_view str, std::string* error) {
    std::vector<DropVo> out;
    if (str.empty() || str == "0|0") return out;
    for (auto piece : RewardText::SplitList(str)) {
        auto vo = Parse(piece);
        if (!vo) {
            if (error) *error = "malformed reward piece \"" + std::string(piece) + "\"";
            return std::nullopt;
        }
        out.push_back(*vo);
    }
    return out;
}

// The map holds each key's index in `out`, which keeps first-seen order although the map itself is
// sorted. Records (8,5,10), (1,0,3), (8,5,1) give (8,5,2), (1,0,1): an entry starts at 0 and gains
// 1 per occurrence.
std::vector<DropVo> DropVo::CombineDropVos(const std::vector<DropVo>& origin) {
    std::vector<DropVo> out;
    std::map<std::pair<int32_t, int32_t>, size_t> index;
    for (const auto& vo : origin) {
        auto [it, fresh] = index.try_emplace({vo.itemType, vo.itemId}, out.size());
        if (fresh) out.emplace_back(vo.itemType, vo.itemId, 0);
        out[it->second].itemNum += 1;
    }
    return out;
}

std::string DropVo::ToString() const {
    return std::to_string(itemType) + "|" + std::to_string(itemId) + "|" + std::to_string(itemNum);
}
