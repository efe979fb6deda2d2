/*
 * Shows how far the home is from its first expansion and sends the request once both conditions
 * are met. ShowView counts the furniture into jiajuCount and BtnClick tests that count, so
 * ShowView has to run before a tap can pass; the home level is read afresh from the model.
 */
#include "home/panels/JiaYuanKuoJianPanel.h"

#include <algorithm>
#include <string>

#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/panels/JiaYuanAnswerTip.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanKuoJianPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTiaoJian1", txtTiaoJian1);
    v.Field("txtTiaoJian2", txtTiaoJian2);
    v.Field("txtProgress1", txtProgress1);
    v.Field("txtProgress2", txtProgress2);
    v.Field("imgProgress1", imgProgress1);
    v.Field("imgProgress2", imgProgress2);
    v.Field("objWanCheng1", objWanCheng1);
    v.Field("objWanCheng2", objWanCheng2);
    v.Field("btnKuoJian", btnKuoJian);
    v.Field("btnGo1", btnGo1);
    v.Field("btnGo2", btnGo2);
}

void JiaYuanKuoJianPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnKuoJian, &btnGo1, &btnGo2})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanKuoJianPanel::BtnClick);
    ShowView();
}

void JiaYuanKuoJianPanel::ShowView() {
    const JiaYuanModel* own = JiaYuanModel::Own();
    // An expanded home is not drawn here at all, and jiajuCount then keeps its old value.
    if (!own || own->kuozhan != 0) return;
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticJiaYuanZhuangBanPool* pool = tables ? tables->staticJiaYuanZhuangBanPool.get() : nullptr;
    jiajuCount = 0;
    for (int32_t id : own->jiajus) {
        const StaticJiaYuanZhuangBanVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
        // Each entry of jiajus counts, so a repeated id counts again. Ids without a table row are
        // left out.
        if (row && row->jiajuType == 1) ++jiajuCount;
    }
    // These two texts spell out 12 and 100 themselves, so they have to change together with kLevel
    // and kPieces.
    ScreenKit::Text(txtTiaoJian1, "主屋12级");
    ScreenKit::Text(txtTiaoJian2, "拥有100件家具");
    ScreenKit::Text(txtProgress1, std::to_string(own->homeLevel) + " / " + std::to_string(kLevel));
    ScreenKit::Text(txtProgress2, std::to_string(jiajuCount) + " / " + std::to_string(kPieces));
    // Level 9 gives 9 / 12 = 0.75 and shows the go button; level 15 gives 1.25, is cut to 1 and
    // shows the done mark instead.
    const float fill1 = std::clamp(float(own->homeLevel) / kLevel, 0.0f, 1.0f);
    const float fill2 = std::clamp(float(jiajuCount) / kPieces, 0.0f, 1.0f);
    if (plat::UISprite* s = imgProgress1.Get()) s->SetFillAmount(fill1);
    if (plat::UISprite* s = imgProgress2.Get()) s->SetFillAmount(fill2);
    ScreenKit::Show(objWanCheng1, fill1 >= 1);
    ScreenKit::Show(btnGo1, fill1 < 1);
    ScreenKit::Show(objWanCheng2, fill2 >= 1);
    ScreenKit::Show(btnGo2, fill2 < 1);
}

void JiaYuanKuoJianPanel::BtnClick(plat::GameObject* btn) {
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (!btn || !own) return;
    if (btn == btnKuoJian.Get()) {
        if (own->kuozhan != 0) return;
        if (jiajuCount < kPieces || own->homeLevel < kLevel) return ScreenKit::Tip("未达成扩建条件");
        JiaYuanPacket(JiaYuanPacket::EXPAND).Send();
        // The predicate captures nothing and gets the model as its argument, so it does not depend
        // on this panel, which closes on the next line.
        JiaYuanAnswerTip::Await([](const JiaYuanModel& m) { return m.kuozhan == 1; }, "扩建成功");
        ScreenKit::Close(PANEL_ID::JiaYuanKuoJianPanel);
    } else if (btn == btnGo1.Get()) {
        // The house panel shows the own home until it takes a type when it is built.
        ScreenKit::Open(PANEL_ID::JiaYuanHousePanel);
        ScreenKit::Close(PANEL_ID::JiaYuanKuoJianPanel);
    } else if (btn == btnGo2.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanShopPanel);
        ScreenKit::Close(PANEL_ID::JiaYuanKuoJianPanel);
    }
}
