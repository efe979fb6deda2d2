#pragma once

// Four ints carried from a picker screen to the request it leads to.
struct ParamData {
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
};
