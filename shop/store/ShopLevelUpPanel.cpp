/*
 * Shows three level labels worked out from the player's level and leads on to the shop. Start
 * fills the labels once: level 30 gives "R.40", "R.40" and "R.60", and without a data pool the
 * level counts as 0. BtnClick closes this panel before it opens the shop.
 */
#include "shop/store/ShopLevelUpPanel.h"

#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

void ShopLevelUpPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnGo", btnGo);
    v.Field("txtLevel0", txtLevel0);
    v.Field("txtLevel1", txtLevel1);
    v.Field("txtLevel2", txtLevel2);
}

void ShopLevelUpPanel::Start() {
    if (plat::GameObject* go = btnGo.Get()) BindClick(go, "BtnClick", &ShopLevelUpPanel::BtnClick);
    // The same upper bounds the catalogue browses to.
    const int level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
    ScreenKit::Text(txtLevel0, "R." + std::to_string(level + 10));
    ScreenKit::Text(txtLevel1, "R." + std::to_string(level + 10));
    ScreenKit::Text(txtLevel2, "R." + std::to_string(level + 30));
}

void ShopLevelUpPanel::BtnClick(plat::GameObject*) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    ui->Destroy(PANEL_ID::ShopLevelUpPanel);
    ScreenKit::Open(PANEL_ID::ShopPanel);
}
