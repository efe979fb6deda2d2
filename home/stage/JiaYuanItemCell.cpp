/*
 * Shows one decoration row with its count of copies and reports clicks on it. Create stores the
 * row and calls Show, which reads the counts from the player's own model each time, so Show must
 * run again after pieces are placed or stored.
 */
#include "home/stage/JiaYuanItemCell.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/HomeUi.h"
#include "home/panels/ZhuangBanUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanItemCell::Fields(plat::FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("txtName", txtName);
    v.Field("txtBlock", txtBlock);
    v.Field("txtNum", txtNum);
    v.Field("imgBlock", imgBlock);
}

void JiaYuanItemCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &JiaYuanItemCell::BtnClick);
}

void JiaYuanItemCell::Create(const StaticJiaYuanZhuangBanVo* row) {
    staticZhuangBanVo = row;
    Show();
}

void JiaYuanItemCell::Show() {
    const StaticJiaYuanZhuangBanVo* row = staticZhuangBanVo;
    // A null row hides the cell; a later Create with a real row brings it back.
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    ShowZhuangBanLook(*row, icon.Get(), txtName, txtBlock, imgBlock.Get());
    const JiaYuanModel* own = JiaYuanModel::Own();
    usedNum = own ? int(own->GetUsedJiaJusById(row->id).size()) : 0;
    allNum = own ? int(own->GetJiaJusById(row->id).size()) : 0;
    // Free copies over owned ones: 3 owned with 1 in use reads "2/3".
    ScreenKit::Text(txtNum, std::to_string(allNum - usedNum) + "/" + std::to_string(allNum));
}

void JiaYuanItemCell::BtnClick(plat::GameObject*) {
    if (staticZhuangBanVo && EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::JiaYuanZhuangBanUp, EventParam(staticZhuangBanVo));
}
