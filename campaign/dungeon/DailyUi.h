#pragma once
#include <string>

#include "campaign/dungeon/DailyHooks.h"
#include "core/CallBack.h"
#include "platform/runtime/Object.h"
#include "ui/widgets/ScreenKit.h"

// What the dungeon and boss screens do around their requests: the reports of a fight's start
// and of bought attempts, the reward entry a row shows, and the rows' sweep and purchase asks.
class DailyUi {
public:
    // A difficulty row's sweep: with no attempt left the tip "挑战次数不足", else the question
    // whether to spend one on sweeping the highest cleared difficulty, answered by `ok`.
    static void AskSweep(int attempts, const CallBackFunctionWithObject& ok);
    // A row's attempt purchase on its attempts label: with three bought the tip "购买次数不足",
    // else the purchase dialog for the rest, whose count reaches the row's OnBuyConfirm while
    // the row is there.
    template <class Row>
    static void OfferAttempts(Row* row, int bought) {
        if (bought > 2) return ScreenKit::Tip("购买次数不足");
        plat::Ref<Row> self(row);
        DailyHooks::OpenBuyTime(3 - bought, [self](int n) {
            if (Row* r = self.Get()) r->OnBuyConfirm(n);
        });
    }
    // The battle label, the analytics quest start and the channel's quest report.
    static void QuestStart(const std::string& label, const std::string& name, const std::string& param1);
    // n attempts bought at 50 diamonds each.
    static void ReportPurchase(const std::string& tradeType, int n);
    // The first entry of a reward string; with `expBonus` a role-experience entry (type 14)
    // grows by the returning player's bonus.
    static std::string FirstDrop(const std::string& drops, bool expBonus);
};
