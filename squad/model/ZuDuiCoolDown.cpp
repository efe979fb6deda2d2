/*
 * Tests and words the squad waits, working on stored times that lie one day before the allowed
 * moment.
 */
#include "squad/model/ZuDuiCoolDown.h"

bool ZuDuiCoolDown::Allowed(int64_t stored, int64_t now) { return stored == 0 || stored + kDay < now; }

std::string ZuDuiCoolDown::Tip(int64_t stored, int64_t now, const char* ending) {
    // Each millisecond time is cut to seconds before subtracting; a wait of 3661 gives 1 hour, 1
    // minute and 1 second.
    const int64_t wait = stored / 1000 - now / 1000 + kDay / 1000;
    const int64_t h = (wait / 3600) % 24, m = (wait / 60) % 60, s = wait % 60;
    return std::to_string(h) + "小时" + std::to_string(m) + "分" + std::to_string(s) + ending;
}
