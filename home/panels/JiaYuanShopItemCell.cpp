/*
 * Adds one more button to the shop cell: a tap on btnUse raises an event that carries
 * staticZhuangBanVo, and a tap on anything else goes on to the base cell's handler.
 */
#include "home/panels/JiaYuanShopItemCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"

void JiaYuanShopItemCell::Fields(plat::FieldVisitor& v) {
    JiaYuanShopCell::Fields(v);
    v.Field("btnUse", btnUse);
}

void JiaYuanShopItemCell::Start() {
    JiaYuanShopCell::Start();
    Hook(btnUse.Get());
}

void JiaYuanShopItemCell::BtnClick(plat::GameObject* btn) {
    if (btn && btn == btnUse.Get()) {
        if (staticZhuangBanVo && EventCenter::instance)
            EventCenter::instance->CallEvent(GameEventTypeDefine::JiaYuanZhuangBanUp, EventParam(staticZhuangBanVo));
        return;
    }
    JiaYuanShopCell::BtnClick(btn);
}
