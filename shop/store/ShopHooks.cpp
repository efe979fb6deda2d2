/*
 * Defines the one shared set of hooks; BuyZhanChang tests its slot at call time, so later
 * registration takes effect at once.
 */
#include "shop/store/ShopHooks.h"

#include <string>

#include "platform/runtime/Log.h"

ShopHooks ShopHooks::hooks;

void ShopHooks::BuyZhanChang(int32_t id, int32_t num) {
    if (hooks.buyZhanChang) {
        hooks.buyZhanChang(id, num);
        return;
    }
    plat::Log::Error("ShopItemInfo: no battlefield shop to buy " + std::to_string(num) + " of row " + std::to_string(id));
}
