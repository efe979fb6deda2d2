#pragma once
#include <cstdint>

#include "startup/config/TalkVo.h"

// A story talk in progress between a main hero and the hero just placed beside it.
struct ZhuZhanJuQingVo {
    TalkVo talkVo;
    int32_t pos = 1;      // the answering hero's slot
    int32_t nowIndex = 0; // the next line
};
