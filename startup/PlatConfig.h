#pragma once
#include <string>

// Switches derived from the build and device facts of the root object, computed at each read.
class PlatConfig {
public:
    static bool ShowQQ();
    static bool ShowWeiXin();
    static bool ShowShare();
    static std::string LoadSetPanelIndex();
    static std::string ServerUrl();
};
