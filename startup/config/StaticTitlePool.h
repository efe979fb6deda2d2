#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A title a player can wear, with its chat-bubble frame.
struct StaticTitleVo {
    int32_t id = 0;
    std::vector<AttributeVo> att;
    std::string icon;
    std::string name;
    std::string desc;
    std::string duihuakuangIcon;
    std::string duihuakuangIconZX;
    std::string duihuakuangIconYX;
    std::string duihuakuangIconYS;
    bool ifShow = true;
    int32_t groupId = 0;  // 9 to 15: plane-war titles
    int32_t fuwuqi = 0;   // plane-war side of the title; 0 for every side

    StaticTitleVo() = default;
    explicit StaticTitleVo(const TableCells& cells);

    // The crystal background and digit font of a plane-war title; empty for other ids.
    std::string GetWeiMianBG() const;
    std::string GetWeiMianFont() const;
};

// Reads a chat-bubble frame cell of four sprite names: the frame and its lower-left, lower-right
// and upper-right corners.
void ReadChatFrame(const TableCells& cells, size_t col, std::string& icon, std::string& zx, std::string& yx,
                   std::string& ys);

class StaticTitlePool : public StaticRowPool<StaticTitleVo> {
public:
    const StaticTitleVo* GetStaticDataVo(int32_t id) const;
};
