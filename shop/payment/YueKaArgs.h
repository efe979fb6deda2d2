#pragma once

// What the card screen (1063) is opened with: the card type it shows (0 every type).
struct YueKaArgs {
    int type = 0;
};
