/*
 * Every lookup here yields null while the pool behind it is missing, so callers test the result
 * before reading; a claim is only sent, and the payment state stays as it was until a server
 * message changes it.
 */
#include "shop/payment/PayUi.h"

#include "account/share/ShouChongPacket.h"
#include "core/DataPool.h"
#include "shop/payment/PayModel.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"

namespace PayUi {

const PayModel* Model() { return DataPool::instance ? DataPool::instance->payModel.get() : nullptr; }

const StaticChongZhiVo* Product(int id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticChongZhiPool ? t->staticChongZhiPool->GetStaticDataVo(id) : nullptr;
}

void Claim(int oprate, int id) {
    ShouChongPacket pkt(oprate, id);
    ScreenKit::Send(pkt);
}

} // namespace PayUi
