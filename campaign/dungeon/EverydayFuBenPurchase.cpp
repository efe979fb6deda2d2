/*
 * Sends one buy request per attempt, then reports the whole count once; three attempts make three
 * packets and one report.
 */
#include "campaign/dungeon/EverydayFuBenPurchase.h"

#include "campaign/dungeon/DailyUi.h"
#include "ui/widgets/ScreenKit.h"
#include "campaign/dungeon/FuBenHuoDongPacket.h"

void EverydayFuBenPurchase(int type, int n) {
    for (int i = 0; i < n; ++i) {
        FuBenHuoDongPacket pkt(FuBenHuoDongPacket::Operate_Buy, type);
        ScreenKit::Send(pkt);
    }
    DailyUi::ReportPurchase("每日副本购买次数", n);
}
