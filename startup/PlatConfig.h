#pragma once
#include <string>

#include "core/PlatDefine.h"

// Switches derived from the build and device facts of the root object, computed at each read.
class PlatConfig {
public:
    static bool ShowQQ();
    static bool ShowWeiXin();
    static bool ShowShare();
    static std::string LoadSetPanelIndex();
    static std::string ServerUrl();
    // The member name, as server-list file names use it ("Plat_NONE" for an unknown value).
    static const char* PlatDefineName(PlatDefine p);
};
