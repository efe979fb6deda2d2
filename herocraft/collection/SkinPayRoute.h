#pragma once
#include <functional>
#include <string>

#include "platform/runtime/GameObject.h"

struct StaticChongZhiVo;

// Buying a skin with real money: the order text, then the route of the build's platform. The
// server credits the skin itself (pd 1098); nothing here waits for it.
class SkinPayRoute {
public:
    // The payment-method panel (1014) belongs to the shop, above this layer; the shop fills the
    // slot when it lands, so that panel gets the order text.
    static std::function<void(plat::GameObject* panel, const std::string& ext)> chongZhiMethodCreate;

    // Runs the route for the recharge product `chongzhiId`; false when it ended before anything
    // was handed on (no platform user id, no product row, the minors' rules, an unknown route).
    static bool Pay(int chongzhiId);
    // Platform user id, product id, price in yuan and game server id, joined by "ABCDE".
    static std::string Ext(const std::string& platUserId, const StaticChongZhiVo& product, int serverId);
};
