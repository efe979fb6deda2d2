#pragma once
#include <functional>

// What the reports and the share panel read of the payment model (its state comes with the
// payment state message). The payment model fills these when it registers; empty slots read
// as a player who has never paid and has not claimed the share reward.
struct SdkPayFacts {
    static std::function<int()> pays;            // recharges so far
    static std::function<double()> rmb;          // yuan paid in all
    static std::function<bool()> share;          // the share reward has been claimed

    static int Pays() { return pays ? pays() : 0; }
    static double Rmb() { return rmb ? rmb() : 0; }
    static bool Share() { return share ? share() : false; }
};
