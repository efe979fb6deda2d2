/*
 * Names the two turning directions as 1 and 2; 0 is neither.
 */
#pragma once

// Turning directions.
struct DirectDefine {
    static constexpr int DIRECT_NI = 1;
    static constexpr int DIRECT_SHUN = 2;
};
