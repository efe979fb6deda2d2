/*
 * Takes a purchase from product to payment channel. The id overload finds the product row and
 * passes it to the main Pay, which checks the player's platform id and the payment limits, builds
 * the order text with Ext and then switches on the platform. Depending on the platform, the order
 * goes to a method screen, the in-app purchase bridge or an SDK helper. The same order text also
 * keys the pending record where a route writes one.
 */
#include "account/sdk/ChongZhiRoute.h"

#include "account/realname/FangChenMiHelper.h"
#include "account/sdk/LeWanSDKHelper.h"
#include "account/sdk/NorvelSDKHelper.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/ChongZhiMethodArgs.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The separator of every payment order text (the main screen's own), which the pay server splits on.
constexpr const char* kSplitString = "ABCDE";

void AddPayment(const std::string& ext, const std::string& type) {
    if (TalkingDataManager::instance) TalkingDataManager::instance->AddPayment(ext, type);
}

} // namespace

// User "u1", product 3, price 6 and server 12 give "u1ABCDE3ABCDE6ABCDE12". The order of the
// fields is part of the format.
std::string ChongZhiRoute::Ext(const std::string& platUserId, const StaticChongZhiVo& product, int serverId) {
    const std::string sep = kSplitString;
    return platUserId + sep + std::to_string(product.id) + sep + std::to_string(product.rmb) + sep +
           std::to_string(serverId);
}

bool ChongZhiRoute::Pay(int chongzhiId, const std::string& productName) {
    const StaticDataPool* tables = StaticDataPool::instance;
    // Missing tables, a missing pool and an unknown id all end as nullptr, so the single check
    // below covers all three.
    const StaticChongZhiVo* product =
        tables && tables->staticChongZhiPool ? tables->staticChongZhiPool->GetStaticDataVo(chongzhiId) : nullptr;
    if (!product) {
        plat::Log::Error("recharge: no recharge product " + std::to_string(chongzhiId));
        return false;
    }
    return Pay(*product, productName);
}

// True means a route was taken, not that the payment succeeded. The checks run before anything is
// recorded or sent, so a refusal leaves no pending record.
bool ChongZhiRoute::Pay(const StaticChongZhiVo& product, const std::string& productName) {
    DataPool* pool = DataPool::instance;
    GameMain* game = GameMain::instance;
    if (!pool || !game) return false;
    const std::string& user = pool->roleVo.GetPlatUserId();
    if (user.empty()) {
        plat::Log::Info("recharge: no platform user id, nothing sent");
        return false;
    }
    // The rules show their own notice when they refuse.
    if (FangChenMiHelper* rules = FangChenMiHelper::instance; rules && !rules->GetPayEnabe(product.rmb)) {
        plat::Log::Info("recharge: the payment limits refuse " + std::to_string(product.rmb) + " yuan");
        return false;
    }
    const std::string ext = Ext(user, product, pool->staticServerListVo.serverId);
    const StaticServerListVo& server = pool->staticServerListVo;
    switch (game->platId) {
    // These platforms only open the method screen with the order text; no pending record is
    // written here.
    case PlatDefine::Plat_NONE:
    case PlatDefine::Plat_IOS_NoPublish:
    case PlatDefine::Plat_Test:
    case PlatDefine::Plat_HaoYouKuaiBao: {
        ScreenKit::Open(ChongZhiMethodArgs{ext});
        return true;
    }
    case PlatDefine::Plat_IOS_Offical:
        // On this route and the next the pending record is written before the order is handed
        // over.
        AddPayment(ext, "IAP");
        MobileMessageTool::SendMessage(MobileMessageTool::Request_IAP, MobileMessageTool::PayText(server, "ziji", ext));
        return true;
    case PlatDefine::Plat_QuDao:
        AddPayment(ext, "渠道");
        // The callback address is read from the settings at each purchase and travels with the
        // order.
        if (NorvelSDKHelper::Instance)
            NorvelSDKHelper::Instance->Pay(product, server, ext,
                                           GameSettings::Instance().GetString("norvelPayCallbackUrl"));
        return true;
    // These channels' SDKs take the order before the pending record is written.
    case PlatDefine::Plat_LeWan:
        // The helper takes the price in fen, so 6 yuan is passed as 600.
        if (LeWanSDKHelper::Instance) LeWanSDKHelper::Instance->Pay(ext, product.rmb * 100, product.id, product.desc);
        AddPayment(ext, "趣玩");
        return true;
    case PlatDefine::Plat_RedovEda:
        // The price is again in fen. The login name fills the helper's RoleId parameter, and the
        // server id goes over as text.
        if (RedovEdaSDKHelper::Instance)
            RedovEdaSDKHelper::Instance->Pay(productName, product.id, product.rmb * 100,
                                             GameSettings::Instance().GetString("redovEdaPayNotifyUrl"), ext,
                                             game->loginName, std::to_string(server.serverId));
        AddPayment(ext, "尚游" + game->channelId);
        return true;
    default:
        plat::Log::Info("recharge: platform " + std::to_string(int(game->platId)) + " has no payment route");
        return false;
    }
}
