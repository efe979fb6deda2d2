/*
 * Lets the player choose how many copies of one decoration to buy, or tick the coupon box, and
 * sends the order. Create sets the piece and resets the choice, then ShowView fills in the fixed
 * parts and ShowPrice those that follow the choice. nowNum and ifBanJiaQuan together decide the
 * price, the count and the packet. The panel closes right after sending, and the success tip is
 * left to a waiting condition on the home data.
 */
#include "home/panels/JiaYuanShopBuyPanel.h"

#include <string>

#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/panels/JiaYuanAnswerTip.h"
#include "hub/bag/PackageModel.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelfCheckBox.h"

void JiaYuanShopBuyPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("checkBox", checkBox);
    v.Field("txtName", txtName);
    v.Field("txtPrice", txtPrice);
    v.Field("txtBanJiaQuan", txtBanJiaQuan);
    v.Field("txtChooseNum", txtChooseNum);
    v.Field("imgIcon", imgIcon);
    v.Field("imgSmall", imgSmall);
    v.Field("imgAdd", imgAdd);
    v.Field("imgMax", imgMax);
    v.Field("btnBuy", btnBuy);
    v.Field("groupBanJia", groupBanJia);
    v.Field("txtItemObj", txtItemObj);
}

void JiaYuanShopBuyPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&imgSmall, &imgAdd, &imgMax, &btnBuy})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanShopBuyPanel::BtnClick);
    if (SelfCheckBox* box = checkBox.Get()) {
        // The callbacks hold a Ref rather than a bare this, so a call that comes once the panel is
        // gone finds null and does nothing.
        plat::Ref<JiaYuanShopBuyPanel> self(this);
        box->callback = CallBackFunctionWithInt::Keyed(this, 0, [self](int v) {
            if (JiaYuanShopBuyPanel* p = self.Get()) p->OnSelect(v);
        });
        box->disableCallback = CallFunction::Keyed(this, 1, [self] {
            if (JiaYuanShopBuyPanel* p = self.Get()) p->OnSelectDisable();
        });
    }
}

int64_t JiaYuanShopBuyPanel::CouponCount() {
    const DataPool* pool = DataPool::instance;
    int64_t count = 0; // stacks of 32 bits each: their sum may not fit 32
    if (pool && pool->packageModel)
        for (const auto& item : pool->packageModel->items)
            if (item && item->recordId == kCoupon) count += item->num;
    return count;
}

void JiaYuanShopBuyPanel::Create(const StaticJiaYuanZhuangBanVo* row) {
    staticZhuangBanVo = row;
    nowNum = 1;
    ifBanJiaQuan = false;
    ShowView();
}

void JiaYuanShopBuyPanel::ShowView() {
    const StaticJiaYuanZhuangBanVo* row = staticZhuangBanVo;
    if (!row) return;
    // Rows with a theme below 1 count as items: they show txtItemObj in place of the coupon group.
    const bool item = row->theme < 1;
    ScreenKit::Show(groupBanJia, !item);
    ScreenKit::Show(txtItemObj, item);
    HomeUi::SetPicture(imgIcon.Get(), "PicRes/JiaYuan/ZhuangBan/" + row->icon + "-1");
    ScreenKit::Text(txtName, row->desc);
    const int64_t coupons = CouponCount();
    ScreenKit::Text(txtBanJiaQuan, "使用家具半价券（当前拥有：" + std::to_string(coupons) + "）");
    if (SelfCheckBox* box = checkBox.Get()) {
        // Without coupons the box is disabled and unticked, and the flag is cleared with it, so
        // that Cost cannot stay at half price.
        box->SetEnable(coupons > 0);
        if (coupons <= 0) {
            box->SetSelected(false);
            ifBanJiaQuan = false;
        }
    }
    ShowPrice();
}

int JiaYuanShopBuyPanel::Cost() const {
    if (!staticZhuangBanVo) return 0;
    // With a coupon nowNum plays no part, as just one piece is sold. Integer division rounds down:
    // a price of 25 costs 12 with a coupon, and 75 for three pieces without.
    return ifBanJiaQuan ? staticZhuangBanVo->price / 2 : staticZhuangBanVo->price * nowNum;
}

void JiaYuanShopBuyPanel::ShowPrice() {
    const StaticJiaYuanZhuangBanVo* row = staticZhuangBanVo;
    if (!row) return;
    if (ifBanJiaQuan) {
        // Only the label shows 1; nowNum keeps its value, so unticking the box brings the earlier
        // count back.
        ScreenKit::Text(txtChooseNum, "1");
        ScreenKit::Text(txtPrice, "[BBFF21]" + std::to_string(row->price / 2) + "[-][FF2037]([s]" + std::to_string(row->price) + "[/s])[-]");
    } else {
        ScreenKit::Text(txtChooseNum, std::to_string(nowNum));
        ScreenKit::Text(txtPrice, "[D2F3FF]" + std::to_string(row->price * nowNum) + "[-]");
    }
    // The count buttons turn black while a coupon is used; BtnClick then answers them with a tip.
    const plat::Color look = ifBanJiaQuan ? plat::Color{0, 0, 0, 1} : plat::Color{1, 1, 1, 1};
    for (auto* b : {&imgSmall, &imgAdd, &imgMax})
        if (plat::GameObject* go = b->Get())
            if (auto* w = go->GetComponent<plat::Widget>()) w->SetColor(look);
}

void JiaYuanShopBuyPanel::BtnClick(plat::GameObject* btn) {
    const StaticJiaYuanZhuangBanVo* row = staticZhuangBanVo;
    if (!btn || !row) return;
    if (btn == btnBuy.Get()) {
        const int cost = Cost();
        const DataPool* pool = DataPool::instance;
        // Too few diamonds leaves the dialog open and sends nothing.
        if (!pool || pool->roleVo.rmb < cost) return ScreenKit::Tip("钻石不足");
        if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase("家园装扮", 1, cost);
        JiaYuanPacket pkt(JiaYuanPacket::BUY);
        // The count goes in param; a coupon purchase fixes it at 1 and names the coupon's id in
        // buildType.
        pkt.param = ifBanJiaQuan ? 1 : nowNum;
        if (ifBanJiaQuan) pkt.buildType = kCoupon;
        pkt.index = row->id;
        pkt.Send();
        // The tip waits for the home message that shows the new copies.
        const JiaYuanModel* own = JiaYuanModel::Own();
        const size_t before = own ? own->GetJiaJusById(row->id).size() : 0;
        const int32_t id = row->id;
        // The condition captures id and count by value, because the panel is closed before the
        // answer arrives. With 2 copies owned now, it holds once the home lists 3 or more.
        JiaYuanAnswerTip::Await([id, before](const JiaYuanModel& m) { return m.GetJiaJusById(id).size() > before; }, "购买成功");
        ScreenKit::Close(PANEL_ID::JiaYuanShopBuyPanel);
        return;
    }
    if (btn != imgSmall.Get() && btn != imgAdd.Get() && btn != imgMax.Get()) return;
    if (ifBanJiaQuan) return ScreenKit::Tip("使用半价券的时候只能一次购买一个家具");
    if (btn == imgMax.Get()) nowNum = kMaxNum;
    else if (btn == imgAdd.Get() && nowNum < kMaxNum) ++nowNum;
    else if (btn == imgSmall.Get() && nowNum > 1) --nowNum;
    ShowPrice();
}

void JiaYuanShopBuyPanel::OnSelect(int) {
    // The box itself is asked for its state; the value passed in is not used.
    if (SelfCheckBox* box = checkBox.Get()) ifBanJiaQuan = box->Selected();
    ShowPrice();
}

void JiaYuanShopBuyPanel::OnSelectDisable() { ScreenKit::Tip("当前没有家具半价券"); }
