/*
 * Lets the player set a count and hands it to the opener's callback. OnRecord wraps the opener's
 * function and passes it to CreateConfirm, which sets the price, the limit and the starting count
 * and draws the text. The step buttons change nowTime and redraw, and OK passes the count on if
 * the diamonds cover the total. The panel itself buys nothing.
 */
#include "shop/store/BuyTimePanel.h"

#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "shop/store/BuyTimeCount.h"
#include "shop/store/ShopUi.h"
#include "ui/panels/args/BuyTimeArgs.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

void BuyTimePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("btnOK", btnOK);
    v.Field("btnCancel", btnCancel);
    v.Field("txtNum", txtNum);
    v.Field("imgAdd", imgAdd);
    v.Field("imgSmall", imgSmall);
    v.Field("imgMax", imgMax);
}

void BuyTimePanel::Start() {
    if (plat::GameObject* b = btnOK.Get()) BindClick(b, "OK", &BuyTimePanel::OK);
    if (plat::GameObject* b = btnCancel.Get()) BindClick(b, "Cancel", &BuyTimePanel::Cancel);
    // One handler serves all three, telling them apart by object name, so these names must match
    // those in BuyTimeCount::Step.
    for (const auto& b : {imgAdd, imgSmall, imgMax})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &BuyTimePanel::BtnClick);
}

void BuyTimePanel::OnRecord(const BuyTimeArgs& record) {
    // The callback outlives the record: the dialog keeps it keyed on its own copy.
    auto buy = std::make_shared<std::function<void(int)>>(record.onBuy);
    // The lambda shares ownership of the function, so the address used as key stays valid as long
    // as the callback does. The count must arrive as an int, and an empty onBuy is skipped.
    CreateConfirm(record.price, CallBackFunctionWithObject::Keyed(buy.get(), 0, [buy](const EventParam& n) {
                      if (const int* count = std::any_cast<int>(&n); count && *buy) (*buy)(*count);
                  }),
                  record.maxCount, "");
}

void BuyTimePanel::CreateConfirm(int price_, const CallBackFunctionWithObject& OK_, int maxTime_, const std::string& txt0_) {
    PATCH_HOOK("BuyTimePanel.CreateConfirm", this);
    if (maxTime_ < 1) {
        // The callers refuse before opening when nothing is left; a dialog offering 0 attempts
        // would sell nothing for its price.
        plat::Log::Error("BuyTimePanel: CreateConfirm with maxTime " + std::to_string(maxTime_) + "; closed");
        Close();
        return;
    }
    _OK = OK_;
    price = price_;
    maxTime = maxTime_;
    // With price 20 and a limit of 5, attempts start at 5 for 100 diamonds, while goods start at 1
    // for 20.
    nowTime = maxTime;
    if (!txt0_.empty()) {
        txt0 = txt0_;
        nowTime = 1;
    }
    Show();
}

void BuyTimePanel::Show() {
    PATCH_HOOK("BuyTimePanel.Show", this);
    const std::string total = std::to_string(Total());
    if (txt0.empty()) ScreenKit::Text(txtDesc, "是否花费" + total + "钻石购买次数？");
    else ScreenKit::Text(txtDesc, "是否花费" + total + "钻石购买" + std::to_string(nowTime) + "个" + txt0);
    ScreenKit::Text(txtNum, std::to_string(nowTime));
}

void BuyTimePanel::BtnClick(plat::GameObject* obj) {
    // Unknown names change nothing and skip the redraw.
    if (obj && BuyTimeCount::Step(obj->name(), nowTime, maxTime)) Show();
}

void BuyTimePanel::OK(plat::GameObject*) {
    // Before CreateConfirm has run there is no callback and the count is 0, so OK only closes the
    // panel.
    if (_OK && nowTime >= 1) {
        // A total equal to the diamonds held passes. The callback runs before Close, while the
        // panel still exists.
        if (Total() <= ShopUi::Diamonds()) _OK(EventParam(nowTime));
        else ScreenKit::Tip("钻石不足");
    }
    // The panel closes after the shortage tip too, so another try means opening it again.
    Close();
}

void BuyTimePanel::Cancel(plat::GameObject*) { Close(); }

void BuyTimePanel::Close() {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::BuyTimePanel);
}
