/*
 * Defines a chat emote and a pool that scans its rows by id, chat text or type.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A chat emote.
struct StaticBiaoQingVo {
    int32_t id = 0;
    std::string chatString;
    int32_t type = 0;
    bool free = false;
    std::string icon;
    int32_t width = 0;
    int32_t height = 0;

    StaticBiaoQingVo() = default;
    explicit StaticBiaoQingVo(const TableCells& cells);
};

class StaticBiaoQingPool : public StaticRowPool<StaticBiaoQingVo> {
public:
    const StaticBiaoQingVo* GetStaticDataVoById(int32_t id) const;
    // Compares the whole string, so an emote inside a longer text is not found.
    const StaticBiaoQingVo* GetStaticDataVoByChatString(const std::string& chatString) const;
    std::vector<const StaticBiaoQingVo*> GetStaticDataVoByType(int32_t type) const;
};
