#include "herocraft/collection/HeroTuJianEnemyCell.h"

#include "herocraft/collection/EnemyInfoPanel.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "ui/panels/UIManager.h"

void HeroTuJianEnemyCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("icon", icon);
}

void HeroTuJianEnemyCell::Start() {
    plat::Ref<HeroTuJianEnemyCell> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject* go) {
        if (HeroTuJianEnemyCell* c = self.Get()) c->BtnClick(go);
    };
}

void HeroTuJianEnemyCell::Create(const StaticEnemyInfoVo* row) {
    staticEnemyInfoVo = row;
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    ScreenKit::Text(txtName, row->name);
    ScreenKit::HeroIcon(icon, row->icon);
}

void HeroTuJianEnemyCell::BtnClick(plat::GameObject*) {
    if (!staticEnemyInfoVo || !UIManager::instance) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::EnemyInfoPanel);
    if (auto* p = go ? go->GetComponent<EnemyInfoPanel>() : nullptr) p->Create(staticEnemyInfoVo, {});
}
