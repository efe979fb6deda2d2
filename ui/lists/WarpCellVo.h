#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "ui/lists/SelfScrollerBar.h"

class WarpDataVo;

// What the one-by-one list keeps of a record once it has had an object: its size, so places
// stay computable after the object is gone.
class WarpCellVo {
public:
    WarpCellVo(plat::GameObject* obj, const WarpDataVo& vo);

    std::string resPath;
    EventParam data;
    int width = 0;
    int height = 0;
    plat::Ref<SelfScrollerBar> scrollerBar;
};
