#pragma once

// What the shop (364) is opened with: the tab it shows first.
struct ShopArgs {
    int tab = 0;
};
