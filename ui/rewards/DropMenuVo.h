#pragma once
#include <string>

// One entry of a drop-down menu: its text and the menu it belongs to.
struct DropMenuVo {
    std::string name;
    std::string menuType;
};
