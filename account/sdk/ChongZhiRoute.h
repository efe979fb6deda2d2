#pragma once
#include <string>

struct StaticChongZhiVo;

// Every real-money purchase: the order text, the pending-order record and the build's payment
// channel. The server credits the purchase itself (pd 1054 or the feature's own message);
// nothing here waits for it.
class ChongZhiRoute {
public:
    // Runs the route for `product`; `productName` is what the RedovEda channel shows (the
    // recharge screens pass the row's name, the skin purchase "皮肤"). False when it ended before
    // anything was handed on (no platform user id, the minors' rules, a build without a route).
    static bool Pay(const StaticChongZhiVo& product, const std::string& productName);
    // The same for a product id; false also when the row is missing.
    static bool Pay(int chongzhiId, const std::string& productName);
    // Platform user id, product id, price in yuan and game server id, joined by "ABCDE".
    static std::string Ext(const std::string& platUserId, const StaticChongZhiVo& product, int serverId);
};
