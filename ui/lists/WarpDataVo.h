#pragma once
#include <string>

#include "core/CallBack.h"

// A record of the one-by-one list: its template's path in the built-in resources and its data
// (an int: the cell's object is named after it).
class WarpDataVo {
public:
    WarpDataVo(std::string path, EventParam d) : resPath(std::move(path)), data(std::move(d)) {}

    std::string resPath;
    EventParam data;
};
