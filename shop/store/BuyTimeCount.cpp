/*
 * Moves a count by button name; a known button returns true even when the limit keeps the count
 * where it is.
 */
#include "shop/store/BuyTimeCount.h"

bool BuyTimeCount::Step(const std::string& button, int& count, int most) {
    if (button == "imgSmall") {
        if (count > 1) --count;
    } else if (button == "imgAdd") {
        if (count < most) ++count;
    } else if (button == "imgMax") {
        count = most;
    } else {
        return false;
    }
    return true;
}
