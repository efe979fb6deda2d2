#pragma once

// What a home screen (1106 the own, 1114 a visited one) is opened with: 0 the own home, 1 a
// visited one.
struct JiaYuanArgs {
    int type = 0;
};
