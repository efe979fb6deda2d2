#pragma once

// What the main house (1100) is opened with: 0 the own house, 1 a visited one.
struct JiaYuanHouseArgs {
    int type = 0;
};
