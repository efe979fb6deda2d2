// Filled by pvp/ at registration: the shop's cells and dialog (shop/) read the battlefield's coins and send its shop request, which stand above shop/.
#pragma once

#include "core/Hook.h"
#include <cstdint>
#include <functional>

// What the shop's cells and dialog need of the battlefield. Empty slots: no battlefield coins,
// and a battlefield purchase is logged and skipped.
struct ShopHooks {
    // ZhanChangModel.chuanqibi.
    Hook<int32_t()> chuanqibi;
    // ZhanChangShopPacket (request 317) with the record id and the units.
    Hook<void(int32_t id, int32_t num)> buyZhanChang;

    static ShopHooks hooks;

    static int32_t ChuanQiBi() { return hooks.chuanqibi ? hooks.chuanqibi() : 0; }
    static void BuyZhanChang(int32_t id, int32_t num);
};
