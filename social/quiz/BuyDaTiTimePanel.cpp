/*
 * Runs a count dialog that sends nothing itself. CreateConfirm must come first: it stores the
 * price, the callback and the chosen currency, and sets the count that Show prints. The buttons
 * then move the count and redraw, and OK closes the dialog and passes the choice to the callback.
 */
#include "social/quiz/BuyDaTiTimePanel.h"

#include "platform/widgets/UILabel.h"
#include "shop/store/BuyTimeCount.h"
#include "social/SocialUi.h"
#include "ui/widgets/ScreenKit.h"

std::string BuyDaTiTimePanel::PutCaoYao(int32_t id) {
    switch (id) {
    case 4000002: return "智力药草";
    case 4000003: return "敏捷药草";
    case 4000004: return "体质药草";
    case 4000019: return "韧性药草";
    default: return "力量药草";
    }
}

void BuyDaTiTimePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("txtNum", txtNum);
    v.Field("btnOK", btnOK);
    v.Field("btnCancel", btnCancel);
    v.Field("imgAdd", imgAdd);
    v.Field("imgSmall", imgSmall);
    v.Field("imgMax", imgMax);
    v.Field("imgMin", imgMin);
}

void BuyDaTiTimePanel::Start() {
    for (const auto* r : {&btnOK, &btnCancel, &imgAdd, &imgSmall, &imgMax, &imgMin})
        BindClick(r->Get(), "BtnClick", &BuyDaTiTimePanel::BtnClick);
}

void BuyDaTiTimePanel::CreateConfirm(int32_t p, const CallBackFunctionWithObject& OK, int32_t most,
                                     const std::vector<int32_t>& lit, int32_t herb) {
    price = p;
    _OK = OK;
    // A limit below 1 is raised to 1, so the count never opens at zero; it starts at the limit.
    maxTime = most < 1 ? 1 : most;
    nowTime = maxTime;
    // A missing entry reads as 0: a list of just {2} gives type 2 and item 0.
    nowZYtype = lit.size() > 0 ? lit[0] : 0;
    iditem = lit.size() > 1 ? lit[1] : 0;
    switch (nowZYtype) {
    case 1: nowZiYuan = "金币"; break;
    case 2: nowZiYuan = PutCaoYao(herb); break;
    case 3: nowZiYuan = "无尽币"; break;
    case 4: nowZiYuan = "竞技币"; break;
    case 5: nowZiYuan = "羁绊"; break;
    default: nowZiYuan.clear();
    }
    txt0 = "答题次数";
    Show();
}

void BuyDaTiTimePanel::Show() {
    ScreenKit::Text(txtNum, std::to_string(nowTime));
    // Widened before multiplying: 50000 each for 50000 attempts is 2500000000, more than an
    // int32_t holds.
    ScreenKit::Text(txtDesc, "是否花费" + std::to_string(int64_t(price) * nowTime) + nowZiYuan + "兑换" + std::to_string(nowTime) +
                         "次答题次数");
}

void BuyDaTiTimePanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnOK.Get()) {
        // Callback and values are copied before Close, so nothing after it depends on the panel's
        // members still existing.
        const CallBackFunctionWithObject ok = _OK;
        const std::vector<int32_t> list{nowZYtype, iditem, nowTime};
        ScreenKit::Close(PANEL_ID::BuyDaTiTimePanel);
        if (ok) ok(EventParam(list));
        return;
    }
    if (btn == btnCancel.Get()) return ScreenKit::Close(PANEL_ID::BuyDaTiTimePanel);
    if (btn->name() == "imgMin") nowTime = 1;
    else if (!BuyTimeCount::Step(btn->name(), nowTime, maxTime)) return;
    Show();
}
