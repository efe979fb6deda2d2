#pragma once
#include "core/CallBack.h"

// The data of one row of a position-tab list: the row copies both when it is bound and calls
// the callback when the player chooses it.
struct SelectDataCallBack {
    int pos_id = 0;
    CallBackFunctionWithObject callBack;
};
