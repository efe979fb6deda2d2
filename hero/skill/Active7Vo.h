#pragma once
#include <cstdint>

// The progress of one task of a task set ({"a": id, "b": progress, "c": parameter}).
struct Active7Vo {
    int32_t id = 0;
    int32_t num = 0;
    int32_t param = 0;
};
