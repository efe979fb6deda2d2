/*
 * Shows one enemy's name and icon, and opens the enemy's info panel on a tap. Create stores the
 * row that BtnClick reads later, so the row must outlive its display in this cell.
 */
#include "herocraft/collection/HeroTuJianEnemyCell.h"

#include "herocraft/collection/EnemyInfoPanel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticEnemyInfoPool.h"
#include "ui/panels/UIManager.h"

void HeroTuJianEnemyCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("icon", icon);
}

void HeroTuJianEnemyCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &HeroTuJianEnemyCell::BtnClick);
}

void HeroTuJianEnemyCell::Create(const StaticEnemyInfoVo* row) {
    // Stored before the null check, so a reused cell that gets no enemy also forgets its former
    // one and BtnClick ignores it.
    staticEnemyInfoVo = row;
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    ScreenKit::Text(txtName, row->name);
    ScreenKit::HeroIcon(icon, row->icon);
}

void HeroTuJianEnemyCell::BtnClick(plat::GameObject*) {
    if (!staticEnemyInfoVo || !UIManager::instance) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::EnemyInfoPanel);
    // The panel is filled only if Open returned an object that carries the component.
    if (auto* p = go ? go->GetComponent<EnemyInfoPanel>() : nullptr) p->Create(staticEnemyInfoVo, {});
}
