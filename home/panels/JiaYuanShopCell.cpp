/*
 * Fills one shop tile from a decoration row and opens the buy dialog for it. Create stores the row
 * and ShowView draws it; the same pointer is later handed to the dialog, so the row must outlive
 * the cell's use of it. OnConfirm is a second way to buy that sends the packet directly.
 */
#include "home/panels/JiaYuanShopCell.h"

#include <algorithm>
#include <string>

#include "account/sdk/TalkingDataManager.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/panels/JiaYuanShopBuyPanel.h"
#include "home/panels/ZhuangBanUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanShopCell::Fields(plat::FieldVisitor& v) {
    v.Field("iconHead", iconHead);
    v.Field("txtName", txtName);
    v.Field("txtPrice", txtPrice);
    v.Field("txtBlock", txtBlock);
    v.Field("txtHave", txtHave);
    v.Field("imgBlock", imgBlock);
    v.Field("btnBuy", btnBuy);
}

void JiaYuanShopCell::Hook(plat::GameObject* btn) {
    BindTap(this, btn, "BtnClick", &JiaYuanShopCell::BtnClick);
}

void JiaYuanShopCell::Start() { Hook(btnBuy.Get()); }

void JiaYuanShopCell::Create(const StaticJiaYuanZhuangBanVo* row) {
    staticZhuangBanVo = row;
    ShowView();
}

void JiaYuanShopCell::ShowView() {
    const StaticJiaYuanZhuangBanVo* row = staticZhuangBanVo;
    // A null row hides the whole cell, which lets a shop line be partly filled; a later Create
    // with a row shows it again.
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    ShowZhuangBanLook(*row, iconHead.Get(), txtName, txtBlock, imgBlock.Get());
    ScreenKit::Text(txtPrice, std::to_string(row->price));
    const JiaYuanModel* own = JiaYuanModel::Own();
    // The owned count is read at drawing time, so it changes on screen only when ShowView runs
    // again.
    ScreenKit::Text(txtHave, std::to_string(own ? own->GetJiaJusById(row->id).size() : 0));
}

void JiaYuanShopCell::BtnClick(plat::GameObject* btn) {
    if (!btn || btn != btnBuy.Get() || !staticZhuangBanVo) return;
    plat::GameObject* dialog = ScreenKit::Open(PANEL_ID::JiaYuanShopBuyPanel);
    // The dialog has no piece until Create is called, so this must follow the opening.
    if (auto* buy = dialog ? dialog->GetComponent<JiaYuanShopBuyPanel>() : nullptr) buy->Create(staticZhuangBanVo);
}

void JiaYuanShopCell::OnConfirm(int count) {
    if (!staticZhuangBanVo) return;
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase("家园装扮", 1, staticZhuangBanVo->price);
    JiaYuanPacket pkt(JiaYuanPacket::BUY);
    pkt.param = count;
    pkt.index = staticZhuangBanVo->id;
    pkt.Send();
}
