#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One character of the login screen with its lines and their voice clips.
struct StaticLoginTalkVo {
    int32_t id = 0;
    std::string name;
    std::string icon;
    std::vector<std::string> audios;  // item i voices line i; empty item or none: no voice
    std::vector<std::string> talks;
    bool talkMirror = false;

    StaticLoginTalkVo() = default;
    explicit StaticLoginTalkVo(const TableCells& cells);
};

class StaticLoginTalkPool : public StaticRowPool<StaticLoginTalkVo> {
public:
    const StaticLoginTalkVo* GetStaticDataVoById(int32_t id) const;
    // The row at position index; an index equal to the row count wraps to 0 first (written back).
    // An index out of range gives none and is left as it is.
    const StaticLoginTalkVo* GetStaticDataVoByIndex(int32_t& index) const;
};
