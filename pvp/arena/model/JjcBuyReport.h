#pragma once
#include <cstdint>

// The spend reports of bought arena tries. They go out when the role record that raises
// `buyJjcTimes` arrives, for the tries it adds: the client cannot know a try was bought before
// that, and a refusal raises nothing, so nothing is reported for it.
class JjcBuyReport {
public:
    static constexpr int kPrice = 10;
    // `count` tries were asked for, with `bought` tries bought before.
    static void Arm(int32_t count, int32_t bought);
    // A role record arrived with this many tries bought today.
    static void OnRole(int32_t bought);
    static void Clear();
    static int32_t Waiting();
};
