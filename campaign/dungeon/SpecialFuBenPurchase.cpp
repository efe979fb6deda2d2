/*
 * Turns a purchase into packets and a report: for n = 3, three buy packets leave first, then one
 * report call carries the count 3.
 */
#include "campaign/dungeon/SpecialFuBenPurchase.h"

#include <string>

#include "campaign/dungeon/DailyUi.h"
#include "ui/widgets/ScreenKit.h"
#include "campaign/dungeon/FuBenTeShuPacket.h"

void SpecialFuBenPurchase(int type, int n) {
    for (int i = 0; i < n; ++i) {
        FuBenTeShuPacket pkt(FuBenTeShuPacket::Operate_Buy, type);
        ScreenKit::Send(pkt);
    }
    DailyUi::ReportPurchase("特殊副本" + std::to_string(type) + "购买次数", n);
}
