#pragma once
#include <cstdint>

// What the awakening panel (307) is opened with (JueXingPanel::Create): the hero's template and
// the owned hero's index.
struct JueXingArgs {
    int32_t templateId = 0;
    int32_t heroIndex = 0;
};
