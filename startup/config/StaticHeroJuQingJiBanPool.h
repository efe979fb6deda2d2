#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A bond story of a hero at one bond level: the story, a two-answer question, and the line-up banter.
struct StaticHeroJuQingJiBanVo {
    int32_t id = 0;
    int32_t jibanIndex = 0;
    std::string juqing;
    std::string answer1;
    std::string answer2;
    std::string reward1;
    std::string reward2;
    // After the first answer item 0, after the second item 1; a single item follows either.
    std::vector<std::string> juqing2;
    // "partner|exchange|exchange", each exchange the hero's line and the answer joined by "#".
    std::vector<std::string> talks;
    int32_t trueAnswer = 0;

    StaticHeroJuQingJiBanVo() = default;
    explicit StaticHeroJuQingJiBanVo(const TableCells& cells);
};

class StaticHeroJuQingJiBanPool : public StaticRowPool<StaticHeroJuQingJiBanVo> {
public:
    const StaticHeroJuQingJiBanVo* GetStaticDataVo(int32_t id, int32_t index) const;
};
