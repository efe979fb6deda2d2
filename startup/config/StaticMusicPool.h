#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One background-music track.
struct StaticMusicVo {
    int32_t id = 0;
    std::string name;
    std::string path;  // below "music/"
    bool inPlayList = false;

    StaticMusicVo() = default;
    explicit StaticMusicVo(const TableCells& cells);
};

// Track lists. Two instances: the main game's and the aeroplane mini-game's.
class StaticMusicPool : public StaticRowPool<StaticMusicVo> {
public:
    const StaticMusicVo* GetStaticDataVo(int32_t id) const;
    std::vector<const StaticMusicVo*> GetPlayList() const;
};
