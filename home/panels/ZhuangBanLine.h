#pragma once
#include <any>
#include <array>
#include <vector>

struct StaticJiaYuanZhuangBanVo;

// Three decorations shown side by side in a list row; a place past the last one is none.
using ZhuangBanLine = std::array<const StaticJiaYuanZhuangBanVo*, 3>;

inline std::vector<ZhuangBanLine> CutIntoLines(const std::vector<const StaticJiaYuanZhuangBanVo*>& rows) {
    std::vector<ZhuangBanLine> lines;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i % 3 == 0) lines.push_back({nullptr, nullptr, nullptr});
        lines.back()[i % 3] = rows[i];
    }
    return lines;
}

// A list row's data as a line; a row given anything else shows three empty places.
inline ZhuangBanLine LineOf(const std::any& data) {
    const auto* line = std::any_cast<ZhuangBanLine>(&data);
    return line ? *line : ZhuangBanLine{nullptr, nullptr, nullptr};
}
